// Times a kill's whole save cycle on a full slot, until it is on the disk, against the least that any safe save must
// do; and the kill's part in the frame, against encoding the slot, with the look at the disk that tells whether another
// program changed the file. It works in the system's temporary folder; set TMPDIR to measure another disk.

#include <chrono>
#include <filesystem>

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <fmt/core.h>
#include <unistd.h>

#include "driver/front_end.hpp"
#include "platform/desktop/disk_files.hpp"
#include "platform/desktop/disk_files_system.hpp"
#include "shell/saves/progress.hpp"

namespace quorvash {
namespace {

bool write_sync_rename(const std::string& aside, const std::string& path, std::string_view bytes) {
    const int file = open(aside.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const bool written = write(file, bytes.data(), bytes.size()) == std::ssize(bytes) && fsync(file) == 0;
    return close(file) == 0 && written && rename(aside.c_str(), path.c_str()) == 0;
}

template <class Work>
double microseconds_for(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::micro>{std::chrono::steady_clock::now() - start}.count();
}

/// The two take turns, since a disk's speed drifts from one second to the next. Nothing when a write failed.
std::optional<double> save_cycle(benchmark::State& state, const std::string& folder) {
    const std::string slot = slot_file_name(1);
    const std::string bytes = full_slot().encode();
    DiskFiles files{folder};
    files.replace(slot, bytes);
    files.settle();
    if (files.failed()) return std::nullopt;
    Driver driver;
    driver.real_files = &files;
    driver.launch_at(SceneId::title);
    const int kills_before = driver.stored(slot).whole(save_key::kills);

    const std::string aside = folder + "/aside";
    const std::string path = folder + "/bare";
    double kill = 0;
    double bare = 0;
    bool written = true;
    for ([[maybe_unused]] const auto turn : state) {
        // Until the kill is on the disk: the frame does not wait for it, but the machine still does the work.
        kill += microseconds_for([&] {
            record_kill(driver.game(), 1);
            files.settle();
        });
        bare += microseconds_for([&] { written &= write_sync_rename(aside, path, bytes); });
    }
    if (!written || files.failed() || driver.stored(slot).whole(save_key::kills) != kills_before + state.iterations())
        return std::nullopt;

    state.counters["bytes"] = bytes.size();
    state.counters["kill_us"] = {kill, benchmark::Counter::kAvgIterations};
    state.counters["bare_us"] = {bare, benchmark::Counter::kAvgIterations};
    return kill / bare;
}

/// The frame's part alone: the writer has made the last change, so each kill looks at the disk first.
std::optional<double> kill_in_frame(benchmark::State& state, const std::string& folder) {
    const std::string slot = slot_file_name(1);
    const SaveFile full = full_slot();
    DiskFiles files{folder};
    files.replace(slot, full.encode());
    files.settle();
    Driver driver;
    driver.real_files = &files;
    driver.launch_at(SceneId::title);

    const std::string path = folder + "/" + slot;
    double kill = 0;
    double encode = 0;
    double look = 0;
    bool seen = true;
    for ([[maybe_unused]] const auto turn : state) {
        kill += microseconds_for([&] { record_kill(driver.game(), 1); });
        files.settle();
        encode += microseconds_for([&] { benchmark::DoNotOptimize(full.encode()); });
        look += microseconds_for([&] { seen &= disk::identity_of(path).has_value(); });
    }
    if (!seen || files.failed()) return std::nullopt;

    state.counters["kill_us"] = {kill, benchmark::Counter::kAvgIterations};
    state.counters["encode_us"] = {encode, benchmark::Counter::kAvgIterations};
    state.counters["look_us"] = {look, benchmark::Counter::kAvgIterations};
    return kill / encode;
}

}  // namespace
}  // namespace quorvash

int main(int argc, char** argv) {
    constexpr int turns = 2000;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return EXIT_FAILURE;

    std::string folder = std::filesystem::temp_directory_path() / "save_bench.XXXXXX";
    std::optional<double> cycle;
    std::optional<double> in_frame;
    if (mkdtemp(folder.data())) {
        benchmark::RegisterBenchmark("kill_then_bare_write",
                                     [&](benchmark::State& state) {
                                         cycle = quorvash::save_cycle(state, folder);
                                         if (!cycle) state.SkipWithError("a write failed");
                                     })
            ->Iterations(turns)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark("kill_in_frame_then_encode",
                                     [&](benchmark::State& state) {
                                         in_frame = quorvash::kill_in_frame(state, folder);
                                         if (!in_frame) state.SkipWithError("a write failed");
                                     })
            ->Iterations(turns)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RunSpecifiedBenchmarks();
        std::filesystem::remove_all(folder);
    }
    if (!cycle || !in_frame) {
        fmt::print(stderr, "save_bench: nothing could be measured in {}\n", folder);
        return EXIT_FAILURE;
    }
    fmt::print("save_cycle {:.2f}\nkill_in_frame {:.2f}\n", *cycle, *in_frame);
}
