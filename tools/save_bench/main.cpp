// Times a kill's whole save cycle on a full slot, until it is on the disk, against the least that any safe save must
// do; the kill's part in the frame, against encoding the slot, with the look at the disk that tells whether another
// program changed the file; and that part on the largest slot that is written whole, against a full one. It works in
// the system's temporary folder; set TMPDIR to measure another disk.

#include <chrono>
#include <filesystem>
#include <random>

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include "driver/front_end.hpp"
#include "platform/desktop/disk_files.hpp"
#include "platform/desktop/disk_files_system.hpp"
#include "save_bench/bare_write.hpp"
#include "shell/saves/base64.hpp"
#include "shell/saves/progress.hpp"
#include "shell/saves/save_store.hpp"

namespace quorvash {
namespace {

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
        bare += microseconds_for([&] { written &= write_flush_rename(aside, path, bytes); });
    }
    if (!written || files.failed() || driver.stored(slot).whole(save_key::kills) != kills_before + state.iterations())
        return std::nullopt;

    state.counters["bytes"] = bytes.size();
    state.counters["kill_us"] = {kill, benchmark::Counter::kAvgIterations};
    state.counters["bare_us"] = {bare, benchmark::Counter::kAvgIterations};
    return kill / bare;
}

/// A slot as large as any that is written whole, all of it in short keys, which cost the most to encode.
std::string largest_slot() {
    std::string text = "[Other]\norg.quorvash.tembrile=1\n[Notes]\n";
    for (int key = 0; base64_encode(text).size() < SaveStore::largest_slot - 64; ++key) {
        text += fmt::format("k{}=1\n", key);
    }
    return base64_encode(text);
}

struct InFrame {
    double kill_us = 0;
    double encode_us = 0;
};

/// The frame's part of a kill alone: the writer has made the last change, so each kill looks at the disk first.
std::optional<InFrame> kill_in_frame(benchmark::State& state, const std::string& folder, const std::string& slot_text) {
    const std::string slot = slot_file_name(1);
    const SaveFile file = SaveFile::decode(slot_text).value();
    DiskFiles files{folder};
    files.replace(slot, slot_text);
    files.settle();
    Driver driver;
    driver.real_files = &files;
    driver.launch_at(SceneId::title);

    const std::string path = folder + "/" + slot;
    InFrame took;
    double look = 0;
    bool seen = true;
    for ([[maybe_unused]] const auto turn : state) {
        took.kill_us += microseconds_for([&] { record_kill(driver.game(), 1); });
        files.settle();
        took.encode_us += microseconds_for([&] { benchmark::DoNotOptimize(file.encode()); });
        look += microseconds_for([&] { seen &= disk::identity_of(path).has_value(); });
    }
    if (!seen || files.failed() || files.read(slot).bytes.size() > SaveStore::largest_slot) return std::nullopt;

    took.kill_us /= static_cast<double>(state.iterations());
    took.encode_us /= static_cast<double>(state.iterations());
    state.counters["bytes"] = slot_text.size();
    state.counters["kill_us"] = took.kill_us;
    state.counters["encode_us"] = took.encode_us;
    state.counters["look_us"] = {look, benchmark::Counter::kAvgIterations};
    return took;
}

}  // namespace
}  // namespace quorvash

int main(int argc, char** argv) {
    constexpr int turns = 2000;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return EXIT_FAILURE;

    namespace fs = std::filesystem;
    const fs::path where = fs::temp_directory_path() / fmt::format("save_bench.{}", std::random_device{}());
    const std::u8string utf8 = where.u8string();
    const std::string folder{utf8.begin(), utf8.end()};
    std::optional<double> cycle;
    std::optional<quorvash::InFrame> in_frame;
    std::optional<quorvash::InFrame> in_largest;
    std::error_code error;
    if (fs::create_directory(where, error)) {
        benchmark::RegisterBenchmark("kill_then_bare_write",
                                     [&](benchmark::State& state) {
                                         cycle = quorvash::save_cycle(state, folder);
                                         if (!cycle) state.SkipWithError("a write failed");
                                     })
            ->Iterations(turns)
            ->Unit(benchmark::kMicrosecond);
        const std::pair<const char*, std::string> slots[]{{"full", quorvash::full_slot().encode()},
                                                          {"largest", quorvash::largest_slot()}};
        for (const auto& [name, text] : slots) {
            benchmark::RegisterBenchmark(fmt::format("kill_in_frame_then_encode/{}_slot", name).c_str(),
                                         [&, name = std::string{name}, text = text](benchmark::State& state) {
                                             auto& into = name == "full" ? in_frame : in_largest;
                                             into = quorvash::kill_in_frame(state, folder, text);
                                             if (!into) state.SkipWithError("a write failed");
                                         })
                ->Iterations(name == std::string_view{"full"} ? turns : turns / 10)
                ->Unit(benchmark::kMicrosecond);
        }
        benchmark::RunSpecifiedBenchmarks();
        fs::remove_all(where, error);
    }
    if (!cycle || !in_frame || !in_largest) {
        fmt::print(stderr, "save_bench: nothing could be measured in {}\n", folder);
        return EXIT_FAILURE;
    }
    fmt::print("save_cycle {:.2f}\nkill_in_frame {:.2f}\nlargest_slot_kill {:.2f}\n", *cycle,
               in_frame->kill_us / in_frame->encode_us, in_largest->kill_us / in_frame->kill_us);
}
