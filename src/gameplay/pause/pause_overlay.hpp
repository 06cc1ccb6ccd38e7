#pragma once

#include "gameplay/pause/device_watch.hpp"
#include "gameplay/play_object.hpp"
#include "shell/ui/par_button.hpp"

namespace quorvash {

/// The briefing that opens a level, the pause menu, and the fade that ends it.
class PauseOverlay final : public PlayObject {
public:
    enum class Page { buttons, controls, help };

    void open();

    bool briefing() const { return startup_screen; }
    Page page() const { return shown_page; }
    bool has_jukebox() const;
    bool has_mission_panel() const;
    /// From 0 to 1, once the level is over.
    double fade() const { return my_fade; }
    /// Empty unless a lost device has opened the overlay.
    const std::string& disconnection() const { return str_input_disconnect; }

    void on_create() override;
    void end_step() override;
    void draw_screen(Canvas& canvas) const override;

private:
    bool startup_screen = true;
    Page shown_page = Page::buttons;
    double my_fade = 0;
    std::string str_input_disconnect;
    DeviceWatch device_watch;

    Handle<ParButton> btn_resume;
    Handle<ParButton> btn_help;
    Handle<ParButton> btn_controls;

    void remove_buttons();
    std::string resume_label() const;

    void resume_or_back();
    void close();
    void show_page(Page page);
    void hit_jukebox();
    void quit();

    bool pause_input() const;
    void fade_out();
};

}  // namespace quorvash
