/*
 * Photographs every scene as it opens, and the intro once more in ultra HD; scenes that are not
 * levels first run 90 frames to fade in.
 */
#include "gallery/gallery.hpp"
#include "gallery/subjects.hpp"

namespace quorvash {

void add_scenes(Gallery& gallery) {
    constexpr int frames_to_fade_in = 90;
    const auto pose = [](SceneId scene) {
        // Copies the scene, because the returned pose is called after this function has ended.
        return [scene](Driver& driver) {
            enter(driver, scene);
            if (!is_level(scene)) driver.run(frames_to_fade_in);
        };
    };
    for (const SceneId scene : all_scenes()) gallery.photograph("scenes/" + scene_name(scene), pose(scene));
    gallery.photograph("scenes_2160p/intro_scene", pose(SceneId::intro_scene), {ultra_hd});
}

}  // namespace quorvash
