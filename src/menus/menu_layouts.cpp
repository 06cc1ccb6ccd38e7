#include "menus/menu_layouts.hpp"

#include "shell/screen_shape.hpp"
#include "shell/ui/btn_back.hpp"
#include "shell/ui/par_title.hpp"

namespace quorvash {

Layout menu_layout(SceneId) {
    Layout layout;
    layout.place<ParTitle>();
    layout.place<BtnBack>({design_width / 2, 0}).set_up = as_default;
    return layout;
}

}  // namespace quorvash
