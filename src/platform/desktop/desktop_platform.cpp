#include "platform/desktop/desktop_platform.hpp"

#include "engine/content/content.hpp"
#include "platform/desktop/al/al_audio.hpp"
#include "platform/desktop/content_check.hpp"
#include "platform/desktop/disk_files.hpp"
#include "platform/desktop/gl/warm_up.hpp"
#include "platform/desktop/sdl_input.hpp"
#include "platform/desktop/sdl_window.hpp"

namespace quorvash {

/// It stands between the renderer and the window, to do the platform's own work at the end of each frame.
struct DesktopPlatform::Devices final : Surface {
    MessageBoxes boxes;
    SdlWindow window;
    SdlInput input{boxes};
    Textures textures;
    GlRenderer renderer{*this, textures};
    WarmUp warm_up;
    AlAudio audio;
    DiskFiles files{DiskFiles::user_folder()};

    explicit Devices(const Content& content)
        : boxes{content},
          window{Picture::load_png(content.folder + "/icon.png"), boxes},
          textures{content},
          warm_up{content, textures, renderer},
          audio{content} {}

    Pixels size() const override { return window.size(); }

    void present() override {
        if (boxes.showing()) {
            boxes.draw(renderer, size());
            renderer.flush();
        }
        window.present();
        warm_up.step();
    }
};

DesktopPlatform::DesktopPlatform(const Content& content) {
    auto check = std::async(std::launch::async, [&] { check_images_and_sounds(content); });
    owned = std::make_unique<Devices>(content);
    check.get();
}

DesktopPlatform::~DesktopPlatform() = default;

Platform DesktopPlatform::devices() {
    return {Host{}, owned->window, owned->input, owned->renderer, owned->audio, owned->files};
}

bool DesktopPlatform::warmed_up() const { return owned->warm_up.done(); }

}  // namespace quorvash
