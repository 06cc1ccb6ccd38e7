#pragma once

namespace quorvash {

/// The game on a disk whose every sync takes 30 ms.
struct SlowDiskFigures {
    /// The 99th percentile and the median frame of the more uneven fight.
    double worst_percentile = 0;
    double worst_median = 0;
    /// Entering the slowest level.
    double entry = 0;
};

/// The option that has this program measure itself on the slow disk and print the figures.
inline constexpr const char* on_slow_disk = "--on-slow-disk";

/// Runs this program again with the slow disk under it, and passes on what it prints meanwhile.
SlowDiskFigures measure_on_slow_disk();

/// In the program on the slow disk: throws when the disk is not slow after all.
void check_disk_is_slow();
/// The last line of that program.
void print_figures(const SlowDiskFigures& figures);

}  // namespace quorvash
