/*
 * Feeds SDL events and virtual pads to SdlInput and checks the snapshot that poll() makes of them.
 * One poll() stands for one frame, so whatever is sent between two polls is seen together, and a
 * second poll() with nothing sent shows how a state goes on. The order of sending and polling is
 * therefore part of what each test says.
 */
#include "platform/sdl_input_test.hpp"

namespace quorvash {
namespace {

using namespace input_testing;

TEST_F(Input, TapsWithinOneFrameAreSeenOnAnyLayout) {
    constexpr SDL_Keycode cyrillic_tse = 0x446;
    // What the key prints decides where it names a known key: a z printed at the place of W is z.
    // The Cyrillic letter and the ampersand name none, so their place decides, giving w and digit
    // 1.
    for (const auto& [printed, place, code] :
         {std::tuple<SDL_Keycode, SDL_Scancode, Key>{SDLK_x, SDL_SCANCODE_X, Key::x},
          {SDLK_z, SDL_SCANCODE_W, Key::z},
          {cyrillic_tse, SDL_SCANCODE_W, Key::w},
          {SDLK_AMPERSAND, SDL_SCANCODE_1, Key::digit_1},
          {SDLK_KP_9, SDL_SCANCODE_KP_9, Key::keypad_9},
          {SDLK_KP_ENTER, SDL_SCANCODE_KP_ENTER, Key::enter}}) {
        tap(printed, place);
        poll();
        EXPECT_EQ(key(code), tapped) << printed;
        poll();
        EXPECT_EQ(key(code), idle) << printed;
    }

    for (const Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP})
        send({.button = {.type = type, .button = SDL_BUTTON_LEFT, .x = 30, .y = 40}});
    poll();
    EXPECT_EQ(changes(seen.pointers[0].left), tapped);
    EXPECT_EQ(seen.pointers[0].pixel, Vec2(30, 40));
}

TEST_F(Input, LosingFocusPausesAndReleasesAndKeyRepeatPressesNothing) {
    send_key(SDL_KEYDOWN, SDLK_w);
    poll();
    // The first poll shows the key as pressed, and the second, with no new event, as held.
    poll();
    EXPECT_EQ(key(Key::w), held);

    send({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}});
    poll();
    EXPECT_TRUE(seen.os_paused);
    // No key-up was sent: losing the focus has to release the key itself, or it would seem held
    // on.
    EXPECT_EQ(key(Key::w), released);

    send_key(SDL_KEYDOWN, SDLK_w, SDL_SCANCODE_W, /*repeat=*/true);
    poll();
    // The pause is told once, at the loss. It is over at the next poll although no event gave the
    // focus back.
    EXPECT_FALSE(seen.os_paused);
    EXPECT_EQ(key(Key::w), idle);
}

TEST_F(Input, AQuestionTakesTheKeysUntilItIsAnswered) {
    for (const auto& [answer_key, yes] : {std::pair{SDLK_RETURN, true}, {SDLK_ESCAPE, false}}) {
        // Return is still down when the question comes up, so its release must not be taken for a
        // yes.
        send_key(SDL_KEYDOWN, SDLK_RETURN);
        poll();
        const QuestionId question = boxes.ask("Overwrite?");
        poll();
        EXPECT_TRUE(seen.os_paused);
        send_key(SDL_KEYUP, SDLK_RETURN);
        poll();
        EXPECT_TRUE(seen.answers.empty()) << "the press that raised the question does not answer it";

        tap(answer_key);
        poll();
        ASSERT_EQ(seen.answers.size(), 1);
        EXPECT_EQ(seen.answers[0].question, question);
        EXPECT_EQ(seen.answers[0].yes, yes);
        // The tap that answered went to the question, so the game sees neither key move.
        EXPECT_EQ(key(Key::enter), idle);
        EXPECT_EQ(key(Key::escape), idle);
    }
}

TEST_F(PadInput, PadsKeepTheirSlotsAsOthersComeAndGo) {
    std::optional<VirtualPad> first{std::in_place};
    const VirtualPad second;
    poll();
    // Unplugs the first pad. Its slot stays in the list as not connected, which keeps the second
    // pad at slot 1.
    first.reset();
    second.set_button(SDL_CONTROLLER_BUTTON_Y, true);
    poll();
    EXPECT_FALSE(seen.pads.at(0).connected);
    EXPECT_EQ(button(1, standard_code(PadControl::face4)), pressed);

    // The new pad takes the free slot 0, so the list stays at two. Having no known layout, its raw
    // button 0 must come out as face1.
    first.emplace(PadMake{.type = SDL_JOYSTICK_TYPE_UNKNOWN});
    poll();
    first->set_button(0, true);
    poll();
    EXPECT_EQ(seen.pads.size(), 2);
    EXPECT_EQ(button(0, standard_code(PadControl::face1)), pressed) << "a pad of no known make works too";
}

TEST_F(PadInput, BackIsSelectAndTriggersFollowTheThreshold) {
    const VirtualPad pad;
    poll();
    for (const bool down : {true, false}) pad.set_button(SDL_CONTROLLER_BUTTON_BACK, down);
    pad.set_axis(SDL_CONTROLLER_AXIS_LEFTY, SDL_JOYSTICK_AXIS_MIN);
    pad.set_axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, SDL_JOYSTICK_AXIS_MIN / 2);  // A quarter of the way in.
    poll();
    EXPECT_EQ(button(0, standard_code(PadControl::select)), tapped);
    // Compared exactly: the lowest value, -32768, must not come out beyond -1.
    EXPECT_EQ(seen.pads[0].axes[standard_code(PadControl::axis_lv)], -1);
    EXPECT_FALSE(seen.pads[0].buttons[standard_code(PadControl::trigger_r)].held);

    input.set_button_threshold(0, 0.11f);
    // A third of the way in, 21846 of 65535 steps from the lower end, which counts as pressed with
    // the threshold at 0.11.
    pad.set_axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, SDL_JOYSTICK_AXIS_MIN / 3);
    poll();
    EXPECT_EQ(button(0, standard_code(PadControl::trigger_r)), pressed);
}

}  // namespace
}  // namespace quorvash
