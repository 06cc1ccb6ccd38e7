#pragma once

#include "shell/ui/par_title.hpp"

namespace quorvash {

/// Asks for a language at the very first start.
class MnuLanguage final : public ParTitle {
public:
    void on_create() override;
    void end_step() override;
};

Layout language_layout();

}  // namespace quorvash
