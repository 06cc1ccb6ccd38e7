/*
 * Runs the screen on which two players claim their devices before a co-op game. Each step first
 * frees the places of unplugged pads, then applies claims, then updates Start, so Start is always
 * judged by the claims of the same frame. The claims live in the shared devices state, where the
 * panel and later screens read them.
 */
#include "menus/coop/mp_setup.hpp"

#include "menus/coop/coop_buttons.hpp"
#include "menus/coop/device_panel.hpp"
#include "menus/grid.hpp"
#include "menus/text_styles.hpp"
#include "shell/game.hpp"
#include "shell/ui/btn_back.hpp"

namespace quorvash {
namespace {

constexpr Vec2 panel_offset{-120, 100};
constexpr float readiness_below_panel = 200;

/// Takes the place when it is free, and frees it otherwise.
void toggle_claim(int& place, int device) { place = place == Devices::none ? device : Devices::none; }

}  // namespace

void MpSetup::on_create() {
    ParTitle::on_create();
    menu_title = localised({"Multiplayer Controller Setup", "Configuración de controlador#para multijugador"});
    state().level.score = 0;

    sounds().dialog_stop();
    const SceneId from = state().menu.prev_room;
    // Coming back from either level screen, the player has already been through here, so the line
    // is not said again.
    if (from != SceneId::mission_select && from != SceneId::level_select) sounds().say(voice::co_op);
}

void MpSetup::step() {
    drop_lost_pads();
    follow_claims();
    enable_start();
}

void MpSetup::draw(Canvas& canvas) const {
    ParTitle::draw(canvas);
    const Vec2 corner = Vec2{middle(), overscan().y} + panel_offset;
    draw_device_panel(canvas, *this, corner);
    canvas.text(readiness(), {middle(), corner.y + readiness_below_panel}, centred_text);
}

void MpSetup::drop_lost_pads() {
    for (int* device : {&state().devices.gp_1, &state().devices.gp_2}) {
        // Pad slots are numbered from 0. The test leaves out none and the keyboard, which have no
        // connection to lose.
        if (*device >= 0 && !input().pad_connected(*device)) *device = Devices::none;
    }
}

void MpSetup::follow_claims() {
    Devices& devices = state().devices;
    for (int slot = 0; slot < devices.gamepad_devices; ++slot) {
        // A pad held by one player is skipped for the other, so one pad can never fill both
        // places. Claims take effect at once, and the next slot in the loop already sees them.
        if (slot != devices.gp_2 && input().pad_button_released(slot, {claim_buttons[0]})) {
            toggle_claim(devices.gp_1, slot);
        } else if (slot != devices.gp_1 && input().pad_button_released(slot, {claim_buttons[1]})) {
            toggle_claim(devices.gp_2, slot);
        }
    }
    const bool on_a_pad = devices.gp_1 >= 0;
    // Q does nothing while player 1 is on a pad, so a key press cannot take that place away.
    if (!on_a_pad && input().key_pressed({Key::q})) toggle_claim(devices.gp_1, Devices::keyboard_and_mouse);
}

void MpSetup::enable_start() {
    const Devices& devices = state().devices;
    const bool ready = devices.gp_1 != Devices::none && devices.gp_2 != Devices::none;
    // Dereferenced without a test, so every layout with this screen must also place a BtnMpStart.
    BtnMpStart& start = *scene().first<BtnMpStart>();
    // Start keeps the focus while it waits, unseen, so that a confirm by habit does nothing rather than leave.
    if (ready && start.btn_disabled) start.take_focus();
    start.btn_disabled = !ready;
}

std::string MpSetup::readiness() const {
    const bool first = state().devices.gp_1 != Devices::none;
    const bool second = state().devices.gp_2 != Devices::none;
    if (first && second) return "";
    if (!first && !second) return localised({"Players aren't ready", "Jugadores no están listos"});
    // Names the one still missing: if the first is ready, the text is about player 2.
    return filled_in(localised({"Player %% isn't ready", "Jugador %% no está listo"}), first ? "2" : "1");
}

Layout mp_setup_layout() {
    // The y is 0 because Start and the save button set their own yshift, of two rows and one.
    constexpr Vec2 column{grid_middle, 0};
    Layout layout;
    layout.place<MpSetup>();
    layout.place<BtnMpStart>(column).set_up = as_default;
    layout.place<BtnP2SaveFile>(column);
    layout.place<BtnBack>(column);
    return layout;
}

}  // namespace quorvash
