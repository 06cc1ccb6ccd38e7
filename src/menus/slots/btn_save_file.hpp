#pragma once

#include "shell/ui/par_button.hpp"

namespace quorvash {

/// One save slot: it is picked on one screen and deleted on the other.
class BtnSaveFile final : public ParButton {
public:
    explicit BtnSaveFile(int number) : number{number} {}

    void on_create() override;
    void activate() override;

private:
    int number;
    bool save_exists = false;
    std::string my_name;

    bool leads_to(SceneId scene) const override;
    bool deleting() const { return scene().id() == SceneId::delete_save_files; }
    void pick();
};

}  // namespace quorvash
