#include <chrono>
#include <future>

#include "app/game_data.hpp"
#include "app/picture_clock.hpp"
#include "engine/content/content_folder.hpp"
#include "platform/desktop/desktop_platform.hpp"
#include "platform/desktop/fatal_error.hpp"
#include "shell/game.hpp"

namespace quorvash {
namespace {

Game::Status run_once(const GameData& data, const Platform& platform) {
    Game game{platform, data.blueprint(),
              static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count())};
    for (PictureClock clock{platform.window}; game.status() == Game::Status::running;)
        game.show_picture(clock.next_picture());
    return game.status();
}

}  // namespace
}  // namespace quorvash

int main() {
    using namespace quorvash;
    try {
        const GameData data{find_content_folder()};
        auto levels_checked =
            std::async(std::launch::async, &GameData::check_levels, &data);  // While the window opens.
        DesktopPlatform desktop{data.content};
        levels_checked.get();
        while (run_once(data, desktop.devices()) == Game::Status::restart) {
        }
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        report_fatal_error(error.what());
        return EXIT_FAILURE;
    }
}
