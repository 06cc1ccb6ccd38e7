#pragma once

#include "engine/platform/host.hpp"

namespace quorvash {

class Audio;
class Files;
class Renderer;
class Window;
struct InputSnapshot;

constexpr int frames_per_second = 30;

class InputSource {
public:
    virtual ~InputSource() = default;

    /// What has happened since the last call. Called once a step; the result lasts until the next call.
    virtual const InputSnapshot& poll() = 0;
    /// For drawing between steps: what `poll` would give now, without using any of it up. The result lasts until the
    /// next call of either.
    virtual const InputSnapshot& latest() = 0;
    /// How far, from 0 to 1, an analogue button of this pad must go to count as held.
    virtual void set_button_threshold(int pad_slot, float threshold) = 0;
};

/// All that a game sees of the machine. The devices outlive it, and can come from different platforms: the gallery
/// draws with the real renderer and plays scripted input.
struct Platform {
    Host host;
    Window& window;
    InputSource& input;
    Renderer& renderer;
    Audio& audio;
    Files& files;
};

}  // namespace quorvash
