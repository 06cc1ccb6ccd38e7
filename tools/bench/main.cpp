// Measures the game against floors taken in the same run. docs/speed.md says what each figure is.

#include <filesystem>

#include <fmt/core.h>
#include <unistd.h>

#include "bench/crowd.hpp"
#include "bench/launches.hpp"
#include "bench/rig.hpp"
#include "bench/slow_disk.hpp"

namespace quorvash {
namespace {

/// Given by the program to itself, once it is on its own screen and has its own save folder.
constexpr std::string_view on_own_screen = "--on-own-screen";

struct Ratio {
    const char* name;
    double value;
    double limit;
};

class Report {
public:
    void add(const char* name, double figure, double floor, const char* unit, double limit) {
        ratios.push_back({name, figure / floor, limit});
        fmt::print("{:<22}{:9.3f} against {:8.3f} {:<4} at most {:<2} times: {}\n", name, figure, floor, unit, limit,
                   figure <= limit * floor ? "holds" : "MISSED");
        std::fflush(stdout);
    }

    void add(const char* name, const Comparison& times, double limit) {
        add(name, times.figure.median(), times.floor.median(), "ms", limit);
    }

    /// Whether all of them hold.
    bool conclude() const {
        fmt::print("\n");
        for (const Ratio& ratio : ratios) fmt::print("{} {:.2f}\n", ratio.name, ratio.value);
        return std::ranges::all_of(ratios, [](const Ratio& ratio) { return ratio.value <= ratio.limit; });
    }

private:
    std::vector<Ratio> ratios;
};

double unevenness(const Timings& times) { return times.percentile(99) / times.median(); }

void describe(const char* fight, const FightTimes& times) {
    fmt::print(
        "  {}: {} pictures, {} with no step; the longest {:.1f} ms; the 99th percentile is {:.2f} medians, and "
        "the floor's {:.2f}\n",
        fight, times.pictures.count(), times.in_between.count(), times.pictures.longest(), unevenness(times.pictures),
        unevenness(times.floor));
}

void measure_fights(Rig& rig, Report& report) {
    const FightTimes night = rig.time_fight(Weather::night, /*coop=*/false);
    describe("night", night);
    report.add("frame_fight", night.seconds.median(), night.floor.median(), "ms", 4);
    report.add("in_between", night.in_between.median(), night.floor.median(), "ms", 3.5);
    const FightTimes fog = rig.time_fight(Weather::fog, /*coop=*/true);
    describe("fog", fog);
    report.add("frame_fog_coop", fog.seconds.median(), fog.floor.median(), "ms", 6);
    const Timings& worse = std::ranges::max(night.pictures, fog.pictures, {}, unevenness);
    report.add("frame_worst", worse.percentile(99), worse.median(), "ms", 2);

    const Timings gaps = rig.pace_fight(Weather::night);
    fmt::print("  pacing: {:.1f} pictures a second; the longest gap {:.1f} ms\n", 1000 / gaps.median(), gaps.longest());
    report.add("pacing", gaps.percentile(99), gaps.median(), "ms", 1.5);
}

/// The largest level is taken to be the one that is slowest to enter.
double slowest_entry(Rig& rig) {
    std::pair<double, SceneId> slowest{};
    for (const SceneId level : all_levels()) slowest = std::max(slowest, {rig.time_entering(level).median(), level});
    fmt::print("  the slowest level to enter is {}\n", scene_name(slowest.second));
    return slowest.first;
}

bool measure() {
    Report report;
    double entry = 0;
    {
        Rig rig;
        measure_fights(rig, report);
        report.add("crowd", time_crowds(), 13);
        entry = slowest_entry(rig);
    }
    const SlowDiskFigures slow_disk = measure_on_slow_disk();
    const Comparison launches = time_launches();
    report.add("start", launches, 4);
    report.add("level_start", entry, launches.floor.median(), "ms", 1);
    report.add("frame_worst_slow_disk", slow_disk.worst_percentile, slow_disk.worst_median, "ms", 1.5);
    report.add("level_start_slow_disk", slow_disk.entry, launches.floor.median(), "ms", 1);
    report.add("memory", fight_memory(), bare_window_memory(), "MiB", 2);
    return report.conclude();
}

void fight_and_wait() {
    Rig rig;
    rig.time_fight(Weather::night, /*coop=*/false);
    rig.time_fight(Weather::fog, /*coop=*/true);
    fmt::print("done\n");
    std::fflush(stdout);
    pause();
}

/// The fights and the entries again, with every sync of the disk made slow.
void measure_with_slow_disk() {
    check_disk_is_slow();
    Rig rig;
    const FightTimes night = rig.time_fight(Weather::night, /*coop=*/false);
    describe("night on the slow disk", night);
    const FightTimes fog = rig.time_fight(Weather::fog, /*coop=*/true);
    describe("fog on the slow disk", fog);
    const Timings& worse = std::ranges::max(night.pictures, fog.pictures, {}, unevenness);
    print_figures(
        {.worst_percentile = worse.percentile(99), .worst_median = worse.median(), .entry = slowest_entry(rig)});
}

/// A screen of its own has the right size and no refresh to wait for. The sound is mixed, and goes to no speaker. The
/// saves go to a real disk, and not among the player's own.
void start_again_on_own_screen() {
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe");
    const std::filesystem::path saves = self.parent_path() / "bench_saves";
    std::filesystem::remove_all(saves);
    std::filesystem::create_directory(saves);
    setenv("XDG_DATA_HOME", saves.c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
    setenv("ALSOFT_DRIVERS", "null", 1);
    execlp("xvfb-run", "xvfb-run", "-a", "-s", "-screen 0 1280x720x24 -noreset", self.c_str(), on_own_screen.data(),
           nullptr);
    throw std::runtime_error{"cannot run xvfb-run"};
}

}  // namespace
}  // namespace quorvash

int main(int argc, char** argv) try {
    using namespace quorvash;
    const std::string_view option = argc == 2 ? argv[1] : "";
    if (argc == 1) start_again_on_own_screen();
    if (option == on_own_screen) return measure() ? EXIT_SUCCESS : EXIT_FAILURE;
    if (option == be_measured) fight_and_wait();
    if (option == on_slow_disk) {
        measure_with_slow_disk();
        return EXIT_SUCCESS;
    }
    fmt::print(stderr, "usage: bench\nPrints each figure beside its floor, and then a line \"name ratio\" for each.\n");
    return 2;
} catch (const std::exception& error) {
    fmt::print(stderr, "bench: {}\n", error.what());
    return EXIT_FAILURE;
}
