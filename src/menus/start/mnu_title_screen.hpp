/*
 * Declares the title screen, which draws a logo, and its layout.
 */
#pragma once

#include "shell/ui/par_title.hpp"

namespace quorvash {

class MnuTitleScreen final : public ParTitle {
public:
    void draw(Canvas& canvas) const override;
};

Layout title_layout();

}  // namespace quorvash
