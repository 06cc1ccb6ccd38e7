#include "platform/desktop/gl/warm_up.hpp"

#include <bit>
#include <chrono>
#include <set>

#include "engine/content/content.hpp"

namespace quorvash {
namespace {

constexpr std::chrono::milliseconds time_per_step{8};

constexpr Material flat;
constexpr Material flat_cut_out{.alpha_test = 128};
constexpr Material solid{.depth_test = true};
constexpr Material veil{.depth_test = true, .depth_write = false};

/// Drivers have faster code for a side whose length is a power of two.
std::pair<bool, bool> kind_of(const GlTexture& texture) {
    return {std::has_single_bit<unsigned>(texture.size.x), std::has_single_bit<unsigned>(texture.size.y)};
}

}  // namespace

void WarmUp::step() {
    if (!textures.all_loaded()) return textures.load_some();
    if (!rehearsals) rehearsals = plan();
    const auto deadline = std::chrono::steady_clock::now() + time_per_step;
    while (!done() && std::chrono::steady_clock::now() < deadline) rehearse((*rehearsals)[next++]);
}

std::vector<WarmUp::Rehearsal> WarmUp::plan() {
    std::vector<Rehearsal> planned;
    const auto add = [&](Texture texture, Material material, Colour colour, int most_point_lights) {
        material.lighting = true;
        for (int lights = 0; lights <= most_point_lights; ++lights)
            planned.push_back({texture, material, colour, lights});
    };
    const auto add_see_through = [&](Texture texture, int most_point_lights) {
        for (const Material& material : {flat, flat_cut_out}) add(texture, material, white.faded(0.5), 0);
        add(texture, veil, white.faded(0.5), 0);
        add(texture, solid, white.faded(0.5), most_point_lights);
    };
    const auto add_opaque = [&](Texture texture) {
        add(texture, flat, white, 0);
        add(texture, solid, white, 2);
    };

    for (std::size_t font = 0; font < content.fonts.size(); ++font) add_see_through(static_cast<Font>(font), 0);
    add_see_through({}, 0);
    add_opaque({});

    std::set<std::pair<bool, bool>> kinds, opaque_kinds;
    for (std::size_t index = 0; index < content.images.size(); ++index) {
        const Texture image{static_cast<Image>(index)};
        const auto kind = kind_of(textures[image]);
        if (kinds.insert(kind).second) add_see_through(image, 2);
        if (!textures[image].opaque || !opaque_kinds.insert(kind).second) continue;
        add_opaque(image);
        if (kind != std::pair{true, true}) continue;
        for (const Colour colour : {white, white.faded(0.5)})
            add(image, {.repeat = true, .depth_test = true}, colour, 2);
    }
    return planned;
}

void WarmUp::rehearse(const Rehearsal& rehearsal) {
    Pass pass{.port = {0, 0, 1, 1}};
    std::fill_n(pass.lights.sources.begin(), rehearsal.point_lights, Light::point({0, 0, 1}, 2, white));
    Mesh quad = model_floor_quad({-1, -1, 0}, {1, 1, 0});
    for (Vertex& vertex : quad) vertex.colour = rehearsal.colour;

    renderer.begin_pass(pass);
    renderer.draw_triangles(quad, rehearsal.texture, rehearsal.material);
    renderer.flush();
}

}  // namespace quorvash
