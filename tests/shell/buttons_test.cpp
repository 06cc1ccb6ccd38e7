#include <gmock/gmock.h>

#include "bare_game.hpp"

namespace quorvash {
namespace {

using testing::ElementsAre;
using enum PadControl;

/// A button over two columns, and Back beneath them.
class Screen : public BareGame {
public:
    // The buttons and both pads are in place before the launch, so the scene starts with them.
    explicit Screen(Os os = Os::gnu_linux, SceneId scene = SceneId::main_menu) : BareGame{os} {
        add_button(scene, "Top", {320, 100}).set_up = as_default;
        // Rows 1 to 3 lie at y 180, 220 and 260. The columns at 250 and 390 are each 70 from the
        // middle, where Top and Back stand, so neither column is nearer to those two.
        for (int row = 1; row <= 3; ++row) {
            add_button(scene, "Left " + std::to_string(row), {250, 140 + 40 * row});
            add_button(scene, "Right " + std::to_string(row), {390, 140 + 40 * row});
        }
        platform.input.plug_pad(0);
        platform.input.plug_pad(1);
        launch_at(scene);
    }

    // Goes straight to a button. Setting the keys mode as well means that the next key moves or
    // confirms, instead of being spent on showing the default focus.
    void focus_on(std::string_view label) {
        state().devices.input_mode = InputMode::keys;
        button(label)->take_focus();
    }

    // Notes the focus after every key, so a key that moves nothing repeats the label before it,
    // and an empty entry means that no button has the focus.
    std::vector<std::string> walk(Keys keys) {
        std::vector<std::string> visited;
        for (const Key key : keys) {
            tap(key);
            visited.push_back(focus());
        }
        return visited;
    }
};

TEST(Navigation, TheFirstInputOnlyShowsTheDefaultFocus) {
    Screen screen;
    EXPECT_EQ(screen.focus(), "");
    // Enter is a confirming key, yet here it only brings up the focus. The count of 0 shows that
    // the same press does not go on to activate Top.
    EXPECT_THAT(screen.walk({Key::enter}), ElementsAre("Top"));
    EXPECT_EQ(screen.activations("Top"), 0);
}

TEST(Navigation, KeysWalkTheColumnsAndWrapRoundTheScreen) {
    Screen screen;
    screen.focus_on("Top");
    // The second step to the right finds no further column and stays on Right 2, so only vertical
    // moves wrap. Keypad 5 moves down here, from Right 3 to Back, and one more step down wraps to
    // Top.
    EXPECT_THAT(screen.walk({Key::down, Key::s, Key::d, Key::right, Key::keypad_2, Key::keypad_5, Key::down}),
                ElementsAre("Left 1", "Left 2", "Right 2", "Right 2", "Right 3", "Back", "Top"));
    // Going up from Back, both columns are equally near and the left one is taken.
    EXPECT_THAT(screen.walk({Key::up, Key::w, Key::keypad_8, Key::keypad_6, Key::a, Key::up, Key::up}),
                ElementsAre("Back", "Left 3", "Left 2", "Right 2", "Left 2", "Left 1", "Top"));
}

TEST(Navigation, DisabledButtonsArePassedOver) {
    Screen screen;
    // Down from Left 1 has to skip to Left 3. From there the only button to the right is disabled,
    // so the focus stays. A direct click must not get through to a disabled button either.
    screen.button("Left 2")->btn_disabled = screen.button("Right 3")->btn_disabled = true;
    screen.focus_on("Left 1");
    EXPECT_THAT(screen.walk({Key::down, Key::right}), ElementsAre("Left 3", "Left 3"));
    screen.click("Left 2");
    EXPECT_EQ(screen.activations("Left 2"), 0);
}

TEST(Navigation, TheSettingsWrapWithinAColumnAndTheDeletionScreenSearchesBoth) {
    Screen settings{Os::gnu_linux, SceneId::settings};
    settings.focus_on("Left 1");
    // Wrapping over the whole screen would have led from Left 1 to Top.
    EXPECT_THAT(settings.walk({Key::up}), ElementsAre("Left 3"));

    Screen deletion{Os::gnu_linux, SceneId::delete_save_files};
    // Leaves Top, Left 1, Right 3 and Back enabled. Down from Left 1 must then cross to the other
    // column to find Right 3, and up from there must cross back to Left 1.
    for (const char* label : {"Left 2", "Left 3", "Right 1", "Right 2"}) deletion.button(label)->btn_disabled = true;
    deletion.focus_on("Left 1");
    EXPECT_THAT(deletion.walk({Key::down, Key::down, Key::up, Key::up}),
                ElementsAre("Right 3", "Back", "Right 3", "Left 1"));
}

TEST(Navigation, AStickMovesOnceUntilEveryStickHasComeBack) {
    Screen screen;
    screen.focus_on("Left 1");
    // Sets only the vertical axis of a pad and runs three frames, so a push that repeated on each
    // frame would be seen as several steps.
    const auto focus_after = [&](int slot, float push) {
        screen.push(slot, axis_lv, push).run(3);
        return screen.focus();
    };
    // No frame runs until the next call, so both axes arrive together at 0.5.
    screen.push(0, axis_lh, 0.5);
    EXPECT_EQ(focus_after(0, 0.5), "Left 2") << "a diagonal counts as vertical";
    screen.push(0, axis_lh, 0);
    // At 0.4 the first stick does not yet count as back, which blocks even a full push of the
    // second. At 0.2 further down it does, so the resting limit lies between the two.
    focus_after(0, 0.4);
    EXPECT_EQ(focus_after(1, 1), "Left 2");
    screen.tap(0, dpad_right);
    EXPECT_EQ(focus_after(1, 0), "Right 2") << "the arrows work meanwhile";
    focus_after(0, 0.2);
    EXPECT_EQ(focus_after(1, -1), "Right 1");
    // The arrow was tapped on pad 0, but the last move came from pad 1.
    EXPECT_EQ(screen.state().devices.latest_gp, 1);

    focus_after(1, 0);
    // The push is set before the new scene has run a frame. Had it counted as a fresh one, the
    // focus would have gone on from Top to Left 1.
    screen.game().restart_scene();
    EXPECT_EQ(focus_after(1, 1), "Top") << "a stick that is held as a scene starts does nothing there";
}

TEST(Buttons, LookPressedWhileConfirmIsHeldAndActOnItsRelease) {
    Screen screen;
    screen.focus_on("Top");
    // Five held frames show the pressed look without activating; the action waits for the release.
    screen.hold(Key::space).run(5);
    EXPECT_EQ(screen.button("Top")->btn_state, ButtonLook::pressed);
    EXPECT_EQ(screen.activations("Top"), 0);
    screen.hold(Key::space, false).run(3);
    EXPECT_EQ(screen.button("Top")->btn_state, ButtonLook::focused);
    EXPECT_EQ(screen.activations("Top"), 1);

    // Three more ways to confirm, one of them on the second pad, take the count from 1 to 4.
    screen.tap(Key::z).tap(0, face1).tap(1, start);
    EXPECT_EQ(screen.activations("Top"), 4);
}

/// How a button's body is drawn.
struct Look {
    int frame;
    int opacity;
    Vec2 size;

    bool operator==(const Look&) const = default;
    // Lets a failed comparison print the look in words instead of raw bytes.
    friend std::ostream& operator<<(std::ostream& out, const Look& look) {
        return out << "frame " << look.frame << " at opacity " << look.opacity << ", " << look.size.x << " by "
                   << look.size.y;
    }
};

TEST(Buttons, ADisabledOneLooksIdleAndFaintWhileItHoldsTheFocus) {
    Screen screen;
    // Draws the current state afresh and takes the first button sprite whose bounds hold the
    // button's position. The opacity is read from the first triangle. It throws when nothing
    // matches, so a missing body cannot pass for a look.
    const auto body_of = [&](std::string_view label) {
        for (const auto& draw : screen.draw().platform.renderer.draws_with(Image::spr_button)) {
            if (draw.bounds().contains(screen.button(label)->position()))
                return Look{draw.texture.frame, draw.triangles.at(0).colour.a, draw.bounds().size()};
        }
        throw std::runtime_error{"no body under " + std::string{label}};
    };
    const Look idle = body_of("Left 1");
    screen.focus_on("Top");
    // Focus changes the frame from 0 to 1 but leaves the size as it was.
    EXPECT_EQ(body_of("Top"), (Look{1, 255, idle.size}));

    // The button is disabled after it has taken the focus, so it keeps that focus. Holding confirm
    // must neither press it nor give it the focused frame.
    screen.button("Top")->btn_disabled = true;
    screen.hold(Key::space).run(5);
    EXPECT_EQ(screen.button("Top")->btn_state, ButtonLook::focused);
    EXPECT_EQ(body_of("Top"), (Look{0, white.faded(0.25).a, idle.size}));
}

TEST(Buttons, InALevelAnswerOnlyWhilePausedAndNotToStart) {
    BareGame driver;
    driver.add_button(SceneId::mission_snow, "Resume", {0, 200}).set_up = as_default;
    driver.platform.input.plug_pad(0);
    driver.launch_at(SceneId::mission_snow).button("Resume")->take_focus();
    driver.state().devices.input_mode = InputMode::gamepad;
    // The tap runs while the level is still unpaused; the pause is set only afterwards. The single
    // check for 0 below thus covers both this press and the start press made in the pause.
    driver.tap(0, face1).scene().paused = true;
    driver.tap(0, start);
    EXPECT_EQ(driver.activations("Resume"), 0);
    driver.tap(0, face1);
    EXPECT_EQ(driver.activations("Resume"), 1);
}

TEST(Buttons, FollowThePointerAndActWhereItIsReleased) {
    for (const Os os : {Os::gnu_linux, Os::android}) {
        Screen screen{os};
        const Vec2 top = screen.button("Top")->position();
        // An offset of 63 across and 15 down still hits the button, while 65 across misses it,
        // which puts half its width between 63 and 65.
        screen.point_at(top + Vec2{63, 15}).run(2);
        EXPECT_EQ(screen.focus(), os == Os::android ? "" : "Top") << "a finger does not hover";
        screen.hold_pointer().run();
        EXPECT_EQ(screen.button("Top")->btn_state, ButtonLook::pressed);
        // One frame passes with the pointer outside and still held, so the button loses the focus
        // before the release comes.
        screen.point_at(top + Vec2{65, 0}).run().hold_pointer(false).run();
        EXPECT_EQ(screen.focus(), "");
        EXPECT_EQ(screen.activations("Top"), 0);

        // The key brings the focus back without a pointer. The click must then act on what lies
        // under it, not on the focused button.
        screen.tap(Key::down).click("Left 2");
        EXPECT_EQ(screen.activations("Left 2"), 1);
        EXPECT_EQ(screen.activations("Top"), 0);
    }
}

TEST(Buttons, IgnoreAClickThatWasMeantForTheLastScene) {
    Screen screen;
    screen.point_at(screen.button("Top")->position()).hold_pointer().run();
    screen.game().restart_scene();
    // The pointer still rests on Top when the scene is rebuilt, so only the press having begun
    // earlier keeps the release from counting.
    screen.run(2).hold_pointer(false).run(5);
    EXPECT_EQ(screen.activations("Top"), 0);
}

TEST(Buttons, StayInTheMiddleOfAnyWindow) {
    Screen screen;
    // A 4:3 window gives a view 640 wide, and the very wide one is held at 912. Left 1 is designed
    // at 250, 70 left of the middle, so it lands at 250 and then at 386. One click per window
    // shows that the hit area moves along, making 2 in all.
    for (const auto& [window, width] : {std::pair{Pixels{1024, 768}, 640.f}, {{3440, 1440}, 912}}) {
        screen.platform.window.pixels = window;
        screen.run();
        EXPECT_NEAR(screen.button("Left 1")->position().x, width / 2 - 70, 0.01);
        EXPECT_NEAR(screen.button("Back")->position().y, 447.2, 0.01);
        screen.click("Left 1");
    }
    EXPECT_EQ(screen.activations("Left 1"), 2);
}

TEST(ArrowedButtons, StepByKeysAndByPressingAnArrow) {
    struct Dial final : ParButtonArrowed {
        int value = 0;

        void activate() override { ++value; }
        void previous_value() override { --value; }
    };
    BareGame driver;
    driver.stand_ins[SceneId::settings].place<Dial>({320, 200}).set_up = as_default;
    const Dial& dial = *driver.launch_at(SceneId::settings).scene().first<Dial>();

    // The arrow acts on the press itself, unlike a plain button. Holding on for five frames and
    // releasing add nothing.
    driver.point_at(dial.position() + Vec2{80, 0}).run().hold_pointer().run();
    EXPECT_EQ(dial.value, 1);
    driver.run(5).hold_pointer(false).run();
    EXPECT_EQ(dial.value, 1);
    // The left arrow takes the value from 1 to 0; the point 100 to the left is beyond it and
    // changes nothing.
    driver.click(dial.position() - Vec2{80, 0}).click(dial.position() - Vec2{100, 0});
    EXPECT_EQ(dial.value, 0);

    // Up adds nothing; right, enter and right add three, and left takes one off, so 0 ends at 2.
    driver.tap(Key::up).tap(Key::right).tap(Key::enter).tap(Key::right).tap(Key::left);
    EXPECT_EQ(dial.value, 2);
}

TEST(Back, LeadsToTheScreenBefore) {
    using enum SceneId;
    const Play solo;
    const Play coop{.coop = true};
    const std::tuple<SceneId, Play, SceneId> cases[]{
        {main_menu, solo, save_files},
        {delete_save_files, solo, save_files},
        {save_files, solo, title},
        {about, solo, title},
        {level_select, solo, main_menu},
        {mission_select, coop, mp_setup_scene},
        {mp_setup_scene, coop, main_menu},
        {save_name, solo, settings},
        {gameover, coop, mission_select},
        {gameover, {{GameMode::defence}}, level_select},
        {gameover, {level_kind(survival_desert)}, main_menu},
    };
    BareGame driver;
    driver.launch_at(title);
    for (const auto& [from, play, to] : cases) {
        driver.state().play = play;
        // Only the save_name row expects the settings, so another row that wrongly followed
        // prev_room would fail. Both values are set again for each row because one driver runs
        // them all.
        driver.state().menu.prev_room = settings;
        EXPECT_EQ(driver.jump_to(from).tap(Key::escape).scene().id(), to) << scene_name(from);
    }
}

TEST(Back, GivesTheFocusToTheButtonThatLedAway) {
    BareGame driver;
    Layout& menu = driver.stand_ins[SceneId::main_menu];
    driver.add_button(SceneId::main_menu, "Missions", {320, 100}).set_up = as_default;
    // Two buttons lead to the same room, so the room alone cannot tell which one gets the focus
    // back; the game mode has to match too.
    menu.place<CountingButton>({320, 140}, "Onslaught", SceneId::level_select, GameMode::onslaught);
    menu.place<CountingButton>({320, 180}, "Defence", SceneId::level_select, GameMode::defence);
    driver.platform.input.plug_pad(0);
    driver.launch_at(SceneId::level_select).state().play.game_mode = GameMode::defence;

    driver.tap(0, face2);
    EXPECT_EQ(driver.focus(), "Defence");
    // Entering the menu by a jump instead of by Back gives the default focus, although the mode is
    // still defence.
    driver.jump_to(SceneId::main_menu);
    EXPECT_EQ(driver.focus(), "Missions");
    driver.jump_to(SceneId::level_select).click("Back");
    EXPECT_EQ(driver.focus(), "Back") << "it is under the pointer";
}

TEST(Back, QuitsFromTheTitleByKeyButNotByPad) {
    Screen screen{Os::android, SceneId::title};
    // Neither pad button nor the digit key may end the game from the title.
    screen.tap(0, face2).tap(0, select).tap(Key::digit_1);
    EXPECT_EQ(screen.game().status(), Game::Status::running);
    // The system's own back key is set by its raw Android code, as tap takes a Key.
    screen.platform.input.set_key(static_cast<int>(AndroidKey::back), true);
    EXPECT_EQ(screen.run().game().status(), Game::Status::ended);
    EXPECT_TRUE(screen.platform.android.finished);
}

TEST(Back, GivesUpItsRowWhereAGameMayNotQuit) {
    for (const Os os : {Os::windows, Os::ios}) {
        BareGame driver{os};
        // The cast holds because the placed object is a CountingButton, which derives from
        // ParButton.
        driver.add_button(SceneId::title, "About", {320, 0}).set_up = [](Object& about) {
            static_cast<ParButton&>(about).yshift = 40;
        };
        driver.launch_at(SceneId::title);
        EXPECT_EQ(driver.button("Quit") == nullptr, os == Os::ios);
        // With Quit present, About stands 40 above the bottom row, at 447.2 - 40 = 407.2. Without
        // it, About drops into that row.
        EXPECT_NEAR(driver.button("About")->position().y, os == Os::ios ? 447.2 : 407.2, 0.01);
    }
}

}  // namespace
}  // namespace quorvash
