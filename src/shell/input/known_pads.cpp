/*
 * Supplies the places where particular pads depart from the standard layout, chosen by host system
 * and by how the pad describes itself. Windows and macOS each have a table whose rows are matched
 * on button count, axis count and text; the two Android functions build a list from the text and,
 * for mapped pads, one flag. PadRemap::Slot first fills its codes from standard_code and then lays
 * these changes over them, so a control that is not mentioned keeps its standard code. A change to
 * no_control takes the control away.
 */
#include "shell/input/known_pads.hpp"

namespace quorvash {

using enum PadControl;

// clang-format off
std::span<const KnownPad> windows_pads() {
    // Built on the first call and kept until the program ends, so the returned span and a row
    // found in it stay valid. A row lists only what differs: a "Sony DualShock 4" with 20 buttons
    // and 6 axes gets select on 19 and standard codes for the rest, while the same name with other
    // counts matches nothing here and stays wholly standard. The trailing blanks in some names are
    // part of the match and must not be trimmed.
    static const KnownPad pads[]{
        {10, 5, "USB Gamepad ",
         {{face1, 1}, {face2, 2}, {face3, 0}, {face4, 3}, {axis_lv, 4}, {axis_rh, 5}, {axis_rv, 6}}},
        {16, 4, "Mayflash Wiimote PC Adapter",
         {{select, 5}, {dpad_left, 15}, {dpad_right, 13}, {dpad_up, 12}, {dpad_down, 14}, {shoulder_r, no_control}}},
        {20, 6, "GameCube Controller Adapter",
         {{face1, 1}, {face2, 2}, {face3, 0}, {face4, 3}, {dpad_left, 15}, {dpad_right, 13}, {dpad_up, 12},
          {dpad_down, 14}, {shoulder_l, 6}, {trigger_l, 4}, {shoulder_r, 7}, {trigger_r, 5}}},
        {20, 4, "Dual Box WII",
         {{face1, 1}, {face2, 2}, {face3, 0}, {face4, 3}, {dpad_left, 15}, {dpad_right, 13}, {dpad_up, 12},
          {dpad_down, 14}, {shoulder_l, 6}, {trigger_l, 4}, {shoulder_r, 7}, {trigger_r, 5}}},
        {16, 4, "Gemini Industries Inc. ",
         {{face1, 2}, {face2, 3}, {face3, 0}, {face4, 1}, {dpad_left, 15}, {dpad_right, 13}, {dpad_up, 12},
          {dpad_down, 14}, {start, 11}, {select, 10}, {axis_rh, 3}, {axis_rv, 2}}},
        {13, 4, "PS3 Controller",
         {{face1, 11}, {face2, 10}, {face3, 9}, {face4, 8}, {start, 7}, {select, 6}, {shoulder_l, 12}, {trigger_l, 14},
          {shoulder_r, 13}, {trigger_r, 15}, {stick_l, 4}, {stick_r, 5}}},
        {17, 5, "NGS Phantom",
         {{face1, 0}, {face2, 3}, {face3, 1}, {face4, 2}, {select, 16}, {shoulder_l, 6}, {trigger_l, 4},
          {shoulder_r, 7}, {trigger_r, 5}}},
        {17, 4, "Mayflash WiiU Pro Game Controller Adapter (DInput)",
         {{face1, 1}, {face2, 0}, {face3, 3}, {face4, 2}, {select, 16}}},
        {17, 4, "GamePad Pro USB", {{select, 16}}},
        {17, 4, "PS1 USB", {{select, 16}}},
        {17, 4, "Piranha xtreme", {{select, 16}, {shoulder_l, 6}, {trigger_l, 4}, {shoulder_r, 7}, {trigger_r, 5}}},
        {17, 5, "PS2 USB", {{select, 16}}},
        {20, 6, "Sony DualShock 4", {{select, 19}}},
        {18, 4, "Core (Plus) Wired Controller",
         {{face1, 2}, {face2, 1}, {face3, 3}, {face4, 0}, {dpad_left, 17}, {dpad_right, 15}, {dpad_up, 14},
          {dpad_down, 16}}},
        {19, 6, "Wireless Controller",
         {{face1, 1}, {face2, 2}, {face3, 0}, {face4, 3}, {dpad_down, 17}, {dpad_up, 15}, {dpad_left, 18},
          {dpad_right, 16}, {axis_rv, 5}}},
        {22, 8, "NVIDIA Controller v01.04",
         {{face1, 11}, {face2, 10}, {face3, 9}, {face4, 8}, {start, 3}, {select, 13}, {shoulder_l, no_control},
          {trigger_l, 7}, {shoulder_r, no_control}, {trigger_r, 6}, {stick_l, 5}, {stick_r, 4}, {dpad_left, 21},
          {dpad_right, 19}, {dpad_up, 18}, {dpad_down, 20}, {axis_rh, 3}, {axis_rv, 6}}},
        {17, 6, "OUYA Controller", {{start, 4}, {select, no_control}, {shoulder_l, no_control}, {shoulder_r, 5}}},
    };
    return pads;
}

// The same adapter can report itself differently here than on Windows, so rows cannot be shared:
// "Dual Box WII" has 20 buttons and 4 axes there, but 17 and 7 here, where its four stick axes are
// moved as well.
std::span<const KnownPad> macos_pads() {
    // The counts also tell apart pads with one name: "USB Gamepad " has face1 on 1 with 11 buttons
    // and 6 axes, but on 2 with 13 and 7. A second list in a row is applied after the first, once
    // apply_known has seen all its axes leave -1. Until then the first list decides: the Core
    // (Plus) row switches axis_rh and axis_rv off and later puts them on 4 and 5, while the "USB
    // Gamepad " rows leave axis_lv on its standard code before moving it to 4.
    static const KnownPad pads[]{
        {15, 8, "Android Gamepad",
         {{face3, 3}, {face4, 4}, {start, 11}, {select, 10}, {shoulder_l, 6}, {trigger_l, 8}, {shoulder_r, 7},
          {trigger_r, 9}, {stick_l, 13}, {stick_r, 14}, {dpad_up, no_control}, {dpad_down, no_control},
          {dpad_left, no_control}, {dpad_right, no_control}}},
        {11, 6, "USB Gamepad ",
         {{face1, 1}, {face2, 2}, {face3, 0}, {face4, 3}, {axis_lh, 3}, {axis_rh, 3}, {axis_rv, 2}}, {{axis_lv, 4}}},
        {10, 2, "GamePad Pro USB ", {{face1, 1}, {face2, 2}, {face3, 0}, {face4, 3}}},
        {48, 24, "Mayflash WiiU Pro Game Controller Adapter", {{face1, 2}, {face2, 1}, {face3, 3}, {face4, 0}}},
        {310, 9, "Bluetooth Gamepad",
         {{face1, 295}, {face2, 296}, {face3, 298}, {face4, 299}, {start, 306}, {select, 305}, {axis_lh, 3},
          {axis_lv, 4}, {axis_rh, 5}, {axis_rv, 6}, {shoulder_l, 301}, {trigger_l, 303}, {shoulder_r, 302},
          {trigger_r, 304}, {stick_l, 308}, {stick_r, 309}}},
        {11, 2, "usb gamepad           ", {{face1, 1}, {face2, 2}, {face3, 0}, {face4, 3}}},
        {13, 7, "Generic   USB  Joystick  ",
         {{face1, 2}, {face2, 1}, {face3, 3}, {face4, 0}, {axis_rh, 3}, {axis_rv, 4}, {shoulder_l, 4}, {trigger_l, 6},
          {shoulder_r, 5}, {trigger_r, 7}}},
        {13, 7, "2In1 USB Joystick",
         {{face1, 2}, {face2, 1}, {face3, 3}, {face4, 0}, {axis_lh, 2}, {axis_lv, 3}, {axis_rh, 0}, {axis_rv, 1}}},
        {26, 12, "Twin USB Joystick",
         {{face1, 2}, {face2, 1}, {face3, 3}, {face4, 0}, {axis_lh, 2}, {axis_lv, 3}, {axis_rh, 1}, {axis_rv, 0},
          {shoulder_l, 6}, {trigger_l, 4}, {shoulder_r, 7}, {trigger_r, 5}}},
        {64, 32, "GameCube Controller Adapter",
         {{face1, 1}, {face2, 2}, {face3, 0}, {face4, 3}, {axis_rh, 3}, {axis_rv, 2}, {dpad_left, 15}, {dpad_right, 13},
          {dpad_up, 12}, {dpad_down, 14}}},
        {17, 7, "Dual Box WII",
         {{face1, 1}, {face2, 2}, {face3, 0}, {face4, 3}, {axis_lh, 2}, {axis_lv, 3}, {axis_rh, 0}, {axis_rv, 1},
          {dpad_left, 15}, {dpad_right, 13}, {dpad_up, 12}, {dpad_down, 14}, {shoulder_l, 6}, {trigger_l, 4},
          {shoulder_r, 7}, {trigger_r, 5}}},
        {12, 6, "Gemini Industries Inc. ",
         {{face1, 2}, {face2, 3}, {face3, 0}, {face4, 1}, {start, 11}, {select, 10}, {stick_l, 8}, {stick_r, 9},
          {axis_rh, 3}, {axis_rv, 2}}},
        {13, 7, "USB Gamepad ",
         {{face1, 2}, {face2, 1}, {face3, 3}, {face4, 0}, {axis_lh, 3}, {axis_rh, 2}, {axis_rv, 1}, {shoulder_l, 6},
          {trigger_l, 4}, {shoulder_r, 7}, {trigger_r, 5}}, {{axis_lv, 4}}},
        {48, 24, "Mayflash Wiimote PC Adapter", {{select, 5}, {shoulder_r, no_control}}},
        {14, 64, "Wireless Controller", {{face1, 1}, {face2, 2}, {face3, 0}, {face4, 3}}},
        {16, 62, "Wireless Controller", {{face1, 1}, {face2, 2}, {face3, 0}, {face4, 3}}},
        {14, 6, "Core (Plus) Wired Controller",
         {{face1, 2}, {face2, 1}, {face3, 3}, {face4, 0}, {axis_lh, 2}, {axis_lv, 3}, {axis_rh, no_control},
          {axis_rv, no_control}}, {{axis_rh, 4}, {axis_rv, 5}}},
        {18, 328, "NVIDIA Controller v01.04",
         {{face1, 3}, {face2, 4}, {face3, 5}, {face4, 6}, {dpad_left, no_control}, {dpad_right, no_control},
          {dpad_up, no_control}, {dpad_down, no_control}, {start, 11}, {select, 16}, {shoulder_l, no_control},
          {trigger_l, 7}, {shoulder_r, no_control}, {trigger_r, 8}, {stick_l, 9}, {stick_r, 10}}},
        {19, 20, "OUYA Game Controller",
         {{face1, 3}, {face2, 6}, {face3, 4}, {face4, 5}, {dpad_left, 13}, {dpad_right, 14}, {dpad_up, 11},
          {dpad_down, 12}, {axis_lh, no_control}, {axis_lv, no_control}, {axis_rh, no_control}, {axis_rv, no_control},
          {start, 7}, {select, 0}, {shoulder_l, no_control}, {trigger_l, 15}, {shoulder_r, 8}, {trigger_r, 16},
          {stick_l, 9}, {stick_r, 10}}},
    };
    return pads;
}
// clang-format on

PadChanges unmapped_android_changes(std::string_view description) {
    // The base for every unmapped pad. Special cases are appended to it, which works because
    // PadRemap::Slot::apply goes through the list in order and the last entry for a control wins.
    PadChanges changes{{face1, 2},      {face2, 1},     {face3, 3},      {face4, 0},     {start, 9},    {select, 8},
                       {shoulder_l, 4}, {trigger_l, 6}, {shoulder_r, 5}, {trigger_r, 7}, {stick_l, 10}, {stick_r, 11}};
    if (description == "SZMy-power LTD CO.  Dual Box WII" ||
        description == "mayflash limited GameCube Controller Adapter" || description == "usb gamepad           ") {
        // Overrides the base above: face1 goes from 2 to 1, face2 from 1 to 2, face3 from 3 to 0
        // and face4 from 0 to 3. The other controls keep their base codes.
        changes.insert(changes.end(), {{face1, 1}, {face2, 2}, {face3, 0}, {face4, 3}});
    } else if (description == "HuiJia  USB GamePad") {
        changes.insert(changes.end(), {{face1, 1}, {face2, 2}, {face3, 8}, {face4, 7}, {select, no_control}});
        changes.insert(changes.end(), {{axis_lh, no_control}, {axis_lv, no_control}});
        // The axes that normally belong to the left stick serve as the right one. Had axis_lh and
        // axis_lv not been switched off above, one stick would drive both pairs.
        changes.insert(changes.end(), {{axis_rh, standard_code(axis_lh)}, {axis_rv, standard_code(axis_lv)}});
    }
    return changes;
}

PadChanges mapped_android_changes(std::string_view description, bool joysticks_are_mapped) {
    constexpr std::string_view early_pads[]{"Microsoft X-Box pad (Japan)",
                                            "Microsoft X-Box pad v2 (US)",
                                            "Chinese-made Xbox Controller",
                                            "Old Xbox pad",
                                            "Logic3 Controller",
                                            "Generic X-Box pad",
                                            "InterAct 'PowerPad Pro' X-Box pad (Germany)"};
    // The name has to be one of these, character for character, and the joysticks must be
    // unmapped; then the right stick is read from axes 27 and 28. In every other case it keeps its
    // standard axes and only select moves.
    if (!joysticks_are_mapped && std::ranges::count(early_pads, description) > 0)
        return {{select, 27}, {axis_rh, 27}, {axis_rv, 28}};
    return {{select, 27}};
}

}  // namespace quorvash
