/*
 * Drains SDL's event queue into one running snapshot and hands it out a step at a time. Keys, the
 * mouse, the closing request and the loss of focus are handled here; other event types go on to
 * the pads, which share the snapshot's pad list. `poll` copies the snapshot for the step and then
 * clears its changes, while `latest` gathers events without clearing, so they still reach the next
 * `poll`. While a message box shows, the step gets a copy with everything released, and the
 * gathered input goes to the box.
 */
#include "platform/desktop/sdl_input.hpp"

#include <optional>
#include <utility>

namespace quorvash {
namespace {

// Relies on Key listing its values in the same order as SDL's codes, without gaps: SDLK_c is 2
// past SDLK_a, so it gives the key 2 past Key::a.
Key after(Key first, int steps) { return static_cast<Key>(static_cast<int>(first) + steps); }

std::optional<Key> key_of(const SDL_Keysym& key) {
    // Letters go by what is printed on them, or by their place on a keyboard that has no Latin ones.
    if (key.sym >= SDLK_a && key.sym <= SDLK_z) return after(Key::a, key.sym - SDLK_a);
    const SDL_Scancode place = key.scancode;
    // Keycodes above SDLK_DELETE lie outside ASCII, as Cyrillic letters do. On a French keyboard
    // the comma sits in the place of M, but its keycode is ASCII, so it is not taken for an M.
    if (place >= SDL_SCANCODE_A && place <= SDL_SCANCODE_Z && key.sym > SDLK_DELETE)
        return after(Key::a, place - SDL_SCANCODE_A);
    // Digits go by place, since on some layouts, such as the French one, this row types digits
    // only with Shift.
    if (place >= SDL_SCANCODE_1 && place <= SDL_SCANCODE_5) return after(Key::digit_1, place - SDL_SCANCODE_1);
    if (place >= SDL_SCANCODE_KP_2 && place <= SDL_SCANCODE_KP_9)
        return after(Key::keypad_2, place - SDL_SCANCODE_KP_2);
    switch (key.sym) {
        case SDLK_BACKSPACE: return Key::backspace;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::enter;
        case SDLK_PAUSE: return Key::pause;
        case SDLK_ESCAPE: return Key::escape;
        case SDLK_SPACE: return Key::space;
        case SDLK_LEFT: return Key::left;
        case SDLK_UP: return Key::up;
        case SDLK_RIGHT: return Key::right;
        case SDLK_DOWN: return Key::down;
        default: return {};
    }
}

/// On a dense screen, a window's own coordinates are coarser than its pixels.
Vec2 in_pixels(Uint32 window_id, Vec2 point) {
    SDL_Window* window = SDL_GetWindowFromID(window_id);
    if (!window) return point;
    Pixels points, pixels;
    SDL_GetWindowSize(window, &points.x, &points.y);
    SDL_GL_GetDrawableSize(window, &pixels.x, &pixels.y);
    // In a window 1280 points wide with 2560 pixels, x = 100 becomes 200.
    return point * Vec2{pixels} / Vec2{points};
}

void release_everything(InputSnapshot& input) {
    for (ButtonState& key : input.keys) key.set(false);
    for (PointerState& pointer : input.pointers) {
        pointer.left.set(false);
        pointer.right.set(false);
    }
    for (PadState& pad : input.pads) {
        for (auto& [code, button] : pad.buttons) button.set(false);
        pad.axes.clear();
    }
}

}  // namespace

const InputSnapshot& SdlInput::poll() {
    for (SDL_Event event; SDL_PollEvent(&event);) handle(event);
    if (boxes.showing()) {
        given = give_to_box();
    } else {
        box_was_up = false;
        // The copy must come before the changes are cleared below, or the step would miss them.
        given = snapshot;
    }
    snapshot.forget_changes();
    return given;
}

const InputSnapshot& SdlInput::latest() {
    // No events are drained here while a box shows. They wait in SDL's queue for the next `poll`,
    // which can offer them to the box.
    if (boxes.showing()) return given;
    for (SDL_Event event; SDL_PollEvent(&event);) handle(event);
    return snapshot;
}

void SdlInput::handle(const SDL_Event& event) {
    PointerState& mouse = snapshot.pointers[0];
    switch (event.type) {
        case SDL_QUIT: snapshot.close_requested = true; break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // A held key sends further SDL_KEYDOWN events marked as repeats, which are not new
            // presses.
            if (const auto key = key_of(event.key.keysym); key && !event.key.repeat)
                snapshot.keys[static_cast<int>(*key)].set(event.type == SDL_KEYDOWN);
            break;
        case SDL_MOUSEMOTION: mouse.pixel = in_pixels(event.motion.windowID, {event.motion.x, event.motion.y}); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            mouse.pixel = in_pixels(event.button.windowID, {event.button.x, event.button.y});
            if (event.button.button == SDL_BUTTON_LEFT) mouse.left.set(event.type == SDL_MOUSEBUTTONDOWN);
            if (event.button.button == SDL_BUTTON_RIGHT) mouse.right.set(event.type == SDL_MOUSEBUTTONDOWN);
            break;
        case SDL_WINDOWEVENT:
            if (event.window.event != SDL_WINDOWEVENT_FOCUS_LOST) break;
            release_everything(snapshot);
            snapshot.os_paused = true;
            break;
        default: pads.handle(event);
    }
}

/// To the game, a box is like any other window that takes the focus.
const InputSnapshot& SdlInput::give_to_box() {
    behind_box = snapshot;
    release_everything(behind_box);
    behind_box.forget_changes();
    // Set again after the clearing, so that a request to close reaches the game even behind a box.
    behind_box.close_requested = snapshot.close_requested;
    // The first poll with a box finds the flag false: it reports a pause and offers the box
    // nothing. Later polls offer it the snapshot, until a poll without a box resets the flag.
    if (!std::exchange(box_was_up, true)) {
        behind_box.os_paused = true;
        release_everything(snapshot);  // What was down before the box came must not dismiss it.
    } else if (const auto answer = boxes.handle(snapshot)) {
        behind_box.answers.push_back(*answer);
    }
    return behind_box;
}

}  // namespace quorvash
