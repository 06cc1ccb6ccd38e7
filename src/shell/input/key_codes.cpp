/*
 * Turns a key into the number that a system reports it by: its own value on desktops, and on
 * Android a number worked out from a table of runs.
 */
#include "shell/input/key_codes.hpp"

namespace quorvash {
namespace {

/// Keys that follow each other in both numberings.
struct KeyRun {
    Key first;
    Key last;
    int android_code;
};

constexpr KeyRun android_runs[]{
    {Key::backspace, Key::backspace, 67},
    {Key::enter, Key::enter, 66},
    {Key::pause, Key::pause, 121},
    {Key::escape, Key::escape, 111},
    {Key::space, Key::space, 62},
    {Key::digit_1, Key::digit_5, 8},
    {Key::a, Key::z, 29},
    {Key::keypad_2, Key::keypad_9, 146},
};

}  // namespace

int key_code(Key key, Os os) {
    const int desktop_code = static_cast<int>(key);
    if (os != Os::android) return desktop_code;
    for (const auto& [first, last, android_code] : android_runs) {
        // The distance from the start of the run carries over: `digit_3` is 2 past `digit_1`, so
        // it gives 8 + 2 = 10.
        if (first <= key && key <= last) return android_code + desktop_code - static_cast<int>(first);
    }
    // A key in no run keeps its desktop number.
    return desktop_code;
}

}  // namespace quorvash
