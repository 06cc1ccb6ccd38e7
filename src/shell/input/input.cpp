/*
 * Answers questions about keys, pointers and pads from the runtime's current snapshot, looking it
 * up on each call. Keys go through the system's own numbering and pad controls through the remap,
 * and the states of several are merged into one. What lasts between calls is the remap and the
 * shared device record, and refresh_devices() brings both up to date.
 */
#include "shell/input/input.hpp"

#include "content_names.hpp"
#include "engine/scene/runtime.hpp"
#include "shell/state.hpp"
#include "shell/system.hpp"
#include "shell/text/formatting.hpp"

namespace quorvash {
namespace {

constexpr int highest_pad_slot = 32;

// Each flag is merged by itself, so letting go of one key reports a release even while another is
// still held.
ButtonState either(ButtonState a, ButtonState b) {
    return {a.held || b.held, a.pressed || b.pressed, a.released || b.released};
}

std::string lower_case(std::string text) {
    for (char& letter : text) {
        if (letter >= 'A' && letter <= 'Z') letter += 'a' - 'A';
    }
    return text;
}

// Callers pass text in lower case, so the words must be in lower case too.
bool mentions(const std::string& text, std::initializer_list<const char*> words) {
    return std::ranges::any_of(words, [&](const char* word) { return text.find(word) != std::string::npos; });
}

}  // namespace

ButtonState Input::android_key(AndroidKey key) const {
    // Looked up by Android's own number, which may belong to a different key elsewhere, hence the
    // check for the system.
    return host().android ? runtime.snapshot().keys[static_cast<int>(key)] : ButtonState{};
}

bool Input::back_pressed() const {
    return key_pressed({Key::backspace, Key::escape}) || android_key(AndroidKey::back).pressed;
}

const PointerState& Input::pointer(int number) const { return runtime.snapshot().pointers[number]; }

Vec2 Input::pointer_position(int number) const {
    return runtime.scene().views.to_screen(pointer(number).pixel, runtime.platform().window.size());
}

std::vector<int> Input::pad_slots() const {
    std::vector<int> slots;
    for (int slot = devices.gamepad_devices; slot >= 0; --slot) slots.push_back(slot);
    return slots;
}

bool Input::pad_is_playstation(int slot) const {
    const PadState& state = pad(slot);
    const std::string name = lower_case(state.description);
    if (mentions(name, {"playstation", "ps1 ", "ps2 ", "ps3 ", "ps4 ", "ps5 ", " ps3", "dualshock"})) return true;
    if (mentions(name, {"sony"}) && mentions(name, {"wireless controller"})) return true;
    // This name alone does not settle the maker, so the counts of buttons and axes decide, and
    // they differ between systems: 19 and 6 on Windows, 14 and 64 or 16 and 62 on macOS.
    if (name != "wireless controller") return false;

    const auto has = [&](int buttons, int axes) { return state.button_count == buttons && state.axis_count == axes; };
    return (host().os == Os::windows && has(19, 6)) || (host().is_macos() && (has(14, 64) || has(16, 62)));
}

bool Input::pad_is_xbox(int slot) const {
    return mentions(lower_case(pad(slot).description), {"x-box", "xbox", "x360", "nvidia controller"});
}

Image Input::gamepad_sprite(int slot) const {
    if (pad_is_playstation(slot)) return Image::spr_pad_shapes;
    return pad_is_xbox(slot) ? Image::spr_pad_letters : Image::spr_pad_plain;
}

std::string Input::clean_controller_name(int slot) const {
    return trim_spaces(
        replace_first(pad(slot).description, "Xbox 360 Controller (XInput STANDARD GAMEPAD)", "XInput Gamepad"));
}

void Input::refresh_devices() {
    // One more than the highest slot in use, not the number of pads: pads in slots 0 and 4 give 5.
    // The remap below depends on it, so it comes first.
    devices.gamepad_devices = gamepad_last() + 1;
    remap.remap_gamepads(runtime.platform(), runtime.snapshot(), devices.gamepad_devices);
    // The mode follows only a change of pointer, so a mode set elsewhere is not overwritten on
    // every refresh.
    if (host().android && host().android->touch_or_mouse() != devices.touch_or_mouse) {
        devices.touch_or_mouse = host().android->touch_or_mouse();
        devices.input_mode = devices.touch_or_mouse == PointerKind::mouse ? InputMode::mouse : InputMode::touch;
    }
    devices.has_touch = platform_has_touchscreen(host());
}

const Host& Input::host() const { return runtime.platform().host; }

const PadState& Input::pad(int slot) const {
    // All pad questions pass through here, so this one check covers systems without pads.
    return runtime.snapshot().pad(host().pads_supported ? slot : Devices::none);
}

ButtonState Input::any_of(Keys keys) const {
    ButtonState state;
    for (const Key key : keys) state = either(state, runtime.snapshot().keys[key_code(key, host().os)]);
    return state;
}

ButtonState Input::any_of(int slot, PadControls controls) const {
    ButtonState state;
    for (const PadControl control : controls) state = either(state, pad(slot).button(remap.code(slot, control)));
    return state;
}

int Input::gamepad_last() const {
    const int slot_count = static_cast<int>(runtime.snapshot().pads.size());
    // The caller adds 1, so -1 becomes a count of 0.
    if (!host().pads_supported || slot_count == 0) return -1;
    // As many pads as the platform has slots: there can be none above them.
    int last = 0;
    // Slots may have gaps, so the search goes on past empty ones and stops early once it has found
    // as many pads as there can be. If none is connected, the result stays 0.
    for (int slot = 0, found = 0; slot <= highest_pad_slot && found < slot_count; ++slot) {
        if (!pad_connected(slot)) continue;
        last = slot;
        ++found;
    }
    return last;
}

}  // namespace quorvash
