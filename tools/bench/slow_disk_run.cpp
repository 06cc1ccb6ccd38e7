/*
 * Runs the bench again as a child with slowed syncs, and gets its figures back as one marked line
 * of text. The parent reads in measure_on_slow_disk, while the child first checks its disk and at
 * the end prints the figures.
 */
#include <chrono>
#include <filesystem>
#include <sstream>
#include <stdexcept>

#include <fcntl.h>
#include <fmt/core.h>
#include <unistd.h>

#include "bench/process.hpp"
#include "bench/slow_disk.hpp"

namespace quorvash {
namespace {

constexpr std::string_view figures_mark = "figures ";
constexpr double slowest_sync_ms = 30;

std::filesystem::path built(const char* name) {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / name;
}

}  // namespace

SlowDiskFigures measure_on_slow_disk() {
    // Going through env sets the variable for this child alone, so later launches run without the
    // library.
    Process bench{{"env", "LD_PRELOAD=" + built("libslow_disk.so").string(), built("bench"), on_slow_disk}};
    for (std::string line = bench.read_line();; line = bench.read_line()) {
        if (!line.starts_with(figures_mark)) {
            fmt::print("{}\n", line);
            continue;
        }
        SlowDiskFigures figures;
        // From "figures 20 16 450" come a percentile of 20, a median of 16 and an entry of 450, in
        // the order in which print_figures writes them.
        std::istringstream{line.substr(figures_mark.size())} >> figures.worst_percentile >> figures.worst_median >>
            figures.entry;
        // Leaving kills the child, so nothing that it prints after the figures is passed on.
        return figures;
    }
}

void check_disk_is_slow() {
    const std::string file = std::filesystem::temp_directory_path() / "slow_disk_check";
    const int handle = open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    const auto start = std::chrono::steady_clock::now();
    fsync(handle);
    const std::chrono::duration<double, std::milli> taken = std::chrono::steady_clock::now() - start;
    close(handle);
    unlink(file.c_str());
    // The library sleeps for the full 30 ms before the real sync, so with it in place the time
    // cannot be shorter.
    if (taken.count() < slowest_sync_ms) throw std::runtime_error{"the slow disk is not in place"};
}

void print_figures(const SlowDiskFigures& figures) {
    fmt::print("{}{} {} {}\n", figures_mark, figures.worst_percentile, figures.worst_median, figures.entry);
    std::fflush(stdout);
}

}  // namespace quorvash
