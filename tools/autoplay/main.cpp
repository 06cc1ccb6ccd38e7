// Plays the game through its menus and its controls, to prove that it can be finished and to measure how hard it is.

#include <fmt/core.h>

#include "autoplay/programmes.hpp"

namespace {

using namespace quorvash;

// Bad arguments throw this text, which the handler in main() prints before exiting with 2.
constexpr const char* usage = R"(usage: autoplay                      the whole game on one slot, with health topped up
       autoplay SCENE...             those levels, topped up; a mission in all its variants
       autoplay --once [SCENE...]    each level once, topped up
       autoplay --unaided [SCENE...] wins, times and damage by level and difficulty
options: --runs N (of each level)  --coop  --threads N  --verbose (where each unaided run ended)
)";

// atoi() gives 0 for a word that does not begin with a number, so "abc" is refused along with 0
// and -3, while "12x" passes as 12.
int positive_number(const char* word) {
    const int number = word ? std::atoi(word) : 0;
    if (number < 1) throw std::invalid_argument{usage};
    return number;
}

}  // namespace

// The exit status is 0 for success, 1 when a run did not finish or the campaign's jukebox stayed
// locked, and 2 for an exception that gets this far.
int main(int count, char** words) try {
    if (count == 1) return play_campaign() ? 0 : 1;

    Programme programme;
    bool unaided = false;
    for (int i = 1; i < count; ++i) {
        const std::string_view word = words[i];
        if (word == "--unaided") {
            unaided = true;
        } else if (word == "--once") {
            programme.runs = 1;
        } else if (word == "--runs") {
            // When the option is the last word, this reads the null that ends the argument list,
            // which positive_number() turns into the usage error.
            programme.runs = positive_number(words[++i]);
        } else if (word == "--threads") {
            programme.threads = positive_number(words[++i]);
        } else if (word == "--coop") {
            programme.coop = true;
        } else if (word == "--verbose") {
            programme.verbose = true;
        } else if (word.starts_with('-')) {
            throw std::invalid_argument{usage};
        } else {
            programme.levels.push_back(level_called(word));
        }
    }
    if (programme.levels.empty()) programme.levels = all_levels();
    if (!unaided) return play_aided(programme) ? 0 : 1;
    // Losses do not affect the exit status here.
    play_unaided(programme);
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 2;
}
