#include "gallery/gallery.hpp"
#include "gallery/subjects.hpp"

namespace quorvash {

void add_scenes(Gallery& gallery) {
    constexpr int frames_to_fade_in = 90;
    for (const SceneId scene : all_scenes()) {
        gallery.photograph("scenes/" + scene_name(scene), [&](Driver& driver) {
            enter(driver, scene);
            if (!is_level(scene)) driver.run(frames_to_fade_in);
        });
    }
}

}  // namespace quorvash
