/*
 * Holds wording in both languages: the goal of each mode, the names of maps and missions, and the
 * lists of controls for each way of playing. The functions choose by mode or number, while the
 * lists are plain constants. In the lists a "#" ends a row, so labels and controls must keep the
 * same row order in each language.
 */
#include "shell/text/shared_texts.hpp"

namespace quorvash {

Text get_objective_string(const LevelKind& level) {
    if (level.game_mode == GameMode::missions) {
        return {"Kill all the zombies and zombie cocoons to finish the mission.",
                "Mata a todos los zombis y capullos de zombis para completar la misión."};
    }
    // The 400 is written into the text, here and in the last return, in both languages; a change
    // of the goal has to be made in each.
    if (level.game_mode == GameMode::defence) {
        return {
            "Protect your supply crate from zombies.#To finish kill 400 zombies and clear out any that remain.",
            "Protege tu caja de suministros de los zombis.#Para acabar mata a 400 zombis y acaba con los que queden."};
    }
    // Survival is looked at only after missions and defence, so the flag has no effect on the text
    // of those two.
    if (level.survival_mode) {
        return {"Zombies spawn from portals with no end.#", "Los zombis se generan desde los portales sin fin.#"};
    }
    return {"Zombies spawn from portals.#To finish kill 400 zombies and clear out any that remain.",
            "Los zombis se generan desde los portales.#Para acabar mata a 400 zombis y acaba con los que queden."};
}

std::string get_map_string(int map, Language language) {
    constexpr Text names[map_count]{{"Facility", "Complejo"}, {"Snow", "Nieve"},      {"Jungle", "Jungla"},
                                    {"Office", "Oficina"},    {"Desert", "Desierto"}, {"Farm", "Granja"},
                                    {"Labs", "Laboratorios"}, {"Beach", "Playa"}};
    // This must come before the lookup: 0 would give the index -1, outside the table.
    if (map < 1 || map > mission_count) return {};
    // Missions past the eighth go through the names again with a 2 added: 9 gives index 0 and
    // "Facility 2", 16 gives index 7 and "Beach 2".
    return names[(map - 1) % map_count].in(language) + (map > map_count ? " 2" : "");
}

// The pause keys run over several lines, which works only because Pause is the last row; higher up
// they would push the rows below out of line with their labels.
const ControlsList keyboard_mouse_controls{
    {"Keyboard+Mouse Controls", "Controles de teclado+ratón"},
    {"Shoot:#Place Shooting Turret:#Place Slowing Turret:#Pick Up Turret:#Weapon Select:#Walk:#Pause:",
     "Disparar:#Colocar torreta 1:#Colocar torreta 2:#Recoger torreta:#Seleccionar arma:#Caminar:#Pausa:"},
    {"Left Click#X#C#V or F#1-5, Q/E, or B/N#WASD or Arrows#Escape, Backspace,#Pause/Break,#Menu, M, or P",
     "Clic izquierdo#X#C#V o F#1-5, Q/E o B/N#WASD o flechas#Escape, Retroceso,#Pausa, Menú, M o P"},
};

const ControlsList gamepad_controls{
    {"Gamepad Controls", "Controles de controlador"},
    {"Shoot:#Place Shooting Turret:#Place Slowing Turret:#Pick Up Turret:#Cycle Weapons:#Walk:#Aim:#Pause:",
     "Disparar:#Colocar torreta 1:#Colocar torreta 2:#Recoger torreta:#Cambliar armas:#Caminar:#Apuntar:#Pausa:"},
    {"L2 or R2#Y#X#A#Arrows or L/R#Left Joystick#Right Joystick#Start or Select",
     "L2 o R2#Y#X#A#Flechas o L/R#Joystick izquierdo#Joystick derecho#Inicio o Selección"},
};

// The long columns are two literals that the language joins, so the "#" at the end of the first is
// what parts weapon icons from the left joystick.
const ControlsList touchscreen_controls{
    {"Touchscreen Controls", "Controles de pantalla táctil"},
    {"Shoot/Aim:#Place Shooting Turret:#Place Slowing Turret:#Pick Up Turret:#Weapon Select:#Walk:#Pause:",
     "Disparar/Apuntar:#Colocar torreta 1:#Colocar torreta 2:#Recoger torreta:#Seleccionar arma:#Caminar:#Pausa:"},
    {"Right Floating Joystick#Shooting Turret Button#Slowing Turret Button#Pick Up Button#Weapon Icons#"
     "Left Floating Joystick#Pause Button",
     "Joystick táctil derecho#Botón para torreta 1#Botón para torreta 2#Botón para levantar#Iconos de armas#"
     "Joystick táctil izquierdo#Botón para pausa"},
};

}  // namespace quorvash
