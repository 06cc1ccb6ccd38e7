#include "engine/platform/input_snapshot.hpp"
#include "gameplay/hud/hud.hpp"
#include "gameplay/hud/hud_drawing.hpp"
#include "gameplay/player/player.hpp"
#include "shell/ui/drawing.hpp"

namespace quorvash {
namespace {

enum class Symbol { pause, pick_up };

struct PlaceButton {
    TurretKind kind;
    float left;  ///< From the middle of the screen.
    KeyGlyph key;
    PadControl pad_button;
};

constexpr PlaceButton place_buttons[]{{TurretKind::rifle, -65, KeyGlyph::x, PadControl::face4},
                                      {TurretKind::slowing, 1, KeyGlyph::c, PadControl::face3}};

/// Each button is 64 by 48, and its parts are placed from its top left corner.
class ButtonPainter {
public:
    ButtonPainter(Canvas& canvas, const Hud& hud) : canvas{canvas}, hud{hud} {}

    void pause() {
        const Vec2 corner{middle - 32, hud.overscan().y};
        plate(corner);
        symbol(Symbol::pause, corner + Vec2{32, 24});
    }

    void pick_up(int player) {
        const Vec2 corner{hud.scene().views.size.x * (0.5f + player) - 32, bottom - 98};
        plate(corner);
        symbol(Symbol::pick_up, corner + (prompts ? Vec2{26, 20} : Vec2{32, 26}));
        if (prompts) glyph(player, KeyGlyph::v, PadControl::face1, corner + Vec2{52, 36});
    }

    void place(const PlaceButton& button) {
        const Vec2 corner{middle + button.left, bottom - 48};
        plate(corner);
        for (const Image part : {Image::spr_turret_legs, Image::spr_turret_ak}) {
            canvas.sprite(part, corner + (prompts ? Vec2{26, 22} : Vec2{32, 24}),
                          {.frame = static_cast<int>(button.kind), .scale = 0.8f});
        }
        if (!prompts) return;

        // When the two players hold different things, the button shows both.
        const bool both = coop && !has_pad(0);
        if (both) glyph(0, button.key, button.pad_button, corner + Vec2{15, 36});
        glyph(both ? 1 : 0, button.key, button.pad_button, corner + Vec2{52, 36});
    }

private:
    Canvas& canvas;
    const Hud& hud;
    const Devices& devices = hud.state().devices;
    const bool coop = hud.state().play.coop;
    const bool prompts = coop || devices.input_mode != InputMode::touch;
    const float middle = hud.scene().views.screen_size().x / 2;
    const float bottom = hud.scene().views.size.y - hud.overscan().y;

    bool has_pad(int player) const {
        return coop ? player == 1 || devices.gp_1 >= 0 : devices.input_mode == InputMode::gamepad;
    }

    void plate(Vec2 corner) { canvas.sprite(Image::spr_touch_screen_button, corner, {.scale = 0.5f}); }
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
    for (const auto& [stick, knob] : {std::pair{controls.walking, 1}, {controls.aiming, 2}}) {
        if (hud.state().options.floating_joys && !stick.touched) continue;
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
    if (!hud.turret_to_place()) return;
    for (const PlaceButton& button : place_buttons) painter.place(button);
}

}  // namespace quorvash
