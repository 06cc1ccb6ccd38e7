#pragma once

#include <memory>

#include "engine/platform/window.hpp"
#include "platform/desktop/gl/picture.hpp"
#include "platform/desktop/gl/surface.hpp"
#include "platform/desktop/message_boxes.hpp"
#include "platform/desktop/sdl_subsystem.hpp"

namespace quorvash {

inline constexpr const char* window_title = "Quorvash Tembrile";

/// The game's window and its OpenGL context. It opens in desktop fullscreen.
class SdlWindow final : public Window, public Surface {
public:
    /// Throws std::runtime_error, with words for the player, when there is no display or no OpenGL 3.3.
    SdlWindow(Picture icon, MessageBoxes& boxes);

    /// In pixels.
    int tallest_screen() const;

    Pixels size() const override;
    bool fullscreen() const override;
    void set_fullscreen(bool fullscreen) override;
    void move_pointer(Vec2 pixel) override;
    ScreenTiming timing() const override;
    void show_message(const std::string& text) override { boxes.show_message(text); }
    QuestionId ask(const std::string& question) override { return boxes.ask(question); }

    void present() override { SDL_GL_SwapWindow(window.get()); }

private:
    MessageBoxes& boxes;
    SdlSubsystem video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window{nullptr, SDL_DestroyWindow};
    std::unique_ptr<void, void (*)(void*)> context{nullptr, SDL_GL_DeleteContext};
    Pixels windowed_size{};
    bool waits_for_screen = false;

    Pixels size_in_points() const;
};

}  // namespace quorvash
