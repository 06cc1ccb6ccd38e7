/*
 * Draws the touch sticks and the buttons for pausing, picking up and placing turrets. The buttons
 * take their places from HudLayout, which the touch handling reads too, so picture and touch area
 * move together. ButtonPainter decides once, when it is built, whether the buttons are plain or
 * carry a glyph, and then picks a key or a pad glyph for each player.
 */
#include "engine/platform/input_snapshot.hpp"
#include "gameplay/hud/hud_drawing.hpp"
#include "gameplay/hud/hud_layout.hpp"
#include "gameplay/player/player.hpp"
#include "shell/ui/drawing.hpp"

namespace quorvash {
namespace {

// The values are frame numbers in spr_touchscreen_glyphs, so their order must match the picture.
enum class Symbol { pause, pick_up };

struct PlaceButton {
    TurretKind kind;
    KeyGlyph key;
    PadControl pad_button;
};

constexpr PlaceButton place_buttons[]{{TurretKind::rifle, KeyGlyph::x, PadControl::face4},
                                      {TurretKind::slowing, KeyGlyph::c, PadControl::face3}};

// From the middle of a button.
constexpr Vec2 right_glyph{20, 12};
constexpr Vec2 left_glyph{-17, 12};

class ButtonPainter {
public:
    ButtonPainter(Canvas& canvas, const Hud& hud) : canvas{canvas}, hud{hud} {}

    void pause() { symbol(Symbol::pause, plate(layout.pause_button())); }

    // In a prompt the picture moves aside for the glyph.
    void pick_up(int player) {
        const Vec2 centre = plate(layout.pick_up_button(player));
        symbol(Symbol::pick_up, centre + (prompts ? Vec2{-6, -4} : Vec2{0, 2}));
        if (prompts) glyph(player, KeyGlyph::v, PadControl::face1, centre + right_glyph);
    }

    void place(const PlaceButton& button) {
        const Vec2 centre = plate(layout.place_button(button.kind));
        for (const Image part : {Image::spr_turret_legs, Image::spr_turret_ak}) {
            canvas.sprite(part, centre + (prompts ? Vec2{-6, -2} : Vec2{}),
                          {.frame = static_cast<int>(button.kind), .scale = 0.8f});
        }
        if (!prompts) return;

        // When the two players hold different things, the button shows both.
        const bool both = layout.coop && !has_pad(0);
        if (both) glyph(0, button.key, button.pad_button, centre + left_glyph);
        glyph(both ? 1 : 0, button.key, button.pad_button, centre + right_glyph);
    }

private:
    Canvas& canvas;
    const Hud& hud;
    const HudLayout layout{hud};
    const Devices& devices = hud.state().devices;
    // This reads layout and devices, so it must stay declared after them.
    const bool prompts = layout.coop || devices.input_mode != InputMode::touch;

    // In co-op player 1 counts as having a pad in every case, and player 0 only when gp_1 is not
    // negative. Alone, the current input mode decides.
    bool has_pad(int player) const {
        return layout.coop ? player == 1 || devices.gp_1 >= 0 : devices.input_mode == InputMode::gamepad;
    }

    /// Returns its middle.
    Vec2 plate(const Rect& area) {
        canvas.stretched(Image::spr_touch_screen_button, area);
        return area.centre();
    }

    void symbol(Symbol shown, Vec2 at) {
        canvas.sprite(Image::spr_touchscreen_glyphs, at, {.frame = static_cast<int>(shown)});
    }

    void glyph(int player, KeyGlyph key, PadControl pad_button, Vec2 at) {
        const bool pad = has_pad(player);
        canvas.sprite(pad ? devices.gp_sprites[player] : Image::spr_kb_buttons, at,
                      {.frame = pad ? static_cast<int>(pad_button) : static_cast<int>(key), .scale = 1.f / 3});
    }
};

}  // namespace

void draw_touch_sticks(Canvas& canvas, const Hud& hud) {
    constexpr float longest_throw = 53;
    if (hud.state().devices.input_mode != InputMode::touch) return;
    const TouchControls& controls = hud.player(0)->touch_controls;
    // The number beside each stick is its knob's frame; the base is drawn with the default frame.
    for (const auto& [stick, knob] : {std::pair{controls.walking, 1}, {controls.aiming, 2}}) {
        if (hud.state().options.floating_joys && !stick.touched) continue;
        // The knob stops at the longest throw: a deflection of 80 is drawn at 53. The stick's own
        // value is unchanged.
        const Vec2 thrown = along(stick.direction, std::min(stick.deflection, longest_throw));
        canvas.sprite(Image::spr_touch_controls, stick.centre, {.scale = 0.5f});
        canvas.sprite(Image::spr_touch_controls, stick.centre + thrown, {.frame = knob, .scale = 0.5f});
    }
}

void draw_buttons(Canvas& canvas, const Hud& hud) {
    ButtonPainter painter{canvas, hud};
    if (hud.state().devices.input_mode == InputMode::touch) painter.pause();
    for (const int player : {0, 1}) {
        if (hud.turret_underfoot[player]) painter.pick_up(player);
    }
    // Placing buttons appear only while more turrets are unlocked than stand in the scene.
    if (!hud.turret_to_place()) return;
    for (const PlaceButton& button : place_buttons) painter.place(button);
}

}  // namespace quorvash
