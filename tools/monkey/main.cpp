/*
 * Plays the game with random input under each system's profile, then tests that starting levels
 * over and over does not keep using more memory. The random play has no verdict of its own: it
 * fails only by throwing or by stopping the program. When it comes through, the memory measurement
 * decides the exit code.
 */
#include <fmt/core.h>
#include <malloc.h>

#include "monkey/monkey.hpp"

#ifdef __SANITIZE_ADDRESS__
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace quorvash {
namespace {

constexpr std::pair<Os, const char*> systems[]{{Os::gnu_linux, "Linux"},
                                               {Os::windows, "Windows"},
                                               {Os::macos, "macOS"},
                                               {Os::old_macos, "old macOS"},
                                               {Os::android, "Android"},
                                               {Os::ios, "iOS"},
                                               {Os::windows_universal, "Windows universal"},
                                               {Os::windows_8_native, "Windows 8"},
                                               {Os::windows_phone, "Windows Phone"}};

// Counts the blocks that are in use, not what the heap has taken from the system, so freed memory
// that the heap keeps is not mistaken for growth.
std::int64_t bytes_in_use() {
#ifdef __SANITIZE_ADDRESS__
    return __sanitizer_get_current_allocated_bytes();
#elif defined(_WIN32)
    _HEAPINFO block{};
    std::int64_t bytes = 0;
    // The zeroed block makes _heapwalk() begin at the first entry.
    while (_heapwalk(&block) == _HEAPOK)
        if (block._useflag == _USEDENTRY) bytes += block._size;
    return bytes;
#else
    const auto heap = mallinfo2();
    // Large blocks are mapped outside the arenas and counted apart, in hblkhd.
    return heap.uordblks + heap.hblkhd;
#endif
}

/// Measures at the same menu, after a first round through every level has filled whatever is filled once.
bool memory_stays_flat() {
    constexpr int level_starts = 100;
    // 64 KiB in all, or about 655 bytes for each of the 100 starts.
    constexpr std::int64_t allowance = 64 << 10;
    const auto levels = all_levels();
    Driver driver;
    driver.launch_at(SceneId::main_menu);
    const auto after_starting = [&](std::size_t starts) {
        for (std::size_t start = 0; start < starts; ++start)
            driver.jump_to(levels[start % levels.size()]).tap(Key::escape).draw();
        driver.jump_to(SceneId::main_menu).draw();
        return bytes_in_use();
    };
    const std::int64_t before = after_starting(levels.size());
    const std::int64_t growth = after_starting(level_starts) - before;
    fmt::print("memory after {} more level starts: {:+} bytes\n", level_starts, growth);
    // Growth may be negative, which passes too.
    return growth < allowance;
}

void mistreat(int frames, std::uint64_t seed) {
    std::set<SceneId> scenes;
    for (const auto& [os, name] : systems) {
        // Rounded up, so that even one frame gives every system a turn: 100 frames over nine
        // systems make 12 each, 108 in all.
        const int share = (frames + std::ssize(systems) - 1) / std::ssize(systems);
        // Mixes the system into the seed, so that they do not all play from the same one: seed 1
        // gives 9 plus the system's number, seed 2 gives 18 plus it.
        Monkey monkey{os, seed * std::size(systems) + static_cast<int>(os)};
        monkey.play(share);
        fmt::print("{:<18} {} frames, {} scenes, {} kills\n", name, share, monkey.scenes_seen().size(), monkey.kills());
        // Keeps this line even if a later system crashes the program.
        std::fflush(stdout);
        scenes.insert(monkey.scenes_seen().begin(), monkey.scenes_seen().end());
    }
    fmt::print("{} of {} scenes were reached\n", scenes.size(), scene_count);
}

}  // namespace
}  // namespace quorvash

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) {
        fmt::print(stderr,
                   "Usage: monkey FRAMES [SEED]\nPlays random input on every system's profile. Best run under the "
                   "sanitizers.\n");
        return EXIT_FAILURE;
    }
    try {
        // A word that is not a number makes stoi() or stoull() throw, which ends in the handler
        // below.
        quorvash::mistreat(std::stoi(argv[1]), argc > 2 ? std::stoull(argv[2]) : 1);
        return quorvash::memory_stays_flat() ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
}
