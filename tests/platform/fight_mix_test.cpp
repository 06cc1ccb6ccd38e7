/*
 * Stages the same crowded fight three times against the real mixer in loopback: at default
 * volumes, with only the announcer, and without the announcer. Game and sound advance together one
 * frame at a time, and each run comes down to a peak and a loudness. The test then compares the
 * runs, since the announcer cannot be measured apart within a full mix.
 */
#include <gtest/gtest.h>

#include "driver/arena.hpp"
#include "gameplay/enemies/spitting_zombies.hpp"
#include "gameplay/enemies/zombie.hpp"
#include "gameplay/enemies/zombie_explosive.hpp"
#include "platform/desktop/al/al_audio.hpp"

namespace quorvash {
namespace {

/// What the speakers get of two players and four turrets firing into a closing ring, and then of the announcer.
struct Mix {
    float peak = 0;
    double decibels_during_lines = 0;
};

Mix mix_heavy_fight(const Options& volumes) {
    constexpr VoiceLine lines[]{voice::nuke, voice::one_shot_kill, voice::penetration, voice::turret_unlock};
    constexpr int frames_to_a_line = 60;
    constexpr int spoken_frames = 30;

    AlAudio audio{game_data().content, AlAudio::Output::loopback};
    Arena arena;
    arena.real_audio = &audio;
    arena.with_partner().begin().give(Weapon::ak).hold_pointer().hold(0, PadControl::trigger_r);
    arena.player(1).arsenal.give(Weapon::smg);
    // Stocks the turrets that the loop below places until place_turret refuses.
    arena.hud().turret = Hud::most_turrets;
    while (arena.player().place_turret(TurretKind::rifle)) arena.run(2);
    arena.state().options = volumes;
    arena.game().sounds.apply_volumes();

    Mix mix;
    double energy = 0;
    for (const VoiceLine& line : lines) {
        arena.game().sounds.announce(line);
        for (int zombie = 0; zombie < 8; ++zombie) arena.add<Zombie>(along(zombie * 45, 50));
        arena.add<ZombieRanged>({-60, 0});
        arena.add<ZombieExplosive>({70, 0});
        for (int frame = 0; frame < frames_to_a_line; ++frame) {
            // Refilled before each frame, so that the attackers cannot end the fight before the
            // last line is spoken.
            arena.state().level.health.fill(Level::full_health);
            arena.run();
            // Exactly one frame of sound for one frame of play keeps the two in step.
            for (const float sample : audio.mix(1.0 / frames_per_second)) {
                mix.peak = std::max(mix.peak, std::abs(sample));
                // Loudness counts the first 30 of a line's 60 frames, while the peak is taken over
                // all of them.
                if (frame < spoken_frames) energy += sample * sample;
            }
        }
    }
    // The number of samples summed: two ears, four lines, 30 frames each, so 120 frames' worth.
    // The leading 2.0 keeps the arithmetic in floating point.
    const double samples = 2.0 * AlAudio::loopback_rate * std::size(lines) * spoken_frames / frames_per_second;
    // A mean square of 0.01, that is an average level of 0.1, gives -20 dB; full scale gives 0.
    mix.decibels_during_lines = 10 * std::log10(energy / samples);
    return mix;
}

TEST(FightMix, DoesNotClipAndTheAnnouncerIsNotBuried) {
    const Mix all = mix_heavy_fight({});
    const Mix announcer = mix_heavy_fight({.effects_volume = 0, .music_volume = 0});
    const Mix rest = mix_heavy_fight({.voice_volume = 0});
    RecordProperty("peak", std::to_string(all.peak));
    RecordProperty("margin", std::to_string(announcer.decibels_during_lines - rest.decibels_during_lines));

    EXPECT_LT(all.peak, 0.95) << "the limiter has nothing to do";
    // A silent fight would let the comparison below pass for nothing.
    EXPECT_GT(rest.decibels_during_lines, -35) << "the fight is heard";
    // Two players and four turrets firing at once are louder than the announcer, whose speech still stands out.
    EXPECT_GT(announcer.decibels_during_lines, rest.decibels_during_lines - 7);
}

}  // namespace
}  // namespace quorvash
