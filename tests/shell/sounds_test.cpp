/*
 * Plays sounds in a running game and checks their loudness, the choice of music and which voice
 * lines get cut short. The tests change the options, scene, mode or language in the game's state,
 * call the sound functions and then ask what is still playing or how loud it is. Since all of them
 * share one set of playing sounds, the helpers stop what they started.
 */
#include <gtest/gtest.h>

#include "bare_game.hpp"

namespace quorvash {
namespace {

class SoundsTest : public testing::Test, public BareGame {
protected:
    void SetUp() override { launch_at(SceneId::main_menu); }

    Sounds& sounds() { return game().sounds; }

    std::vector<int> tracks_playing() {
        std::vector<int> playing;
        for (int track = 0; track < 8; ++track) {
            // Adds the track number to snd_music_1, so the eight music sounds must keep
            // consecutive values in the enum.
            if (sounds().is_playing(Sound(static_cast<int>(Sound::snd_music_1) + track))) playing.push_back(track);
        }
        return playing;
    }

    bool is_cut_short(Sound line) {
        sounds().play(line);
        sounds().dialog_stop();
        // Must be read before stop_all, which silences everything so that the next line starts
        // from quiet.
        const bool stopped = !sounds().is_playing(line);
        sounds().stop_all();
        return stopped;
    }
};

TEST_F(SoundsTest, EachVolumeReachesItsOwnSoundsWhileTheyPlay) {
    // A sound's gain is its own level times its volume: with effects at 0.5, snd_gun at 0.175 has
    // a level of 0.35. The heartbeat goes with the music, and the voices of both languages with
    // the voice volume.
    const std::pair<Sound, float> heard[]{
        {Sound::snd_gun, 0.175},      {Sound::snd_door, 0.3},     {Sound::snd_gong, 0.5},    {Sound::snd_music_8, 0.2},
        {Sound::snd_heart_beat, 0.2}, {Sound::snd_en_nuke, 0.95}, {Sound::snd_es_saw, 0.95},
    };
    for (const auto& [sound, gain] : heard) sounds().play(sound);
    // Set after the sounds have started, so the new volumes must reach sounds that are already
    // playing.
    state().options = {.effects_volume = 0.5, .music_volume = 0.2, .voice_volume = 0.95};
    sounds().apply_volumes();
    for (const auto& [sound, gain] : heard) EXPECT_FLOAT_EQ(platform.audio.heard_gain(sound), gain);
}

TEST_F(SoundsTest, MusicGoesThroughEveryTrackAndNeverRepeatsOne) {
    // The heartbeat shares the music volume but is not a music track, so stop_music must leave it
    // running.
    sounds().play(Sound::snd_heart_beat, {.loop = true});
    std::set<int> heard;
    int last = -1;
    for (int pick = 0; pick < 100; ++pick) {
        sounds().stop_music();
        sounds().play_music();
        // Exactly one track must play, since the next line takes the first of the list.
        ASSERT_EQ(tracks_playing().size(), 1);
        // The exchange stores the new track in last and returns the previous one, so each pick is
        // compared with the one before it.
        EXPECT_NE(std::exchange(last, tracks_playing()[0]), tracks_playing()[0]);
        heard.insert(last);
    }
    EXPECT_EQ(heard.size(), 8);
    EXPECT_TRUE(sounds().is_playing(Sound::snd_heart_beat));
}

TEST_F(SoundsTest, TheAnnouncerCutsShortOnlyWhatFitsTheMoment) {
    // In the given scene, mode and player count, dialog_stop must silence the lines in stopped and
    // let those in left play on. The same line can fall either way: nuke plays on in a solo
    // mission but is cut in co-op defence.
    struct Case {
        SceneId scene;
        GameMode mode;
        bool coop;
        std::vector<VoiceLine> stopped;
        std::vector<VoiceLine> left;
    };
    using namespace voice;
    // clang-format off
    const Case cases[]{
        {SceneId::mission_snow, GameMode::missions, false,
         {smg, turret_placed, health_pickup}, {nuke, gameover_1, mission_complete, company}},
        {SceneId::defence_snow, GameMode::defence, true,
         {penetration, nuke}, {health_pickup, objective_complete, survival}},
        {SceneId::gameover, GameMode::missions, false,
         {gameover_3, mission_complete, onslaught, co_op}, {objective_complete, missions, defence}},
        {SceneId::gameover, GameMode::onslaught, false, {objective_complete, company}, {mission_complete}},
    };
    // clang-format on
    for (const auto& [language, other] :
         {std::pair{Language::english, Language::spanish}, {Language::spanish, Language::english}}) {
        state().language = language;
        for (int number = 0; const auto& [scene, mode, coop, stopped, left] : cases) {
            SCOPED_TRACE(number++);
            jump_to(scene);
            state().play.game_mode = mode;
            state().play.coop = coop;
            for (const VoiceLine& line : stopped) EXPECT_TRUE(is_cut_short(line.in(language)));
            // The recording in the other language is a different sound, and a stop must not touch
            // it.
            for (const VoiceLine& line : stopped) EXPECT_FALSE(is_cut_short(line.in(other)));
            for (const VoiceLine& line : left) EXPECT_FALSE(is_cut_short(line.in(language)));
        }
    }
}

}  // namespace
}  // namespace quorvash
