#pragma once

#include "shell/ui/par_button.hpp"

namespace quorvash {

/// Chooses its language, in which the splash then plays again.
class BtnFirstLanguage final : public ParButton {
public:
    explicit BtnFirstLanguage(Language language);

    void activate() override;

private:
    Language language;
};

/// The title's switch to the other language.
class BtnLanguage final : public ParButton {
public:
    void on_create() override;
    void activate() override;

private:
    void draw_face(Canvas& canvas) const override;
};

}  // namespace quorvash
