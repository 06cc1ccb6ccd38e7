/*
 * Plays one recording through AlAudio's loopback output, where mix() hands back the samples for a
 * stretch of time, and judges stops, pauses, gains and crowding by how loud those samples are.
 * Playback moves on by the seconds mixed, so the tests step through a sound exactly and need no
 * waiting. Each test makes its own AlAudio from the fixture's content, and the looped cases make a
 * fresh one per case, so nothing still sounding leaks from one into the next.
 */
#include <functional>

#include <gmock/gmock.h>

#include "content_names.hpp"
#include "platform/desktop/al/al_audio.hpp"
#include "support/test_content.hpp"

namespace quorvash {
namespace {

// The projection finds the sample of largest magnitude but returns it with its sign, hence the
// outer abs: {0.2, -0.7} yields -0.7 and then 0.7. The list must not be empty.
float peak(const std::vector<float>& samples) {
    return std::abs(std::ranges::max(samples, {}, [](float sample) { return std::abs(sample); }));
}

// Takes the first recording by value and overwrites it with the differences. Both sides should
// cover the same stretch of time, since the subtraction ends with the shorter one.
float largest_difference(std::vector<float> samples, const std::vector<float>& others) {
    std::ranges::transform(samples, others, samples.begin(), std::minus{});
    return peak(samples);
}

constexpr float silence = 1e-4;

/// One short recording in four roles.
constexpr Sound effect{0}, stream{1}, voice{2}, other_effect{3};

class Mixing : public testing::Test {
protected:
    const std::string file = test_content()[Sound::snd_saw].file;
    const double length = double(VorbisFile{file}.sample_count()) / AlAudio::loopback_rate;
    // The order matches the Sound numbers above. The members are initialised in the order they are
    // declared, so the file name has to come before the length and the content that use it.
    const Content content{.sounds = {{file}, {file, SoundKind::music, 1, true}, {file, SoundKind::voice}, {file}}};

    AlAudio loopback() const { return AlAudio{content, AlAudio::Output::loopback}; }
};

TEST_F(Mixing, AStreamSoundsLikeABufferOnceOrLooped) {
    for (const bool loop : {false, true}) {
        const auto record = [&](Sound sound) {
            AlAudio audio = loopback();
            audio.play(sound, {.loop = loop});
            // After 3.5 lengths a single play is long over, while a loop has passed its seam three
            // times and is in the middle of its fourth round.
            auto samples = audio.mix(length * 3.5);
            EXPECT_EQ(audio.is_playing(sound), loop);
            return samples;
        };
        const auto buffered = record(effect);
        // Without this, two silent recordings would count as alike.
        EXPECT_GT(peak(buffered), 0.05);
        EXPECT_LT(largest_difference(buffered, record(stream)), 0.001) << loop;
    }
}

TEST_F(Mixing, APauseHoldsWhatPlaysButNotWhatComesAfter) {
    for (const Sound sound : {effect, stream}) {
        AlAudio audio = loopback();
        audio.play(sound, {});
        audio.mix(length * 0.5);
        audio.pause_all();
        // A pause fades out, so this stretch is thrown away before silence is measured.
        audio.mix(0.1);
        EXPECT_LT(peak(audio.mix(length)), silence);
        EXPECT_TRUE(audio.is_playing(sound));

        audio.play(voice, {});
        // A little more than one length, so the voice has ended by itself before everything is
        // resumed.
        EXPECT_GT(peak(audio.mix(length * 1.1)), 0.05);
        audio.resume_all();
        EXPECT_GT(peak(audio.mix(length * 0.4)), 0.05);
        EXPECT_FALSE(audio.is_playing(voice)) << "resuming starts nothing again";
        // The sound was paused halfway, so 0.5 + 0.4 + 0.2 = 1.1 lengths takes it past its end.
        // Had it started over on resuming, it would still be playing here.
        audio.mix(length * 0.2);
        EXPECT_FALSE(audio.is_playing(sound));
    }
}

/// The peak of each millisecond, of both ears.
std::vector<float> millisecond_peaks(const std::vector<float>& samples) {
    // Left and right samples alternate, hence the factor 2. A remainder shorter than a millisecond
    // is dropped.
    constexpr std::size_t millisecond = 2 * AlAudio::loopback_rate / 1000;
    std::vector<float> peaks;
    for (std::size_t at = 0; at + millisecond <= samples.size(); at += millisecond)
        peaks.push_back(peak({samples.begin() + at, samples.begin() + at + millisecond}));
    return peaks;
}

TEST_F(Mixing, EveryStopPauseAndStartGlidesInAFewMilliseconds) {
    using Change = std::function<void(AlAudio&)>;
    // The inner lambda copies the sound, since it is called after the outer one has returned.
    const auto play_loop = [](Sound sound) { return [sound](AlAudio& audio) { audio.play(sound, {.loop = true}); }; };
    const std::pair<Change, Change> falls[]{
        {play_loop(effect), [](AlAudio& audio) { audio.stop(effect); }},
        {play_loop(stream), [](AlAudio& audio) { audio.stop_all(); }},
        {play_loop(stream), [](AlAudio& audio) { audio.pause_all(); }},
    };
    for (int number = 0; const auto& [start, change] : falls) {
        AlAudio audio = loopback();
        start(audio);
        const float level = peak(audio.mix(0.1));
        change(audio);
        const auto after = millisecond_peaks(audio.mix(0.05));
        // The distance from the beginning is the length of the fade in milliseconds, and 5 to 24
        // pass. If it never falls silent, the distance is about 50 and the check fails.
        const auto silent = std::ranges::find_if(after, [](float each) { return each < silence; });
        EXPECT_LT(silent - after.begin(), 25) << "it keeps its moment, case " << number;
        EXPECT_GT(silent - after.begin(), 4) << number;
        if (silent != after.begin()) {
            // The last audible millisecond must already be faint, which catches a sound that holds
            // its level and then breaks off.
            EXPECT_LT(*(silent - 1), 0.3 * level) << number;
        }
        ++number;
    }

    const std::pair<Change, Change> rises[]{
        {[](AlAudio&) {}, play_loop(stream)},
        {[](AlAudio&) {}, play_loop(effect)},
        {[](AlAudio& audio) {
             audio.play(stream, {.loop = true});
             audio.mix(0.1);
             audio.pause_all();
             // Lets the pause fade out fully, so that the resumed sound rises from silence.
             audio.mix(0.1);
         },
         [](AlAudio& audio) { audio.resume_all(); }},
    };
    for (int number = 0; const auto& [before, change] : rises) {
        AlAudio audio = loopback();
        before(audio);
        change(audio);
        const auto after = millisecond_peaks(audio.mix(0.1));
        const auto heard = std::ranges::find_if(after, [](float each) { return each >= silence; });
        // Has to stop the test, as the next line reads through the iterator, which is the end when
        // nothing was heard.
        ASSERT_LT(heard - after.begin(), 30) << number;
        EXPECT_LT(*heard, 0.3 * std::ranges::max(after)) << number;
        ++number;
    }
}

TEST_F(Mixing, GainIsHeardAtOnceAndKeptUnlessAPlayHasItsOwn) {
    AlAudio audio = loopback();
    audio.play(effect, {.loop = true, .gain = 0.5});
    // The play above brought its own gain of 0.5, so this 0 leaves it alone and is kept for plays
    // without one.
    audio.set_gain(effect, 0);
    const float half = peak(audio.mix(length));
    audio.stop(effect);
    audio.mix(0.1);

    audio.play(effect, {.loop = true});
    EXPECT_LT(peak(audio.mix(length)), silence);
    audio.set_gain(effect, 1);
    // At gain 1 the peak has to be double that at 0.5. Two lengths are mixed so that a full round
    // is heard at the new gain.
    EXPECT_NEAR(peak(audio.mix(2 * length)), 2 * half, 0.02);
}

TEST_F(Mixing, AFloodOfEffectsNeitherClipsNorCutsOffWhatMatters) {
    AlAudio audio = loopback();
    audio.play(stream, {});
    audio.play(voice, {});
    audio.play(other_effect, {});
    // Nothing is mixed in between, so no shot can end and free its place. The other effect is
    // older than the shots and gives way, while the stream and the voice, started just as early,
    // stay.
    for (int shot = 0; shot < 500; ++shot) audio.play(effect, {});
    EXPECT_FALSE(audio.is_playing(other_effect));
    EXPECT_TRUE(audio.is_playing(stream));
    EXPECT_TRUE(audio.is_playing(voice));
    EXPECT_THAT(peak(audio.mix(length)), testing::AllOf(testing::Gt(0.3), testing::Le(1.001)));
}

}  // namespace
}  // namespace quorvash
