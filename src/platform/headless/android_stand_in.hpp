/*
 * Implements the Android services with public fields: queries return what a test has put there,
 * and commands store their arguments for the test to read afterwards. No chooser opens and no
 * activity ends. An export and an import share the fields for the chooser's name and language, so
 * the later call overwrites what the earlier one left.
 */
#pragma once

#include <optional>

#include "engine/platform/android_services.hpp"

namespace quorvash {

/// Answers what a test has set, and keeps what the game has told it.
class AndroidStandIn final : public AndroidServices {
public:
    PointerKind pointer_kind = PointerKind::touch;
    bool touch_screen = true;
    bool mouse = false;
    bool keyboard = false;
    bool pads_mapped = true;
    bool joysticks_mapped = true;
    std::string chooser_outcome = "empty";

    // Empty until the game first sets it, so a test can tell a language that was never set from
    // one that was.
    std::optional<int> language;
    std::optional<CursorStyle> cursor;
    bool finished = false;
    std::string exported_text;
    std::string chooser_name;  ///< The title of an export, or the file that an import is for.
    bool chooser_in_spanish = false;

    PointerKind touch_or_mouse() const override { return pointer_kind; }
    bool has_touch_screen() const override { return touch_screen; }
    bool has_mouse() const override { return mouse; }
    bool has_keyboard() const override { return keyboard; }
    // One answer serves for every pad, whichever string is passed.
    bool gamepad_is_mapped(const std::string&) const override { return pads_mapped; }
    bool gamepad_joysticks_are_mapped(const std::string&) const override { return joysticks_mapped; }

    void set_language(int chosen) override { language = chosen; }
    void set_cursor(CursorStyle style) override { cursor = style; }
    void finish_activity() override { finished = true; }

    void export_file(const std::string& text, const std::string& title, bool is_spanish) override {
        exported_text = text;
        chooser_name = title;
        chooser_in_spanish = is_spanish;
    }
    void import_file(const std::string& file_name, bool is_spanish) override {
        chooser_name = file_name;
        chooser_in_spanish = is_spanish;
    }
    // Returns the outcome set by the test, whether or not an import was started.
    std::string get_imported_string() override { return chooser_outcome; }
};

}  // namespace quorvash
