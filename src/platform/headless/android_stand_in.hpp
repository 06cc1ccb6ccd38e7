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

    std::optional<int> language;
    std::optional<CursorStyle> cursor;
    bool finished = false;
    std::string exported_name;
    std::string exported_text;
    int imports = 0;

    PointerKind touch_or_mouse() const override { return pointer_kind; }
    bool has_touch_screen() const override { return touch_screen; }
    bool has_mouse() const override { return mouse; }
    bool has_keyboard() const override { return keyboard; }
    bool gamepad_is_mapped(const std::string&) const override { return pads_mapped; }
    bool gamepad_joysticks_are_mapped(const std::string&) const override { return joysticks_mapped; }

    void set_language(int chosen) override { language = chosen; }
    void set_cursor(CursorStyle style) override { cursor = style; }
    void finish_activity() override { finished = true; }

    void export_file(const std::string& name, const std::string& text) override {
        exported_name = name;
        exported_text = text;
    }
    void import_file() override { ++imports; }
    std::string get_imported_string() override { return chooser_outcome; }
};

}  // namespace quorvash
