/*
 * Turns a programme into a list of runs, plays them and prints the results. The campaign plays its
 * runs one after another in a single sitting, so that progress on the slot carries over. The other
 * two programmes give each run a sitting of its own and share the runs out among threads, while
 * the calling thread collects and prints the outcomes in list order.
 */
#include "autoplay/programmes.hpp"

#include <atomic>
#include <future>
#include <thread>

#include <fmt/core.h>

#include "autoplay/report.hpp"
#include "autoplay/sitting.hpp"

namespace quorvash {

namespace {

constexpr int usual_unaided_runs = 5;

/// Each is another variant, with other dice.
void add_runs(std::vector<Run>& runs, Run run, int count) {
    for (int number = 0; number < count; ++number) {
        // Variants start again from 0 once they run out, but the seed keeps rising, so a repeated
        // variant is still a different run.
        run.variant = number % Play::variant_count;
        run.seed = number + 1;
        runs.push_back(run);
    }
}

int variants_of(const Run& run) { return run.is_mission() ? Play::variant_count : 1; }

// The handler also covers the Sitting's constructor. An exception that left a worker thread would
// end the whole process, so it becomes an unfinished outcome instead.
Outcome play_on_own_slot(const Run& run) try {
    return Sitting{Sitting::Slot::all_unlocked, run.seed}.play(run);
} catch (const std::exception& error) {
    return {.run = run, .ending = fmt::format("ERROR: {}", error.what())};
}

/// `report` hears of the outcomes so far, in the order of the runs, whichever thread is faster.
std::vector<Outcome> play_side_by_side(const std::vector<Run>& runs, int threads,
                                       const std::function<void(std::span<const Outcome>)>& report) {
    std::vector<std::promise<Outcome>> promises(runs.size());
    std::vector<std::future<Outcome>> futures;
    for (auto& promise : promises) futures.push_back(promise.get_future());

    // Each increment hands out a different index, so no two workers play the same run or fill the
    // same promise.
    std::atomic<std::size_t> next = 0;
    // Declared after the promises and the counter, so the threads are joined before what they use
    // is destroyed.
    std::vector<std::jthread> workers(threads);
    for (std::jthread& worker : workers) {
        worker = std::jthread{[&] {
            for (std::size_t mine = next++; mine < runs.size(); mine = next++)
                promises[mine].set_value(play_on_own_slot(runs[mine]));
        }};
    }
    std::vector<Outcome> outcomes;
    for (auto& future : futures) {
        // Waits for this run even if later ones are done; their results stay in their futures
        // until their turn.
        outcomes.push_back(future.get());
        report(outcomes);
    }
    return outcomes;
}

}  // namespace

bool play_campaign() {
    std::vector<Run> runs;
    for (const SceneId level : all_levels()) {
        // Survival is held back to the end, after the check that the other runs have unlocked it.
        if (const Run run{level}; level != SceneId::survival_desert) add_runs(runs, run, variants_of(run));
    }
    for (const SceneId level : {SceneId::mission_facility, SceneId::onslaught_facility, SceneId::defence_facility})
        runs.push_back({.level = level, .coop = true});

    Sitting sitting{Sitting::Slot::fresh, 1};
    std::vector<Outcome> outcomes;
    for (const Run& run : runs) print_row(outcomes.emplace_back(sitting.play(run)));

    const bool jukebox = sitting.sees_jukebox();
    const bool survival = sitting.sees_survival();
    fmt::print("The jukebox is {}. Survival is {}.\n", jukebox ? "unlocked" : "LOCKED",
               survival ? "unlocked" : "LOCKED");
    const Run last{SceneId::survival_desert};
    // A locked survival level still counts as an unfinished run, so the tally fails.
    print_row(outcomes.emplace_back(survival ? sitting.play(last) : Outcome{.run = last, .ending = "LOCKED"}));
    return print_tally(outcomes) && jukebox;
}

bool play_aided(const Programme& programme) {
    std::vector<Run> runs;
    for (const SceneId level : programme.levels) {
        const Run run{.level = level, .coop = programme.coop};
        add_runs(runs, run, programme.runs > 0 ? programme.runs : variants_of(run));
    }
    return print_tally(play_side_by_side(runs, programme.threads, [](auto so_far) { print_row(so_far.back()); }));
}

void play_unaided(const Programme& programme) {
    const int count = programme.runs > 0 ? programme.runs : usual_unaided_runs;
    std::vector<Run> runs;
    for (const SceneId level : programme.levels) {
        Run run{.level = level, .coop = programme.coop, .aid = Autopilot::Aid::none};
        // Levels that are not missions have no choice of difficulty and get a single pass.
        for (int difficulty = 0; difficulty < (run.is_mission() ? difficulty_count : 1); ++difficulty) {
            run.difficulty = Difficulty{difficulty};
            add_runs(runs, run, count);
        }
    }
    print_summary_heading();
    play_side_by_side(runs, programme.threads, [&](std::span<const Outcome> so_far) {
        if (programme.verbose || so_far.back().ending.starts_with("ERROR")) print_row(so_far.back());
        // Runs were added in blocks of `count` per level and difficulty and arrive in that order.
        // With a count of 5, the tenth outcome completes the block of outcomes 6 to 10.
        if (so_far.size() % count == 0) print_summary(so_far.last(count));
    });
}

}  // namespace quorvash
