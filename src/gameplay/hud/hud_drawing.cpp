/*
 * Paints the display for one frame from the state of the level, the players and the Hud, and
 * changes none of them. draw_hud builds a HudPainter, which copies the layout's measures, and
 * calls its parts from back to front, so their order decides what covers what. Co-op gets a seam
 * and shared, centred counters; a single player gets the minimap, touch sticks and health pack
 * count instead. shows_crosshair also tells the Hud whether to hold the pointer in the first view.
 */
#include "gameplay/hud/hud_drawing.hpp"

#include <fmt/core.h>

#include "engine/platform/platform.hpp"
#include "gameplay/hud/hud_layout.hpp"
#include "gameplay/items/health_pack.hpp"
#include "gameplay/player/player.hpp"
#include "shell/input/input.hpp"
#include "shell/ui/drawing.hpp"

namespace quorvash {
namespace {

constexpr Text str_one_shot_kills{"One Shot Kills!", "¡Muertes de uno disparo!"};
// Labels that end in a space have a number joined straight onto them, so the space must stay in
// both languages.
constexpr Text str_health_packs{"Health Packs Left: ", "Paquetes de salud pestantes: "};
constexpr Text str_kills{"Kills: ", "Muertes de zombis: "};
constexpr Text str_all_turrets{"All Turrets Unlocked:", "Todas torretas desbloqueadas:"};
constexpr Text str_turret_bars{"Unlock Turret Bars:", "Barras desbloquear torretas:"};
constexpr Text str_extreme_penetration{"Extreme Penetration!", "¡Penetracion extrema!"};
constexpr Text str_health{"Health:", "Salud:"};
constexpr Text str_intermission{"Intermission Remaining: ", "Intermedio restante: "};
constexpr Text str_supplies_under_attack{"Supplies Under Attack!", "¡Suministros bajo ataque!"};
constexpr Text str_find_health{"Find a Health Pack", "Encuentra un paquete de salud"};
constexpr Text str_find_weapon{"Find a Weapon", "Encuentra un arma"};

constexpr BarColours health_colours{.back = {68, 68, 68}, .empty = {242, 0, 0}, .full = {3, 184, 26}};
constexpr Colour charging_bar{118, 65, 39};
constexpr Colour charged_bar{164, 77, 35};
constexpr Colour finished_bar{133, 0, 0};

constexpr Vec2 bar_size = HudLayout::bar_size;
// Below the top margin.
constexpr float health_y = 5;
constexpr float health_bar_y = 10;
constexpr float kills_y = 22;
constexpr float health_packs_y = 39;

constexpr float crosshair_size = 38.4;
constexpr float first_message_y = 280;

class HudPainter {
public:
    HudPainter(Canvas& canvas, const Hud& hud) : canvas{canvas}, hud{hud} {}

    // View 1 starts one view width to the right of view 0. The rectangle is grown by 1 so that no
    // uncovered line is left at its edges.
    void cover_view(int index, Image image, Colour colour = white) {
        canvas.stretched(image, Rect::at({view.x * index, 0}, view).grown(1), colour);
    }

    /// Two views of the same ground would otherwise run into each other.
    void seam() { canvas.rectangle({view.x - 1, 0, view.x + 1, view.y}, black); }

    void weapons() {
        for (const WeaponKind& kind : weapon_kinds) {
            const Vec2 row = layout.weapon_row(kind.weapon);
            // Player 0's arsenal stands for both here, since a gun pickup gives its weapon to
            // every player. The bar goes first so that the icons lie on top of it.
            if (hud.player(0)->arsenal.owns(kind.weapon)) draw_turret_bar(kind.weapon, row);
            for (const Player& player : hud.scene().all<Player>()) {
                // Player 0's icon is at the bar's left end and player 1's is 100 further on, at
                // its right end. Frame 1 marks the weapon in hand, and a weapon not yet owned is
                // half faded.
                canvas.sprite(kind.icon, row + Vec2{bar_size.x * player.index(), 0},
                              {.frame = player.arsenal.current() == kind.weapon,
                               .scale = kind.icon_scale,
                               .angle = 45,
                               .colour = white.faded(player.arsenal.owns(kind.weapon) ? 1 : 0.5)});
            }
        }
        write(hud.localised(hud.turret == Hud::most_turrets ? str_all_turrets : str_turret_bars),
              layout.bar_block() + Vec2{coop ? bar_size.x / 2 : bar_size.x, 0}, coop ? Align::centre : Align::right);
    }

    void health_and_counters() {
        const std::string label = hud.localised(str_health);
        // write draws at half scale, so the measured width is halved as well; a change to one
        // needs the other.
        const float label_width = hud.text_width(Font::fnt_text, label) / 2;
        for (const Player& player : hud.scene().all<Player>()) {
            const float left = coop ? layout.middle_of_view(player.index()) - 49 : margin.x;
            write(label, {left, margin.y + health_y}, Align::left);
            draw_bar_outlined(canvas,
                              Rect::at({left + label_width + (coop ? 4 : 3), margin.y + health_bar_y}, bar_size),
                              player.shown_health(), health_colours);
        }

        // A mission adds the number of enemies at its start, as in 12/40. In co-op one line serves
        // both players, centred on the seam.
        std::string score = hud.localised(str_kills) + std::to_string(level.score);
        if (hud.state().play.in_missions()) score += fmt::format("/{}", hud.enemy_count());
        write(score, {coop ? view.x : margin.x, margin.y + kills_y}, coop ? Align::centre : Align::left);
        if (coop) return;
        write(hud.localised(str_health_packs) + std::to_string(level.health_packs), margin + Vec2{0, health_packs_y},
              Align::left);
    }

    void messages() {
        // The pen moves down only when a line is written, so absent messages leave no gaps. With
        // the supplies warning at 280 the next line is at 308, and the one after it at 328.
        Vec2 pen{layout.middle, first_message_y};
        const auto line = [&](const std::string& text, float height = 20, float scale = 1) {
            write(text, pen, Align::centre, scale);
            pen.y += height;
        };
        if (level.supplies_under_attack) line(hud.localised(str_supplies_under_attack), 28, hud.message_scale());
        if (const auto text = hint()) line(hud.localised(*text));
        if (const int frames = hud.intermission_frames_left(); frames > 0) {
            // Seconds are rounded up, so the last frame still reads 1 and the count never shows 0.
            // At 60 frames a second, 61 frames would read 2.
            line(hud.localised(str_intermission) +
                 std::to_string((frames + frames_per_second - 1) / frames_per_second));
        }
        if (level.penetration) line(hud.localised(str_extreme_penetration));
        if (level.one_shot) line(hud.localised(str_one_shot_kills));
    }

    void wounds() {
        // Each player's wounds tint that player's own view, and both tints can lie there at once.
        for (const Player& player : hud.scene().all<Player>()) {
            if (player.bleeding()) cover_view(player.index(), Image::spr_damage_tint);
            if (player.health() <= Hud::low_health)
                cover_view(player.index(), Image::spr_low_health, white.faded(0.45));
        }
    }

    void crosshair() {
        const Vec2 pointer = hud.input().pointer_position();
        // In co-op the picture stops at the seam even where the pointer itself has gone beyond it.
        canvas.stretched(
            Image::spr_cross_hair,
            Rect::around({coop ? std::min(pointer.x, view.x) : pointer.x, pointer.y}, Vec2{crosshair_size}));
    }

private:
    Canvas& canvas;
    const Hud& hud;
    // The members below are initialised in the order they are declared: layout needs hud, and
    // coop, view and margin need layout.
    const Level& level = hud.state().level;
    const HudLayout layout{hud};
    const bool coop = layout.coop;
    const Vec2 view = layout.view;
    const Vec2 margin = layout.margin;

    void write(std::string_view text, Vec2 at, Align align, float scale = 1) {
        draw_text_outlined(canvas, text, at,
                           {.font = Font::fnt_text, .colour = red, .align = align, .scale = 0.5f * scale});
    }

    void draw_turret_bar(Weapon weapon, Vec2 row) {
        const bool finished = hud.turret == Hud::most_turrets;
        // With all turrets unlocked the stored charges no longer count, and each bar is drawn full
        // in its own colour. Until then the colour changes when the charge reaches 100.
        const Colour colour = finished ? finished_bar : hud.bar(weapon) < Hud::full_bar ? charging_bar : charged_bar;
        // The row gives the bar's middle height, so the rectangle starts 5 above it. Both fill
        // colours are the same, unlike those of the health bar.
        draw_bar_outlined(canvas, Rect::at(row - Vec2{0, bar_size.y / 2}, bar_size),
                          finished ? Hud::full_bar : hud.bar(weapon), {black, colour, colour});
    }

    std::optional<Text> hint() const {
        const SceneId scene = hud.scene().id();
        // The highest health is tested, so the hint waits until no one is above the limit, and it
        // needs a pack in the scene to point to.
        if (scene == SceneId::mission_jungle && std::ranges::max(level.health) <= Hud::low_health &&
            hud.scene().any<HealthPack>()) {
            return str_find_health;
        }
        const bool starts_unarmed = scene == SceneId::mission_labs || scene == SceneId::mission_desert_2;
        if (starts_unarmed && hud.player(0)->arsenal.current() == Weapon::none) return str_find_weapon;
        return std::nullopt;
    }
};

}  // namespace

void draw_hud(Canvas& canvas, const Hud& hud) {
    HudPainter painter{canvas, hud};
    const Play& play = hud.state().play;
    // The night overlay comes first, so that it darkens the ground and not the display.
    if (hud.host().os == Os::old_macos && play.weather == Weather::night) {
        for (int view = 0; view < play.player_count(); ++view) painter.cover_view(view, Image::spr_night_overlay);
    }
    if (play.coop) {
        painter.seam();
    } else {
        draw_minimap(canvas, hud);
    }
    painter.weapons();
    painter.health_and_counters();
    painter.messages();
    if (!play.coop) draw_touch_sticks(canvas, hud);
    // The tints go over the counters and messages but under the buttons, which keep their full
    // colours.
    painter.wounds();
    draw_buttons(canvas, hud);
    if (shows_crosshair(hud)) painter.crosshair();
}

bool shows_crosshair(const Hud& hud) {
    const Devices& devices = hud.state().devices;
    const bool mouse_in_use = devices.input_mode == InputMode::mouse || devices.input_mode == InputMode::keys;
    // In co-op the crosshair belongs to player 0, who aims with the mouse when gp_1 is negative,
    // whatever the input mode says.
    return !hud.host().android && (mouse_in_use || (hud.state().play.coop && devices.gp_1 < 0));
}

}  // namespace quorvash
