#pragma once

#include <string>

namespace quorvash {

enum class PointerKind { unknown = 0, touch = 1, mouse = 2 };
enum class CursorStyle { menu = 2, aiming = 3 };

/// What the game needs of the app around it on Android.
class AndroidServices {
public:
    virtual ~AndroidServices() = default;

    virtual PointerKind touch_or_mouse() const = 0;
    virtual bool has_touch_screen() const = 0;
    virtual bool has_mouse() const = 0;
    virtual bool has_keyboard() const = 0;
    virtual bool gamepad_is_mapped(const std::string& description) const = 0;
    virtual bool gamepad_joysticks_are_mapped(const std::string& description) const = 0;

    virtual void set_language(int language) = 0;
    virtual void set_cursor(CursorStyle style) = 0;
    virtual void finish_activity() = 0;

    /// These two open the system's file chooser; `get_imported_string` then tells the outcome.
    virtual void export_file(const std::string& text, const std::string& title, bool is_spanish) = 0;
    virtual void import_file(const std::string& file_name, bool is_spanish) = 0;
    /// "empty", "canceled", "error", "noSAF" where there is no chooser, or else the whole text of the file picked.
    virtual std::string get_imported_string() = 0;
};

}  // namespace quorvash
