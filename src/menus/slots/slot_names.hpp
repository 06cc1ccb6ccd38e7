#pragma once

#include "shell/state.hpp"

namespace quorvash {

/// A slot as the co-op labels call it: by its name, or else by its number.
std::string slot_file_label(int slot, const std::string& name, Language language);

/// Sets the labels of player 1's slot. An empty name is none.
void name_slot_in_play(State& state, const std::string& name);

}  // namespace quorvash
