#pragma once

namespace quorvash {

class AndroidServices;

enum class Os {
    gnu_linux,
    windows,
    macos,
    old_macos,  ///< 10.6.8 and before.
    android,
    ios,
    windows_universal,
    windows_8_native,
    windows_phone,
};

/// The system that the game runs on. It is a value, so that every system's branch compiles and runs everywhere.
struct Host {
    Os os = Os::gnu_linux;
    bool pads_supported = true;
    bool raw_pad_numbering = false;      ///< On macOS: pads report their own numbering, not the standard layout.
    bool store_touchscreen = false;      ///< On the Windows store systems: there is a touchscreen.
    AndroidServices* android = nullptr;  ///< Set on Android, and only there.

    bool is_macos() const { return os == Os::macos || os == Os::old_macos; }
};

}  // namespace quorvash
