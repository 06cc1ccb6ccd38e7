#pragma once

#include "shell/ui/par_title.hpp"

namespace quorvash {

/// The screen on which a slot is picked, and the one on which a slot is deleted.
class MnuSaveFiles final : public ParTitle {
public:
    void on_create() override;
    void on_scene_start() override;
    void draw(Canvas& canvas) const override;

private:
    std::string hint;
};

Layout save_files_layout(SceneId scene);

}  // namespace quorvash
