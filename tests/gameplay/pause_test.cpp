/*
 * Checks the pause menu, the pauses that a lost device or the system brings, and the fade that
 * ends a level. Tests open a level either at its briefing with brief or in play with begin, send
 * input, and then read the result from the button labels, the focus or the texts in the last
 * picture. Because shows only draws and lets no frame pass, several texts can be checked at the
 * same moment. The device tests let a few frames pass between a change and its check, since input
 * is noticed as frames run.
 */
#include "gameplay/enemies/zombie.hpp"
#include "gameplay/on_screen.hpp"

namespace quorvash {
namespace {

using testing::ElementsAre;

constexpr int pad = 0;

/// The track that can be heard.
std::optional<Sound> music(Arena& arena) {
    // Goes through the sounds in order and returns the first music track with a gain above zero,
    // so a track that has been silenced counts as not heard.
    for (int index = 0; index < std::ssize(game_data().content.sounds); ++index) {
        const auto sound = static_cast<Sound>(index);
        if (game_data().content[sound].kind == SoundKind::music && arena.platform.audio.heard_gain(sound) > 0)
            return sound;
    }
    return std::nullopt;
}

TEST(Pause, EveryPauseKeyStartsPausesAndResumes) {
    for (const Os os : {Os::gnu_linux, Os::android}) {
        for (const Key key : {Key::escape, Key::backspace, Key::pause, Key::m, Key::p}) {
            SCOPED_TRACE(static_cast<int>(key));
            Arena arena{os};
            EXPECT_THAT(buttons(arena.brief(SceneId::onslaught_snow)),
                        ElementsAre("Start", "View Help", "View Controls"));
            // The same key does three things in turn: it leaves the briefing, opens the menu, and
            // closes it again.
            EXPECT_FALSE(arena.tap(key).scene().paused);
            EXPECT_THAT(buttons(arena.tap(key)), ElementsAre("Resume", "View Help", "View Controls", "Quit"));
            EXPECT_FALSE(arena.tap(key).scene().paused);
        }
    }
}

TEST(Pause, APadPausesAndBecomesThePadInUse) {
    for (const PadControl control : {PadControl::start, PadControl::select}) {
        Arena arena;
        for (const int slot : {0, 1}) arena.platform.input.plug_pad(slot);
        // The shoulder button first makes pad 0 the one in use, so the later value of 1 can only
        // come from the press that paused.
        arena.begin().tap(0, PadControl::shoulder_l).tap(1, control);
        EXPECT_TRUE(arena.scene().paused);
        EXPECT_EQ(arena.state().devices.latest_gp, 1);
    }
}

TEST(Pause, TheFightTheClockAndTheMusicWaitAndTheDisplayHides) {
    Arena arena;
    arena.brief(SceneId::mission_snow).run(30);
    EXPECT_TRUE(music(arena)) << "plays under the briefing";
    // Thirty frames of briefing must not count towards the mission's time.
    EXPECT_EQ(arena.state().level.level_time, 0);
    arena.click("Start");
    const Zombie& zombie = arena.add<Zombie>({300, 0});
    EXPECT_TRUE(shows(arena.run(5), "Health:"));

    // The zombie's x, the player's y and the clock are taken together, so one comparison shows
    // whether any of them moved.
    const auto moment = [&] {
        return std::tuple{zombie.position().x, arena.player().position().y, arena.state().level.level_time};
    };
    arena.tap(Key::p);
    const auto at_pause = moment();
    // W is held for 60 frames, which would change the player's y if the pause let input through.
    arena.hold(Key::w).run(60);
    EXPECT_EQ(moment(), at_pause);
    EXPECT_FALSE(music(arena));
    EXPECT_FALSE(shows(arena, "Health:"));

    // W is released before resuming, so it is the zombie and the clock that must move again.
    arena.hold(Key::w, false).click("Resume");
    EXPECT_NE(moment(), at_pause);
    EXPECT_TRUE(music(arena));
}

TEST(Pause, APageLeavesOnlyBackAndReturnsTheFocusToItsButton) {
    Arena arena;
    arena.platform.input.plug_pad(pad);
    // Using the pad before pausing makes it the device in use, which is why the menu opens with a
    // button already focused.
    arena.begin().tap(pad, PadControl::shoulder_l).tap(pad, PadControl::start);
    EXPECT_EQ(focus(arena), "Resume");

    // Down goes to View Help and the face button opens it. The second Down then finds Back as the
    // only button.
    arena.tap(pad, PadControl::dpad_down).tap(pad, PadControl::face1).tap(pad, PadControl::dpad_down);
    EXPECT_TRUE(shows(arena, "Tips"));
    EXPECT_FALSE(shows(arena, "Quit"));
    EXPECT_EQ(focus(arena), "Back");
    EXPECT_EQ(focus(arena.tap(pad, PadControl::face1)), "View Help");
    EXPECT_FALSE(shows(arena, "Tips"));

    arena.tap(pad, PadControl::dpad_down).tap(pad, PadControl::face1);
    EXPECT_THAT(buttons(arena), ElementsAre("Back"));
    // On a page, Start acts as Back: it returns to the menu with the game still paused, and only
    // the next press resumes.
    EXPECT_EQ(focus(arena.tap(pad, PadControl::start)), "View Controls");
    EXPECT_TRUE(arena.scene().paused);
    EXPECT_FALSE(arena.tap(pad, PadControl::start).scene().paused);
}

TEST(Pause, TheKeysWalkTheColumnRoundBothWaysAloneAndInCoop) {
    for (const bool coop : {false, true}) {
        SCOPED_TRACE(coop ? "in co-op" : "alone");
        Arena arena;
        if (coop) arena.with_partner();
        // With the keyboard nothing is focused at first, so this first Down lands on the top
        // button instead of moving past it.
        arena.begin().tap(Key::p).tap(Key::down);
        ASSERT_EQ(focus(arena), "Resume");
        std::vector<std::string> walked;
        for (const Key key : {Key::down, Key::down, Key::down, Key::down, Key::up, Key::up}) {
            walked.push_back(focus(arena.tap(key)));
        }
        // The fourth Down wraps from Quit to Resume, and the first Up wraps back from Resume to
        // Quit.
        EXPECT_THAT(walked, ElementsAre("View Help", "View Controls", "Quit", "Resume", "Quit", "View Controls"));
    }
}

TEST(Pause, TheControlsPageListsTheDevicesInUse) {
    // Returns the initials of the devices whose heading is on the page, so KG stands for keyboard
    // and gamepad.
    const auto listed = [](Arena& arena) {
        std::string lists;
        for (const std::string device : {"Keyboard+Mouse", "Gamepad", "Touchscreen"}) {
            if (shows(arena, device + " Controls")) lists += device[0];
        }
        return lists;
    };
    Arena desktop, phone{Os::android}, pair, console;
    for (Arena* arena : {&desktop, &phone, &pair.with_partner()})
        arena->brief(SceneId::mission_snow).click("View Controls");
    console.platform.input.plug_pad(pad);
    // The page is opened with the mouse, and the pad is touched only afterwards, so the list has
    // to follow the newest device while it is open.
    console.brief(SceneId::mission_snow).click("View Controls").tap(pad, PadControl::dpad_down);

    EXPECT_EQ(listed(desktop), "K");
    EXPECT_EQ(listed(phone), "T");
    EXPECT_EQ(listed(pair), "KG");
    EXPECT_EQ(listed(console), "G");
}

TEST(Pause, TheMissionPanelJoinsTheBriefingOnceTheMissionIsComplete) {
    Arena arena;
    EXPECT_FALSE(shows(arena.brief(SceneId::mission_snow), "Golden Skull not Collected"));
    // Ninety frames at 30 a second give the 00:03.
    EXPECT_TRUE(shows(arena.click("Start").run(90).tap(Key::p), "Mission Time: 00:03"));
    EXPECT_TRUE(shows(arena, "Your Best Mission Time: --:--"));

    // A best time of 83 seconds is shown as 01:23. The level is entered again so that its briefing
    // is built from this record.
    arena.state().mission_record() = {.complete = {true}, .gold = true, .not_hit = true, .best_time = 83};
    arena.jump_to(SceneId::mission_snow);
    for (const char* line : {"Mission Time: 00:00", "Your Best Mission Time: 01:23", "Golden Skull Collected",
                             "Zero Damage Award Already Recieved"}) {
        EXPECT_TRUE(shows(arena, line)) << line;
    }
}

TEST(Pause, TheJukeboxComesWithTheLastMissionAndChangesTheTrackAtOnce) {
    Arena arena;
    auto& missions = arena.begin().state().records.solo.missions;
    // Completes every mission but the last, which is told apart by its address, so that one alone
    // decides whether the button appears.
    for (MissionRecord& record : missions) record.complete[0] = &record != &missions.back();
    EXPECT_FALSE(arena.tap(Key::p).button("Hit Jukebox"));

    missions.back().complete[0] = true;
    EXPECT_FALSE(arena.jump_to(SceneId::onslaught_facility).button("Hit Jukebox")) << "on the briefing";
    arena.click("Start");
    // Read before pausing, because the menu silences the music and there would be nothing to
    // compare with.
    const auto first_track = music(arena);
    arena.tap(Key::p).click("Hit Jukebox");
    EXPECT_EQ(arena.platform.audio.times_played(Sound::snd_jukebox), 1);
    // Optional fails on an empty value, so a track must be audible, and a different one, although
    // the game is still paused.
    EXPECT_THAT(music(arena), testing::Optional(testing::Ne(first_track)));
    EXPECT_TRUE(arena.scene().paused);
}

TEST(Pause, TheSystemPausesTheGameAndNeverResumesIt) {
    Arena arena;
    arena.begin();
    for (int time = 0; time < 2; ++time) {
        // The second time round the game is already paused, and the same signal must leave it so
        // instead of toggling it.
        arena.platform.input.next.os_paused = true;
        EXPECT_THAT(buttons(arena.run(10)), ElementsAre("Resume", "View Help", "View Controls", "Quit"));
    }
}

TEST(DeviceLoss, EachLossPausesWithItsLineOnce) {
    using Change = void (*)(Arena&);
    // These lambdas capture nothing, which lets them convert to the plain function pointers that
    // the table holds.
    const Change nothing = [](Arena&) {};
    const Change take_pad = [](Arena& arena) { arena.tap(0, PadControl::shoulder_l); };
    // Puts player 1 on pad 1, so that in co-op the loss of that pad is his and not a spare's.
    const Change first_on_pad = [](Arena& arena) { arena.state().devices.gp_1 = 1; };
    const Change take_keys = [](Arena& arena) { arena.tap(Key::w); };
    const Change lose_pad_0 = [](Arena& arena) { arena.platform.input.unplug_pad(0); };
    const Change lose_pad_1 = [](Arena& arena) { arena.platform.input.unplug_pad(1); };
    const Change lose_keyboard = [](Arena& arena) { arena.platform.android.keyboard = false; };
    const Change lose_mouse = [](Arena& arena) { arena.platform.android.mouse = false; };

    // System, co-op, what is done first, what is lost, and the line expected. An empty line means
    // that the game must not pause at all.
    const std::tuple<Os, bool, Change, Change, std::string> cases[]{
        {Os::gnu_linux, false, take_pad, lose_pad_0, "Player 1's gamepad was disconnected."},
        {Os::windows, false, take_pad, lose_pad_0, "Player 1's gamepad was disconnected."},
        {Os::gnu_linux, true, nothing, lose_pad_0, "Player 2's gamepad was disconnected."},
        {Os::gnu_linux, true, first_on_pad, lose_pad_1, "Player 1's gamepad was disconnected."},
        {Os::android, false, take_keys, lose_keyboard, "The keyboard was disconnected."},
        {Os::android, false, take_keys, lose_mouse, "The mouse was disconnected."},
        {Os::android, true, nothing, lose_keyboard, "Player 1's keyboard was disconnected."},
        {Os::android, true, nothing, lose_mouse, "Player 1's mouse was disconnected."},
        // Neither a spare device nor a change of device is a loss.
        {Os::gnu_linux, false, nothing, lose_pad_0, ""},
        {Os::gnu_linux, true, nothing, lose_pad_1, ""},
        {Os::android, false, take_pad, lose_keyboard, ""},
        {Os::gnu_linux, false, take_keys, take_pad, ""},
        {Os::gnu_linux, false, take_pad, take_keys, ""},
    };
    for (int row = 0; const auto& [os, coop, before, loss, line] : cases) {
        SCOPED_TRACE(row++);
        Arena arena{os};
        for (const int slot : {0, 1}) arena.platform.input.plug_pad(slot);
        arena.platform.android.keyboard = arena.platform.android.mouse = true;
        // Every row starts with two pads, a keyboard and a mouse, so what is missing later is what
        // the row took away.
        arena.platform.android.pointer_kind = PointerKind::mouse;
        if (coop) arena.with_partner();
        before(arena.begin());
        // Two frames let the devices and their first use register, or the loss would have nothing
        // to be compared with.
        arena.run(2);
        loss(arena);
        ASSERT_EQ(arena.run(4).scene().paused, !line.empty());
        if (line.empty()) continue;
        EXPECT_TRUE(shows(arena, line));
        // The device is still missing here, yet the game has to resume: a loss pauses once and not
        // again in each frame.
        EXPECT_FALSE(arena.tap(Key::escape).scene().paused);
    }
}

TEST(DeviceLoss, ALossUnderTheMenuIsToldOnResumingAndAPageClearsIt) {
    constexpr auto line = "Player 2's gamepad was disconnected.";
    Arena arena;
    arena.with_partner().begin().run(2).tap(Key::p).platform.input.unplug_pad(pad);
    // The menu is already open when the pad goes, so the line is held back until Resume, which
    // shows it instead of returning to the fight.
    EXPECT_FALSE(shows(arena.run(4), line));
    EXPECT_TRUE(shows(arena.click("Resume"), line));
    EXPECT_FALSE(shows(arena.click("View Help").click("Back"), line));
}

TEST(DeviceLoss, OnWindowsALossAsTheSystemPausesIsToldOnlyOnResuming) {
    constexpr auto line = "Player 2's gamepad was disconnected.";
    for (const Os os : {Os::gnu_linux, Os::windows}) {
        SCOPED_TRACE(static_cast<int>(os));
        Arena arena{os};
        arena.with_partner().begin().run(2).platform.input.unplug_pad(pad);
        arena.platform.input.next.os_paused = true;
        const bool windows = os == Os::windows;
        // Linux tells of the loss within these four frames, while Windows keeps the line until the
        // player resumes.
        EXPECT_EQ(shows(arena.run(4), line), !windows);
        if (windows) {
            EXPECT_TRUE(shows(arena.click("Resume"), line));
        }
    }
}

TEST(Fade, TheBannerStandsTwoSecondsAndNoKeyInterruptsIt) {
    for (const Language language : {Language::english, Language::spanish}) {
        const bool spanish = language == Language::spanish;
        Arena arena;
        arena.language = language;
        // The language has to be set before begin. Taking the enemy's health below zero then
        // completes the mission within three frames.
        arena.begin(SceneId::mission_snow).scene().first<ParEnemy>()->hp = -1;
        ASSERT_TRUE(arena.run_until([&] { return arena.state().level.mission_complete; }, 3));

        // Escape goes down and up with no frame between. Together with the frame that completed
        // the mission, 58 frames make 59, and the next one, the 60th, ends the two seconds.
        arena.hold(Key::escape).hold(Key::escape, false).run(58);
        EXPECT_TRUE(shows(arena, spanish ? "¡La Misión está Completa!" : "Mission Complete!"));
        EXPECT_THAT(buttons(arena), testing::IsEmpty());
        EXPECT_EQ(arena.scene().id(), SceneId::mission_snow);
        EXPECT_EQ(arena.run().scene().id(), SceneId::gameover);
    }
}

TEST(Fade, ALevelThatEndsUnderTheMenuTakesItsButtonsAway) {
    Arena arena;
    arena.begin(SceneId::mission_snow).tap(Key::p);
    // The position is kept because the button will be gone. A click on the same spot must then do
    // nothing, so the game stays paused while the level still moves on to its results.
    const Vec2 resume = arena.button("Resume")->position();
    arena.scene().first<ParEnemy>()->destroy();
    EXPECT_TRUE(arena.run(2).click(resume).scene().paused);
    ASSERT_TRUE(reaches_results(arena, 60));
    EXPECT_TRUE(shows(arena, "Mission Complete!"));
}

}  // namespace
}  // namespace quorvash
