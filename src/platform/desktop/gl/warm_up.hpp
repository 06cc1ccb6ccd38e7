#pragma once

#include <optional>

#include "platform/desktop/gl/gl_renderer.hpp"

namespace quorvash {

/// Gets textures and shaders ready in the spare time of the first frames, so that neither the start nor a first use has
/// to wait. A driver compiles code for each mix of shader, state and kind of texture only when it is first drawn with,
/// so the likely mixes are rehearsed out of sight.
class WarmUp {
public:
    WarmUp(const Content& content, Textures& textures, GlRenderer& renderer)
        : content{content}, textures{textures}, renderer{renderer} {}

    /// Works for a few milliseconds. Call it between frames. Throws ContentError.
    void step();
    bool done() const { return rehearsals && next == rehearsals->size(); }

private:
    struct Rehearsal {
        Texture texture;
        Material material;
        Colour colour;
        int point_lights;
    };

    const Content& content;
    Textures& textures;
    GlRenderer& renderer;
    std::optional<std::vector<Rehearsal>> rehearsals;
    std::size_t next = 0;

    std::vector<Rehearsal> plan();
    void rehearse(const Rehearsal& rehearsal);
};

}  // namespace quorvash
