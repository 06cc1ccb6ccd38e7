#pragma once

#include "platform/headless/android_stand_in.hpp"
#include "platform/headless/headless_window.hpp"
#include "platform/headless/memory_files.hpp"
#include "platform/headless/recording_audio.hpp"
#include "platform/headless/recording_renderer.hpp"
#include "platform/headless/steady_pictures.hpp"

namespace quorvash {

/// A machine without devices, running any of the systems.
struct HeadlessPlatform {
    explicit HeadlessPlatform(const Content& content, Os os = Os::gnu_linux)
        : host{.os = os}, audio{content, [this] { return input.frames(); }} {
        if (os == Os::android) host.android = &android;
    }
    // A copy's audio would still read the original's input through the captured `this`, and its
    // host could point at the original's Android services.
    HeadlessPlatform(const HeadlessPlatform&) = delete;

    Host host;
    ScriptedInput input;
    HeadlessWindow window{input};
    RecordingRenderer renderer;
    RecordingAudio audio;
    MemoryFiles files;
    AndroidStandIn android;
    SteadyPictures clock;

    Platform devices() { return {host, window, input, renderer, audio, files}; }
};

}  // namespace quorvash
