#include "platform/desktop/al/al_audio.hpp"

#include <array>
#include <utility>

#include "engine/content/content.hpp"

namespace quorvash {
namespace {

constexpr int feeds_per_second = 25;
/// What nobody hears is mixed as cheaply as it can be.
constexpr int unheard_rate = 8000;

}  // namespace

AlAudio::AlAudio(const Content& content, Output output)
    : content{content},
      device{output == Output::speakers ? AudioDevice::open_speakers() : nullptr},
      has_speakers{device != nullptr},
      gains(content.sounds.size(), 1) {
    if (!device) device = AudioDevice::open_loopback(output == Output::loopback ? loopback_rate : unheard_rate);
    bank.emplace(content);
    if (output == Output::speakers) feeder = std::jthread{[this](const std::stop_token& stop) { keep_feeding(stop); }};
}

std::vector<float> AlAudio::mix(double seconds) {
    constexpr std::size_t samples_per_feed = 2 * loopback_rate / feeds_per_second;
    std::vector<float> samples(2 * rounded(seconds * loopback_rate));
    for (std::size_t done = 0; done < samples.size(); done += samples_per_feed) {
        feed_streams();
        device->render({&samples[done], std::min(samples_per_feed, samples.size() - done)});
    }
    return samples;
}

void AlAudio::play(Sound sound, const Playback& playback) {
    const SoundInfo& info = content[sound];
    const float gain = playback.gain.value_or(gains[static_cast<std::size_t>(sound)]);
    auto voice = info.stream ? std::make_unique<Voice>(info.file, playback.loop, gain)
                             : std::make_unique<Voice>(bank->buffer(sound), playback.loop, gain);

    const std::scoped_lock lock{mutex};
    std::erase_if(plays, [](const Play& play) { return play.voice->finished(); });
    if (info.kind == SoundKind::effect) make_room_for_effect();
    plays.push_back({sound, playback, std::move(voice)});
}

void AlAudio::stop(Sound sound) {
    const std::scoped_lock lock{mutex};
    std::erase_if(plays, [&](const Play& play) { return play.sound == sound; });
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
    for (const Play& play : plays) play.voice->pause();
}

void AlAudio::resume_all() {
    const std::scoped_lock lock{mutex};
    for (const Play& play : plays) play.voice->resume();
}

void AlAudio::stop_all() {
    const std::scoped_lock lock{mutex};
    plays.clear();
}

void AlAudio::make_room_for_effect() {
    const auto is_effect = [&](const Play& play) { return content[play.sound].kind == SoundKind::effect; };
    if (std::cmp_less(std::ranges::count_if(plays, is_effect), most_effects)) return;
    // A loop is old because it is meant to last, so it is the last to go.
    const auto one_shot =
        std::ranges::find_if(plays, [&](const Play& play) { return is_effect(play) && !play.playback.loop; });
    plays.erase(one_shot != plays.end() ? one_shot : std::ranges::find_if(plays, is_effect));
}

void AlAudio::feed_streams() {
    const std::scoped_lock lock{mutex};
    for (const Play& play : plays) play.voice->feed();
}

void AlAudio::keep_feeding(const std::stop_token& stop) {
    std::array<float, 2 * unheard_rate / feeds_per_second> unheard;
    while (!stop.stop_requested()) {
        std::this_thread::sleep_for(std::chrono::milliseconds{1000 / feeds_per_second});
        feed_streams();
        if (!has_speakers) device->render(unheard);
    }
}

}  // namespace quorvash
