#include "platform/desktop/gl/warm_up.hpp"

#include <bit>
#include <chrono>
#include <set>
#include <tuple>

#include "engine/content/content.hpp"

namespace quorvash {
namespace {

constexpr std::chrono::milliseconds time_per_step{8};
constexpr int most_point_lights = 2;
constexpr Colour see_through = white.faded(0.5);

/// What lies in a level: solid things, cut-outs flat on the floor, and stains or mist.
constexpr std::array level_materials{
    Material{.lighting = true, .alpha_test = 128, .depth_test = true},
    Material{.lighting = true, .alpha_test = 128, .depth_test = true, .depth_write = false},
    Material{.lighting = true, .alpha_test = 1, .depth_test = true, .depth_write = false},
};

}  // namespace

void WarmUp::step() {
    if (!textures.all_loaded()) return textures.load_some();
    if (!rehearsals) rehearsals = plan();
    const auto deadline = std::chrono::steady_clock::now() + time_per_step;
    while (!done() && std::chrono::steady_clock::now() < deadline) rehearse((*rehearsals)[next++]);
}

std::vector<WarmUp::Rehearsal> WarmUp::plan() {
    std::vector<Rehearsal> planned;
    const auto add = [&](Texture texture, Colour colour, bool repeat, int point_lights) {
        for (const int alpha_test : {1, 128}) planned.push_back({texture, {.alpha_test = alpha_test}, colour, 0});
        for (Material material : level_materials) {
            material.repeat = repeat;
            for (int lights = 0; lights <= point_lights; ++lights)
                planned.push_back({texture, material, colour, lights});
        }
    };

    for (std::size_t font = 0; font < content.fonts.size(); ++font) add(static_cast<Font>(font), white, false, 0);
    for (const Colour colour : {white, see_through}) add({}, colour, false, 0);

    std::set<std::tuple<bool, bool, bool>> kinds;
    for (std::size_t index = 0; index < content.images.size(); ++index) {
        const Texture image{static_cast<Image>(index)};
        const GlTexture& texture = textures[image];
        // Drivers have code of their own for a side that is a power of two, as both are in a texture that tiles.
        const bool round_width = std::has_single_bit<unsigned>(texture.size.x);
        const bool round_height = std::has_single_bit<unsigned>(texture.size.y);
        if (!kinds.emplace(round_width, round_height, texture.opaque).second) continue;
        add(image, white, false, most_point_lights);
        if (round_width && round_height) add(image, white, true, most_point_lights);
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
