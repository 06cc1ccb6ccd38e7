/*
 * Compares the devices in use with those that were there at the last look, and returns a message
 * for the first that has gone. Each look builds a new list from the current mode and settings, and
 * matches it by position to the flags kept from the look before. A device must therefore have been
 * seen in use and connected once before its loss can be told.
 */
#include "gameplay/pause/device_watch.hpp"

#include "shell/game_object.hpp"
#include "shell/input/input.hpp"

namespace quorvash {
namespace {

constexpr Text pad_2_lost{"Player 2's gamepad was disconnected.", "El gamepad del jugador 2 fue desconectado."};
constexpr Text pad_1_lost{"Player 1's gamepad was disconnected.", "El gamepad del jugador 1 fue desconectado."};
constexpr Text keyboard_1_lost{"Player 1's keyboard was disconnected.", "El teclado del jugador 1 fue desconectado."};
constexpr Text mouse_1_lost{"Player 1's mouse was disconnected.", "El ratón del jugador 1 se desconectó."};
constexpr Text keyboard_lost{"The keyboard was disconnected.", "El teclado estaba desconectado."};
constexpr Text mouse_lost{"The mouse was disconnected.", "El ratón estaba desconectado."};

struct Device {
    bool in_use;
    bool connected;
    Text loss;
};

std::vector<Device> devices_of(const GameObject& asker) {
    const Devices& devices = asker.state().devices;
    const Input& input = asker.input();
    // Only Android tells whether a keyboard and a mouse are there.
    const AndroidServices* android = asker.host().android;
    // Without the Android services both count as connected, so neither is ever reported lost.
    const bool keyboard = !android || android->has_keyboard();
    const bool mouse = !android || android->has_mouse();

    if (asker.state().play.coop) {
        // A negative gp_1 means that player 1 has no pad, so either his pad is watched or his
        // keyboard and mouse, never both.
        const bool on_pad = devices.gp_1 >= 0;
        return {{true, input.pad_connected(devices.gp_2), pad_2_lost},
                {on_pad, input.pad_connected(devices.gp_1), pad_1_lost},
                {!on_pad, keyboard, keyboard_1_lost},
                {!on_pad, mouse, mouse_1_lost}};
    }
    const bool on_keys = devices.input_mode == InputMode::keys || devices.input_mode == InputMode::mouse;
    return {{devices.input_mode == InputMode::gamepad, input.pad_connected(devices.latest_gp), pad_1_lost},
            {on_keys, keyboard, keyboard_lost},
            {on_keys, mouse, mouse_lost}};
}

}  // namespace

std::optional<Text> DeviceWatch::look(const GameObject& asker) {
    const std::vector<Device> devices = devices_of(asker);
    // Added entries start as false, so the first look reports nothing.
    was_present.resize(devices.size());
    std::optional<Text> loss;
    for (std::size_t i = 0; const Device& device : devices) {
        if (!loss && was_present[i] && device.in_use && !device.connected) loss = device.loss;
        // Clearing the flag here keeps a loss from being told again, until the device has come
        // back and gone once more.
        was_present[i++] = device.in_use && device.connected;
    }
    return loss;
}

}  // namespace quorvash
