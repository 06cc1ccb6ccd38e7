#include "platform/desktop/desktop_platform.hpp"

#include <future>

#include <malloc.h>

#include "engine/content/content.hpp"
#include "platform/desktop/al/al_audio.hpp"
#include "platform/desktop/content_check.hpp"
#include "platform/desktop/desktop_host.hpp"
#include "platform/desktop/disk_files.hpp"
#include "platform/desktop/gl/warm_up.hpp"
#include "platform/desktop/sdl_input.hpp"
#include "platform/desktop/sdl_window.hpp"

namespace quorvash {
namespace {

/// With a heap for each thread, what the decoders have freed would stay out of the game's reach: about 35 MB.
void share_one_heap() {
#ifdef M_ARENA_MAX
    mallopt(M_ARENA_MAX, 1);
#endif
}

std::unique_ptr<AlAudio> check_content_and_open_audio(const Content& content) {
    check_images_and_sounds(content);
    return std::make_unique<AlAudio>(content);
}

}  // namespace

/// It stands between the renderer and the window, to do the platform's own work at the end of each frame.
struct DesktopPlatform::Devices final : Surface {
    MessageBoxes boxes;
    SdlWindow window;
    SdlInput input{boxes};
    Textures textures;
    GlRenderer renderer{*this, textures};
    WarmUp warm_up{renderer};
    std::unique_ptr<AlAudio> audio;
    DiskFiles files{DiskFiles::user_folder()};

    explicit Devices(const Content& content)
        : boxes{content},
          window{Picture::load_png(content.folder + "/icon.png"), boxes},
          textures{content, window.tallest_screen()} {}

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
    share_one_heap();
    // Opening a window is mostly waiting, so this goes on meanwhile.
    auto audio = std::async(std::launch::async, check_content_and_open_audio, std::cref(content));
    owned = std::make_unique<Devices>(content);
    owned->audio = audio.get();
}

DesktopPlatform::~DesktopPlatform() = default;

Platform DesktopPlatform::devices() {
    return {desktop_host(), owned->window, owned->input, owned->renderer, *owned->audio, owned->files};
}

bool DesktopPlatform::warmed_up() const { return owned->warm_up.done() && owned->textures.all_loaded(); }

}  // namespace quorvash
