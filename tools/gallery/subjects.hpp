#pragma once

namespace quorvash {

class Gallery;

// One file for each subject.

/// scenes/: every scene as it opens.
void add_scenes(Gallery& gallery);
/// menus_*/: the front end in both languages, on other machines and with other saves.
void add_menus(Gallery& gallery);
/// props/: every model, from above and from the side.
void add_props(Gallery& gallery);
/// plans/: every level, whole.
void add_plans(Gallery& gallery);
/// tours/: every level as a player sees it, from places all over its walkable ground.
void add_tours(Gallery& gallery);
/// level_views/: a close view of each level, which the studio makes into its picture in the menus.
void add_level_views(Gallery& gallery);
/// world/: every floor, wall and prop, in each weather and through each camera.
void add_world(Gallery& gallery);
/// fight/: every enemy, weapon, effect and item, and the display over them.
void add_fight(Gallery& gallery);
/// action/: the bot in the thick of real levels. The README's pictures come from here.
void add_action(Gallery& gallery);
/// overlay/: the briefing, the pause menu, their pages and the banners.
void add_overlay(Gallery& gallery);
/// results/: the results screen after each way in which a level ends.
void add_results(Gallery& gallery);

}  // namespace quorvash
