#pragma once

#include "shell/ui/par_title.hpp"

namespace quorvash {

/// Lists the awards. One that is not yet earned has a black icon.
class MnuAwards final : public ParTitle {
public:
    void on_create() override;
    void draw(Canvas& canvas) const override;
};

}  // namespace quorvash
