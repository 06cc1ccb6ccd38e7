#pragma once

#include "shell/scene_ids.hpp"

namespace quorvash {

/// The screen and the buttons of a front-end scene.
Layout menu_layout(SceneId scene);

}  // namespace quorvash
