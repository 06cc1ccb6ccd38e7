#include "menus/settings/mnu_settings.hpp"

#include "engine/platform/files.hpp"
#include "menus/settings/action_buttons.hpp"
#include "menus/settings/arrowed_options.hpp"
#include "menus/settings/toggles.hpp"
#include "menus/text_styles.hpp"
#include "shell/game.hpp"
#include "shell/system.hpp"
#include "shell/text/shared_texts.hpp"
#include "shell/ui/btn_back.hpp"

namespace quorvash {
namespace {

/// Back stands in the column too, clear of the lists.
constexpr Vec2 column_middle{164, 247};

/// From the middle of the screen to that of the lists.
constexpr float lists_offset = 50;
constexpr float list_half_width = 82;
constexpr float first_list = 60;
constexpr float list_spacing = 140;
/// The keyboard's list runs to nine lines, one more than the room before the next heading. Alone with the gamepad's
/// it stands higher; under the title of three lists there is no room above, so the gamepad's list stands lower.
constexpr float longest_list_lift = 18;
constexpr float longest_list_room_with_touch = 9;
/// Between Back and the location line beside it.
constexpr float location_gap = 12;

}  // namespace

void MnuSettings::on_create() {
    ParTitle::on_create();
    menu_title = localised({"Settings", "Ajustes"});
    my_has_touch = state().devices.has_touch;
    create_options();
}

void MnuSettings::step() {
    if (state().devices.has_touch != my_has_touch) game().restart_scene();
}

void MnuSettings::draw(Canvas& canvas) const {
    ParTitle::draw(canvas);
    const float top = first_list + (my_has_touch ? 0 : list_spacing / 2);
    const float after_keyboard = my_has_touch ? longest_list_room_with_touch : 0;
    draw_controls(canvas, keyboard_mouse_controls, top - (my_has_touch ? 0 : longest_list_lift));
    draw_controls(canvas, gamepad_controls, top + list_spacing + after_keyboard);
    if (my_has_touch) draw_controls(canvas, touchscreen_controls, top + 2 * list_spacing);
    if (!host().android) draw_save_location(canvas);
}

void MnuSettings::create_options() {
    std::vector<ParButton*> column;
    column.push_back(&scene().create<BtnOpTurnSpeed>(column_middle));
    for (const Volume& volume : volumes) column.push_back(&scene().create<BtnOpVolume>(column_middle, volume));
    if (my_has_touch) column.push_back(&scene().create<BtnOpControls>(column_middle));
    column.push_back(&scene().create<BtnOpInvertCamera>(column_middle));
    if (is_windowed_os(host())) column.push_back(&scene().create<BtnOpFullscreen>(column_middle));
    if (host().android) {
        scene().create<SaveFileExport>();
        column.push_back(&scene().create<BtnOpExportSave>(column_middle));
        column.push_back(&scene().create<BtnOpImportSave>(column_middle));
    }
    column.push_back(&scene().create<BtnOpSaveName>(column_middle));

    float row = (1.f - column.size()) / 2;
    for (ParButton* button : column) button->move_by({0, row++ * ParButton::row_height});
    column.front()->select_by_default();
}

void MnuSettings::draw_controls(Canvas& canvas, const ControlsList& list, float top) const {
    constexpr TextStyle lines{.font = Font::fnt_text, .line_spacing = 27};
    constexpr float heading_height = 20;
    const float x = middle() + lists_offset;
    canvas.text(localised(list.heading), {x + list_half_width / 2, top}, centred_heading);
    canvas.text(localised(list.labels), {x - list_half_width, top + heading_height}, lines);
    canvas.text(localised(list.controls), {x + list_half_width, top + heading_height}, lines);
}

void MnuSettings::draw_save_location(Canvas& canvas) const {
    const std::string line =
        localised({"Save File Location: ", "Ubicación del archivo: "}) + game().platform().files.folder();
    // It keeps out of the bottom margin on Back's row, under the lists; a long path shrinks to the room there.
    const Rect back = scene().first<BtnBack>()->bounds();
    const float x = middle() + lists_offset + list_half_width / 2;
    const float room = 2 * std::min(x - back.right - location_gap, scene().size.x - overscan().x - x);
    TextStyle style = centred_text;
    style.anchor = Anchor::middle;
    style.scale = std::min(style.scale, room / text_width(style.font, line));
    canvas.text(line, {x, back.centre().y}, style);
}

Layout settings_layout() {
    Layout layout;
    layout.place<MnuSettings>();
    layout.place<BtnBack>(column_middle);
    return layout;
}

}  // namespace quorvash
