/*
 * Takes pictures of fights that a bot has really played. Each shot starts a level in its weather
 * and lets the autopilot play until the score is high enough, then goes on frame by frame until
 * the view is worth keeping. The gallery takes its snapshot wherever that play stops.
 */
#include "autoplay/bot/autopilot.hpp"
#include "driver/front_end.hpp"
#include "gallery/gallery.hpp"
#include "gallery/subjects.hpp"

namespace quorvash {
namespace {

struct Shot {
    SceneId level;
    Weather weather;
    int kills;
    bool coop = false;
};

constexpr Shot shots[]{
    {SceneId::mission_facility, Weather::night, 3},   {SceneId::mission_beach, Weather::midday, 8},
    {SceneId::mission_office_2, Weather::midday, 15}, {SceneId::onslaught_snow, Weather::midday, 110},
    {SceneId::onslaught_jungle, Weather::fog, 110},   {SceneId::defence_farm, Weather::midday, 110, true},
};

/// Player 1 is firing, unhurt, at a crowd.
bool worth_a_picture(Arena& arena, int crowd) {
    constexpr float in_view = 170;
    const Player& player = arena.player();
    // A muzzle flash must be showing in this very frame.
    return player.arsenal.gun_flash != GunFlash::none && !player.bleeding() &&
           std::ranges::distance(arena.scene().within<ParEnemy>(player, in_view)) >= crowd;
}

void play_up_to(const Shot& shot, Arena& arena) {
    constexpr int largest_crowd = 5;
    constexpr int patience = 20 * frames_per_second;
    open_menu(arena, SceneId::about, Language::english, shot.coop);
    // Both are set before the jump, so the level starts with this weather.
    arena.state().play.weather_selected = arena.state().play.weather = shot.weather;
    leave_briefing(arena.jump_to(shot.level));

    Autopilot pilot{arena, Autopilot::Aid::topped_up};
    const Level& level = arena.state().level;
    while (level.score < shot.kills && !level.over()) pilot.play_frame();
    // The longer the wait, the smaller the crowd that will do.
    for (int frame = 0; frame < largest_crowd * patience && !level.over(); ++frame) {
        // Five enemies are asked for during the first 20 seconds of play, four during the next 20,
        // and one during the last. After 100 seconds, or when the level is over, the picture is
        // taken as things stand.
        if (worth_a_picture(arena, largest_crowd - frame / patience)) return;
        pilot.play_frame();
    }
}

}  // namespace

void add_action(Gallery& gallery) {
    for (const Shot& shot : shots) {
        gallery.photograph("action/" + scene_name(shot.level), [&](Arena& arena) { play_up_to(shot, arena); });
    }
}

}  // namespace quorvash
