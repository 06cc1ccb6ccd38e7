/*
 * Answers the command line or runs the game until a run ends in something other than a restart.
 * main finds the content, loads it once and opens the platform once, and run_once then builds a
 * fresh Game on both for each run. Exceptions thrown on the way end in main's one handler, which
 * reports them and sets the exit code.
 */
#include <chrono>
#include <future>
#include <iostream>
#include <optional>
#include <span>
#include <string_view>

#include "app/game_data.hpp"
#include "app/picture_clock.hpp"
#include "engine/content/content_folder.hpp"
#include "platform/desktop/content_check.hpp"
#include "platform/desktop/desktop_platform.hpp"
#include "platform/desktop/fatal_error.hpp"
#include "shell/game.hpp"

namespace quorvash {
namespace {

constexpr int wrong_usage = 2;
constexpr std::string_view usage = "Usage: quorvash-tembrile [--help | --version]\n";
constexpr std::string_view help =
    "A zombie-survival shooter seen from above, for one player or two in split screen.\n"
    "With no option it starts the game, full screen.\n"
    "\n"
    "  --help     print this and exit\n"
    "  --version  print the version and exit\n";

/// Answers an option at once, with no window. Empty when there are none and the game should start.
std::optional<int> answer_options(std::span<char* const> words) {
    if (words.empty()) return std::nullopt;
    const std::string_view word = words.front();
    if (words.size() == 1 && word == "--help") {
        std::cout << usage << help;
        return EXIT_SUCCESS;
    }
    if (words.size() == 1 && word == "--version") {
        std::cout << "quorvash-tembrile " QUORVASH_VERSION "\n";
        return EXIT_SUCCESS;
    }
    // A known word gets here only with more words after it, so "--help --version" is told of too
    // many arguments and "-x" of an unknown option.
    const bool known = word == "--help" || word == "--version";
    std::cerr << "quorvash-tembrile: " << (known ? "too many arguments" : "unknown option '" + std::string{word} + "'")
              << "\n"
              << usage;
    return wrong_usage;
}

Game::Status run_once(const GameData& data, const Platform& platform) {
    Game game{platform, data.blueprint(),
              static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count())};
    // The clock is made anew for each run, so the seconds it hands to the game count from that
    // run's start.
    for (PictureClock clock{platform.window}; game.status() == Game::Status::running;)
        game.show_picture(clock.next_picture());
    return game.status();
}

}  // namespace
}  // namespace quorvash

int main(int count, char** words) {
    using namespace quorvash;
    const std::span<char* const> command_line{words, words + count};
    // The first word is the program's name. A system may pass none at all, and then there is
    // nothing to skip.
    if (const auto status = answer_options(command_line.subspan(count > 0 ? 1 : 0))) return *status;
    try {
        const std::string folder = find_content_folder();
        check_font_links(folder);
        const GameData data{folder};
        // Declared after data, so it is destroyed first: if opening the window throws, the
        // future's destructor waits for the thread while data still exists.
        auto levels_checked =
            std::async(std::launch::async, &GameData::check_levels, &data);  // While the window opens.
        DesktopPlatform desktop{data.content};
        // An exception from the other thread is thrown again here, inside the try, before the
        // first run starts.
        levels_checked.get();
        while (run_once(data, desktop.devices()) == Game::Status::restart) {
        }
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        report_fatal_error(error.what());
        return EXIT_FAILURE;
    }
}
