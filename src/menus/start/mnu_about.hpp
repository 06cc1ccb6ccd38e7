#pragma once

#include "shell/ui/par_title.hpp"

namespace quorvash {

/// The credits and the version.
class MnuAbout final : public ParTitle {
public:
    void on_create() override;
    void draw(Canvas& canvas) const override;
};

}  // namespace quorvash
