/*
 * Builds a slot's labels, falling back on its number when the name is empty: unnamed slot 2
 * becomes "2" and, in English, "File 2".
 */
#include "menus/slots/slot_names.hpp"

#include "shell/text/text.hpp"

namespace quorvash {

std::string slot_file_label(int slot, const std::string& name, Language language) {
    return name.empty() ? Text{"File ", "Archivo "}.in(language) + std::to_string(slot) : name;
}

void name_slot_in_play(State& state, const std::string& name) {
    Slots& slots = state.slots;
    slots.user_name = name.empty() ? std::to_string(slots.user) : name;
    slots.user_name_file = slot_file_label(slots.user, name, state.language);
}

}  // namespace quorvash
