#pragma once

#include "shell/ui/par_title.hpp"

namespace quorvash {

/// The hub. Entering it reads the slot's records anew and ends any co-op or Survival set-up.
class MnuMain final : public ParTitle {
public:
    void on_create() override;
};

Layout main_menu_layout();

}  // namespace quorvash
