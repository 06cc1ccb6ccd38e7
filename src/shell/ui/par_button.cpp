/*
 * Runs the buttons of menus and overlays: their place, look, focus and activation. The focus is no
 * separate variable but the one button whose btn_state is not idle, so take_focus idles all the
 * others first. Each step handles keys and pads and then, in the pointer modes, the pointer; both
 * end in activate. end_step then places the button for the current screen size.
 */
#include "shell/ui/par_button.hpp"

#include "shell/input/input.hpp"
#include "shell/screen_shape.hpp"
#include "shell/ui/drawing.hpp"
#include "shell/ui/focus_probe.hpp"

namespace quorvash {
namespace {

constexpr float button_height = 32;
constexpr float drawn_scale = 0.5;
// 7 per cent smaller than at rest, so the button seems to sink.
constexpr float pressed_scale = 0.465;
constexpr float disabled_opacity = 0.25;
constexpr int spring_back_frames = 2;

}  // namespace

void ParButton::on_create() {
    set_sprite(Image::spr_button);
    set_scale(drawn_scale);
    // take_place overwrites the position each step, so the x on the design grid is kept apart;
    // otherwise the shift would add up.
    placed_x = position().x;
}

void ParButton::on_scene_start() {
    Menu& menu = state().menu;
    if (!state().devices.keys_or_pad() || !menu.went_back || !leads_to(menu.prev_room)) return;
    take_focus();
    // Cleared so that no second button that leads to the same scene takes the focus too.
    menu.went_back = false;
}

void ParButton::on_pointer_released() {
    if (btn_disabled) return;
    if (btn_state == ButtonLook::pressed) btn_state = host().android ? ButtonLook::idle : ButtonLook::focused;
    // Leaves the keys and pad mode, in which step skips follow_pointer.
    state().devices.set_input_mode_touch_or_mouse();
}

void ParButton::step() {
    follow_keys_and_pads();
    // The keys may just have activated this button and destroyed it, hence the check for alive.
    if (alive() && !btn_disabled && !state().devices.keys_or_pad()) follow_pointer();
}

void ParButton::end_step() { take_place(); }

void ParButton::draw(Canvas& canvas) const {
    draw_part(canvas, sprite(), btn_state, position());
    draw_face(canvas);
}

void ParButton::select_by_default() {
    is_default = true;
    if (state().devices.keys_or_pad()) btn_state = ButtonLook::focused;
}

void ParButton::take_focus() {
    for (ParButton& button : scene().all<ParButton>()) button.btn_state = ButtonLook::idle;
    btn_state = ButtonLook::focused;
}

bool ParButton::leads_to(SceneId scene) const {
    // A button without a game mode matches by its room alone; with one, the mode tells apart
    // buttons that lead to the same room.
    return my_room == scene && (!my_game_mode || my_game_mode == state().play.game_mode);
}

void ParButton::draw_face(Canvas& canvas) const { draw_label(canvas, my_text); }

TextStyle ParButton::label_style(float size) const {
    return {.font = Font::fnt_text, .align = Align::centre, .anchor = Anchor::middle, .scale = text_scale() * size};
}

void ParButton::draw_label(Canvas& canvas, std::string_view label, Vec2 offset) const {
    canvas.text(label, position() + offset, label_style());
}

void ParButton::draw_part(Canvas& canvas, Image image, ButtonLook look, Vec2 at, float angle) const {
    // A disabled button looks idle, even while it holds the focus that keys move on from.
    if (btn_disabled) look = ButtonLook::idle;
    canvas.sprite(image, at,
                  {.frame = static_cast<int>(look),
                   .scale = look == ButtonLook::pressed ? pressed_scale : drawn_scale,
                   .angle = angle,
                   .colour = white.faded(btn_disabled ? disabled_opacity : 1)});
}

void ParButton::button_draw_check(Canvas& canvas, bool ticked) const {
    canvas.stretched(ticked ? Image::spr_check_ticked : Image::spr_check_empty,
                     Rect::at(position() + Vec2{-59, -11}, {22, 22}));
}

void ParButton::on_spring_back() {
    // The focus may have moved on during the delay, and a button idled by that must stay idle.
    if (btn_state == ButtonLook::pressed) btn_state = ButtonLook::focused;
}

void ParButton::take_place() {
    const Vec2 screen = scene().views.screen_size();
    // In a menu on a screen 800 wide, a placed_x of 100 gives 400 + 100 - 320 = 180. Outside menus
    // each button is centred, whatever its placed_x.
    const float x = screen.x / 2 + (state().menu.is_menu ? placed_x - design_width / 2 : 0);
    // With a yshift of 32, a height of 480 and no overscan, y is 480 - 16 - 32 = 432. Without a
    // yshift y stays as it is.
    move_to({x, yshift ? screen.y - overscan().y - button_height / 2 - *yshift : position().y});
}

void ParButton::follow_keys_and_pads() {
    Navigation& nav = state().menu.gp_nav;
    if (!btn_disabled && nav.pressed_down && btn_state == ButtonLook::focused) {
        btn_state = ButtonLook::pressed;
        // Marks the press as made by key, so that a press by pointer is not sprung back here.
        pressed_by_key = true;
    } else if (!btn_disabled && !nav.pressed_down && btn_state == ButtonLook::pressed && pressed_by_key) {
        spring_back.start(spring_back_frames);
        pressed_by_key = false;
    }
    if (btn_state == ButtonLook::idle) return;

    // The pairs refer to the flags in nav itself, so clearing asked below stops the newly focused
    // button from moving the focus on in the same frame.
    const std::pair<bool&, Towards> moves[]{
        {nav.down, Towards::down}, {nav.up, Towards::up}, {nav.left, Towards::left}, {nav.right, Towards::right}};
    for (const auto& [asked, towards] : moves) {
        if (!asked) continue;
        if (ParButton* next = probe_for_button(*this, towards)) {
            next->take_focus();
            asked = false;
        }
        // A frame that asks for a move does not also activate, even when no button was found.
        return;
    }
    // The press is used up, or a button that this one hands the focus to would be activated as well.
    if (!btn_disabled && std::exchange(nav.press, false)) activate();
}

void ParButton::follow_pointer() {
    const bool settled = state().menu.ok_to_switch_to_mouse;
    if (!shape().contains(input().pointer_position())) {
        // A pressed button keeps its look when the pointer slides off, but a release out there
        // does not activate it.
        if (btn_state == ButtonLook::focused && settled) btn_state = ButtonLook::idle;
        return;
    }
    if (btn_state == ButtonLook::idle) {
        if (!settled) return;
        take_focus();
        // A finger does not hover.
        if (host().android) btn_state = ButtonLook::idle;
    }
    const ButtonState& left = input().pointer().left;
    if (left.held) btn_state = ButtonLook::pressed;
    if (left.released) activate();
}

// The object must be a ParButton, as the cast does not check.
void as_default(Object& button) { static_cast<ParButton&>(button).select_by_default(); }

}  // namespace quorvash
