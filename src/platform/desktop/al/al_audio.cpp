#include "platform/desktop/al/al_audio.hpp"

#include <array>
#include <utility>

#include "engine/content/content.hpp"

namespace quorvash {
namespace {

constexpr auto feed_interval = std::chrono::milliseconds{40};
/// A glide lasts a mix of the device, a few milliseconds, so it is looked after more often than that.
constexpr auto glide_interval = std::chrono::milliseconds{2};
/// The loopback output mixes this much at a time, the length of a glide there.
constexpr int loopback_mix = AlAudio::loopback_rate / 100;
/// What nobody hears is mixed as cheaply as it can be.
constexpr int unheard_rate = 8000;
/// More that fall silent at once are cut off, to keep within OpenAL's sources.
constexpr std::size_t most_going = 64;
/// Longer than a sound server has been seen to hold a new output back, and short enough to start without it.
constexpr auto longest_wait_for_speakers = std::chrono::seconds{3};

}  // namespace

AlAudio::AlAudio(const Content& content, Output output)
    : content{content},
      device{output == Output::speakers ? AudioDevice::open_speakers() : nullptr},
      has_speakers{device != nullptr},
      gains(content.sounds.size(), 1) {
    if (!device) device = AudioDevice::open_loopback(output == Output::loopback ? loopback_rate : unheard_rate);
    bank.emplace(content);
    // The splash's voice and music start with its first pictures, and must be heard with them.
    if (has_speakers) device->wait_until_playing(longest_wait_for_speakers);
    if (output == Output::speakers) feeder = std::jthread{[this](const std::stop_token& stop) { keep_feeding(stop); }};
}

std::vector<float> AlAudio::mix(double seconds) {
    std::vector<float> samples(2 * rounded(seconds * loopback_rate));
    for (std::size_t done = 0; done < samples.size(); done += 2 * loopback_mix) {
        feed_streams();
        device->render({&samples[done], std::min<std::size_t>(2 * loopback_mix, samples.size() - done)});
        follow_glides();
    }
    return samples;
}

void AlAudio::play(Sound sound, const Playback& playback) {
    const SoundInfo& info = content[sound];
    const float gain = playback.gain.value_or(gains[static_cast<std::size_t>(sound)]);
    const double clock = device->clock();
    auto voice = info.stream ? std::make_unique<Voice>(info.file, playback.loop, gain, clock)
                             : std::make_unique<Voice>(bank->buffer(sound), playback.loop, gain, clock);

    const std::scoped_lock lock{mutex};
    std::erase_if(plays, [](const Play& play) { return play.voice->finished(); });
    if (info.kind == SoundKind::effect) make_room_for_effect();
    plays.push_back({sound, playback, std::move(voice)});
    if (plays.back().voice->gliding()) ask_for_glide();
}

void AlAudio::stop(Sound sound) {
    const std::scoped_lock lock{mutex};
    for (Play& play : plays) {
        if (play.sound == sound) let_go(play);
    }
    std::erase_if(plays, [](const Play& play) { return !play.voice; });
}

bool AlAudio::is_playing(Sound sound) const {
    const std::scoped_lock lock{mutex};
    return std::ranges::any_of(plays, [&](const Play& play) { return play.sound == sound && !play.voice->finished(); });
}

void AlAudio::set_gain(Sound sound, float gain) {
    gains[static_cast<std::size_t>(sound)] = gain;
    const std::scoped_lock lock{mutex};
    for (const Play& play : plays) {
        if (play.sound == sound && !play.playback.gain) play.voice->set_gain(gain);
    }
}

void AlAudio::pause_all() {
    const std::scoped_lock lock{mutex};
    for (const Play& play : plays) play.voice->pause(device->clock());
    ask_for_glide();
}

void AlAudio::resume_all() {
    const std::scoped_lock lock{mutex};
    for (const Play& play : plays) play.voice->resume(device->clock());
    ask_for_glide();
}

void AlAudio::stop_all() {
    const std::scoped_lock lock{mutex};
    for (Play& play : plays) let_go(play);
    plays.clear();
}

void AlAudio::make_room_for_effect() {
    const auto is_effect = [&](const Play& play) { return content[play.sound].kind == SoundKind::effect; };
    if (std::cmp_less(std::ranges::count_if(plays, is_effect), most_effects)) return;
    // A loop is old because it is meant to last, so it is the last to go.
    auto oldest = std::ranges::find_if(plays, [&](const Play& play) { return is_effect(play) && !play.playback.loop; });
    if (oldest == plays.end()) oldest = std::ranges::find_if(plays, is_effect);
    let_go(*oldest);
    plays.erase(oldest);
}

void AlAudio::let_go(Play& play) {
    play.voice->fade_out(device->clock());
    if (play.voice->finished()) return play.voice.reset();
    if (going.size() == most_going) going.erase(going.begin());
    going.push_back(std::move(play.voice));
    ask_for_glide();
}

void AlAudio::ask_for_glide() {
    glide_asked = true;
    glide_wanted.notify_one();
}

/// True while a glide goes on.
bool AlAudio::follow_glides() {
    const std::scoped_lock lock{mutex};
    const double clock = device->clock();
    bool gliding = false;
    for (const Play& play : plays) {
        play.voice->follow(clock);
        gliding = gliding || play.voice->gliding();
    }
    for (const auto& voice : going) voice->follow(clock);
    std::erase_if(going, [](const auto& voice) { return voice->finished(); });
    return gliding || !going.empty();
}

void AlAudio::feed_streams() {
    const std::scoped_lock lock{mutex};
    for (const Play& play : plays) play.voice->feed();
}

void AlAudio::keep_feeding(const std::stop_token& stop) {
    std::vector<float> unheard;
    auto last = std::chrono::steady_clock::now();
    for (bool gliding = false; !stop.stop_requested();) {
        {
            std::unique_lock lock{mutex};
            glide_wanted.wait_for(lock, stop, gliding ? glide_interval : feed_interval,
                                  [this] { return std::exchange(glide_asked, false); });
        }
        feed_streams();
        if (!has_speakers) {
            const auto now = std::chrono::steady_clock::now();
            unheard.resize(2 * rounded(std::chrono::duration<double>(now - last).count() * unheard_rate));
            last = now;
            if (!unheard.empty()) device->render(unheard);
        }
        gliding = follow_glides();
    }
}

}  // namespace quorvash
