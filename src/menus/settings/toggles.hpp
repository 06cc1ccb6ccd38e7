#pragma once

#include "menus/settings/option_button.hpp"

namespace quorvash {

/// Whether the touch sticks appear where the thumb lands.
class BtnOpControls final : public OptionButton<> {
public:
    void activate() override;

private:
    std::string label() const override;
};

class BtnOpInvertCamera final : public OptionButton<> {
public:
    void activate() override;

private:
    std::string label() const override;
};

class BtnOpFullscreen final : public OptionButton<> {
public:
    void activate() override;

private:
    std::string label() const override;
};

}  // namespace quorvash
