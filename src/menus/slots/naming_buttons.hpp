#pragma once

#include "shell/ui/par_button.hpp"

namespace quorvash {

/// The moves that leave the keyboard from a key, and the button that they lead to: Finish, or else Back.
struct KeyExits {
    bool up = false;
    bool down = false;
    bool to_finish = false;
};

/// One key of the naming keyboard.
class BtnLetter final : public ParButton {
public:
    static constexpr char32_t backspace = U'\b';

    BtnLetter(char32_t my_letter, KeyExits exits) : my_letter{my_letter}, exits{exits} {}

    void on_create() override;
    void step() override;
    void activate() override;

private:
    char32_t my_letter;
    KeyExits exits;

    ParButton& way_out() const;
};

/// Finish.
class BtnSaveName final : public ParButton {
public:
    void on_create() override;
    void activate() override;
};

}  // namespace quorvash
