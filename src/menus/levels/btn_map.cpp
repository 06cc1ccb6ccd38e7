/*
 * Shows one mission or map as a button with its picture, name and records, and starts it when
 * pressed. Whether it is locked is worked out once, on creation, from the records for playing
 * alone or in co-op. Pressing it writes the level and its weather to the shared play state, from
 * which the scene to open is then chosen.
 */
#include "menus/levels/btn_map.hpp"

#include "engine/graphics/transform.hpp"
#include "menus/completion.hpp"
#include "shell/text/shared_texts.hpp"
#include "shell/ui/drawing.hpp"

namespace quorvash {
namespace {

/// Missions open in groups, each once all those before it are complete.
constexpr int missions_a_group = 4;
/// Its Spanish name is too long for a button.
constexpr int labs_map = 7;

// The face is laid out from the middle of the level's picture.
constexpr Vec2 face_origin{-48, 0};
// These places are relative to face_origin and shrink with the face while it is pressed.
constexpr Vec2 caption_place{18, -7};
constexpr Vec2 first_badge{22, 8};
constexpr Vec2 score_place{31, 9};
constexpr float badge_spacing = 13.6;
constexpr float record_scale = 0.4;
constexpr float pressed_size = 0.9;

void draw_mark(Canvas& canvas, int badge, bool earned) {
    // Badge number, sheet frame and position go together: badge 0 is at x 22, badge 2 at 22 + 2 *
    // 13.6 = 49.2. An unearned one is tinted black rather than left out.
    canvas.sprite(Image::spr_badges, first_badge + Vec2{badge * badge_spacing, 0},
                  {.frame = badge, .scale = record_scale, .colour = earned ? white : black});
}

}  // namespace

void BtnMap::on_create() {
    ParButton::on_create();
    // The remainder also catches the second variant: with eight maps, missions 7 and 15 both keep
    // the English name.
    my_text = get_map_string(my_map, my_map % map_count == labs_map ? Language::english : state().language);

    // The whole-number division rounds down to the group's start: missions 1 to 4 need 0, and 5 to
    // 8 need 4.
    const int needed = (my_map - 1) / missions_a_group * missions_a_group;
    const Play& play = state().play;
    // Only an unbroken run of completed missions counts, so a gap keeps later groups shut. Maps
    // outside the missions are not locked.
    btn_disabled = play.in_missions() && state().records.of(play.coop).count_missions_in_a_row() < needed;
}

void BtnMap::activate() {
    Play& play = state().play;
    play.map = my_map;
    // Missions fix their own weather. On a map with none selected, play.weather stays as it is.
    play.weather = play.in_missions() ? mission_weather(my_map) : play.weather_selected.value_or(play.weather);
    go_to(level_scene(play));
}

void BtnMap::draw_face(Canvas& canvas) const {
    if (btn_disabled) {
        canvas.text("?", position(), {.font = Font::fnt_header, .align = Align::centre, .anchor = Anchor::middle});
        return;
    }
    const bool pressed = btn_state == ButtonLook::pressed;
    const float size = pressed ? pressed_size : 1;
    // Has to stay in scope until the records are drawn, as they use the same coordinates.
    const auto on_face = canvas.with({.transform = placed_at({position() + face_origin, 0}, 0, {size, size, 1})});
    canvas.text(my_text, caption_place, {.font = Font::fnt_text, .anchor = Anchor::middle});
    canvas.sprite(levels_sprite(state().play.game_mode, false), {pressed ? 2 : 0, 0},
                  {.frame = my_map - 1, .scale = 0.5});
    draw_records(canvas);
}

void BtnMap::draw_records(Canvas& canvas) const {
    const Play& play = state().play;
    if (play.in_missions()) {
        const auto earned = mission_badges(state().records, my_map, play.coop);
        for (int badge = 0; badge < badge_count; ++badge) draw_mark(canvas, badge, earned[badge]);
        return;
    }
    // Outside the missions a map has just the first mark, for completion, and its score.
    const MapRecord& record = state().records.of(play.coop).map(play.game_mode, my_map);
    draw_mark(canvas, 0, record.complete);
    canvas.text(std::to_string(record.score), score_place,
                {.font = Font::fnt_text, .anchor = Anchor::middle, .scale = record_scale});
}

}  // namespace quorvash
