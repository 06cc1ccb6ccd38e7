/*
 * Prints outcomes as aligned text on standard output: a row for each run, a tally, or a summary of
 * a group of runs. Rows and summaries are flushed at once, so that progress shows even when the
 * output goes to a pipe or a file.
 */
#include "autoplay/report.hpp"

#include <fmt/core.h>

namespace quorvash {

namespace {

constexpr const char* difficulty_names[difficulty_count]{"Easy Street", "Average Joe", "Hard Life", "The Grinder"};
// Shared by the heading and the summary rows, so that a changed width keeps them in line.
constexpr const char* summary_columns = "{:<26}{:<13}{:>7}{:>8}{:>8}{:>11}{:>8}{:>7}\n";

// Fractions are dropped and minutes do not roll over into hours: 125.9 gives "2:05" and 3725 gives
// "62:05".
std::string clock_time(double seconds) {
    const int whole = static_cast<int>(seconds);
    return fmt::format("{}:{:02}", whole / 60, whole % 60);
}

std::string level_name(const Run& run) { return scene_name(run.level) + (run.coop ? " co-op" : ""); }

}  // namespace

void print_row(const Outcome& outcome) {
    const Run& run = outcome.run;
    fmt::print("{:<26}{:<10}{:>6}{:>5} kills{:>7.0f} damage  {}\n", level_name(run),
               run.is_mission() ? fmt::format("variant {}", run.variant) : "", clock_time(outcome.seconds),
               outcome.kills, outcome.damage, outcome.ending);
    std::fflush(stdout);
}

bool print_tally(std::span<const Outcome> outcomes) {
    const auto finished = std::ranges::count_if(outcomes, &Outcome::finished);
    fmt::print("{} of {} runs finished\n", finished, outcomes.size());
    // An empty list counts as success, with 0 of 0 finished.
    return finished == std::ssize(outcomes);
}

void print_summary_heading() {
    fmt::print("Times are of the wins; damage and kills are the mean of all runs.\n");
    fmt::print(summary_columns, "level", "difficulty", "wins", "best", "mean", "challenge", "damage", "kills");
}

void print_summary(std::span<const Outcome> outcomes) {
    int wins = 0;
    double best = std::numeric_limits<double>::max();
    double seconds = 0;
    double damage = 0;
    double kills = 0;
    for (const Outcome& outcome : outcomes) {
        // Dividing each share first adds up to the mean over wins and losses alike: kills of 10,
        // 20 and 30 add about 3.3, 6.7 and 10, which makes 20. Times are summed for wins alone and
        // divided by their number below.
        damage += outcome.damage / outcomes.size();
        kills += static_cast<double>(outcome.kills) / outcomes.size();
        if (!outcome.finished) continue;
        ++wins;
        best = std::min(best, outcome.seconds);
        seconds += outcome.seconds;
    }
    // The labels come from the first outcome, so the span must not be empty and should hold one
    // level at one difficulty.
    const Run& run = outcomes.front().run;
    fmt::print(summary_columns, level_name(run),
               run.is_mission() ? difficulty_names[static_cast<int>(run.difficulty)] : "-",
               fmt::format("{}/{}", wins, outcomes.size()), wins > 0 ? clock_time(best) : "-",
               wins > 0 ? clock_time(seconds / wins) : "-",
               run.is_mission() ? clock_time(time_challenge(level_kind(run.level).map, run.coop)) : "-",
               rounded(damage), rounded(kills));
    std::fflush(stdout);
}

}  // namespace quorvash
