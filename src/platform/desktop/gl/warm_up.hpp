#pragma once

#include <deque>

#include "platform/desktop/gl/gl_renderer.hpp"

namespace quorvash {

/// Gets shaders ready in the spare time of the first frames, so that neither the start nor a first use has to wait. A
/// driver compiles code for each mix of shader, state and kind of texture only when it is first drawn with, so the
/// mixes that the game uses are rehearsed out of sight. One that is left out costs a slow frame, once.
class WarmUp {
public:
    explicit WarmUp(GlRenderer& renderer);

    /// Works for a few milliseconds. Call it between frames.
    void step();
    bool done() const { return next == rehearsals.size(); }

private:
    struct Rehearsal {
        const GlTexture& texture;
        Material material;
        Colour colour = white;
        int point_lights = 0;
    };

    GlRenderer& renderer;
    std::deque<GlTexture> stand_ins;  ///< A few texels each.
    std::vector<Rehearsal> rehearsals;
    std::size_t next = 0;

    void rehearse(const Rehearsal& rehearsal);
};

}  // namespace quorvash
