#pragma once

namespace quorvash {

class Gallery;

// One file for each subject.

/// scenes/: every scene as it opens.
void add_scenes(Gallery& gallery);
/// props/: every model, from above and from the side.
void add_props(Gallery& gallery);
/// plans/: every level, whole.
void add_plans(Gallery& gallery);
/// tours/: every level as a player sees it, from places all over its walkable ground.
void add_tours(Gallery& gallery);
/// world/: every floor, wall and prop, in each weather and through each camera.
void add_world(Gallery& gallery);

}  // namespace quorvash
