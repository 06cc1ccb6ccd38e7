#include "platform/desktop/gl/warm_up.hpp"

#include <chrono>

namespace quorvash {
namespace {

constexpr std::chrono::milliseconds time_per_step{8};
constexpr int most_point_lights = 2;
constexpr Colour see_through = white.faded(0.5);

// Drivers have code of their own for a side that is a power of two.
constexpr Pixels round_sides{4, 4};
constexpr Pixels round_width{4, 3};
constexpr Pixels round_height{3, 4};
constexpr Pixels odd_sides{3, 3};

constexpr Material flat{};
constexpr Material solid{.lighting = true, .alpha_test = 128, .depth_test = true};
constexpr Material lying{.lighting = true, .alpha_test = 128, .depth_test = true, .depth_write = false};
constexpr Material stain{.lighting = true, .depth_test = true, .depth_write = false};
constexpr Material mist{.filtered = false, .depth_test = true, .depth_write = false};

constexpr Material tiled(Material material) {
    material.repeat = true;
    return material;
}

// Each size becomes a texture filled with the one colour, and a lit material is drawn with 0, 1
// and 2 lamps. The row of solid, white with three sizes thus makes nine rehearsals.
struct Mix {
    Material material;
    Colour texels;
    std::initializer_list<Pixels> sizes;
};

const Mix mixes[]{
    {flat, white, {odd_sides}},
    {flat, see_through, {odd_sides, round_width, round_sides}},
    {solid, white, {odd_sides, round_height, round_sides}},
    {solid, see_through, {odd_sides}},
    {tiled(solid), white, {odd_sides, round_sides}},
    {lying, white, {round_sides}},
    {lying, see_through, {odd_sides, round_sides}},
    {tiled(lying), white, {round_sides}},
    {tiled(lying), see_through, {round_sides}},
    {stain, see_through, {odd_sides, round_sides}},
    {tiled(stain), see_through, {round_sides}},
    {mist, see_through, {odd_sides}},
};

}  // namespace

WarmUp::WarmUp(GlRenderer& renderer) : renderer{renderer} {
    // Rehearsals keep references to these textures. Growing a deque at its end leaves such
    // references valid, where a vector would move its elements and leave them dangling.
    const GlTexture& plain = stand_ins.emplace_back();
    // The plain texture has no texels to choose, so the vertices bring the half-transparent colour
    // here. The mixes below keep white vertices and vary the texels instead.
    for (const Colour colour : {white, see_through}) rehearsals.push_back({plain, flat, colour});
    rehearsals.push_back({stand_ins.emplace_back(Typeface::Sheet{round_width}), flat});
    for (const auto& [material, texels, sizes] : mixes) {
        for (const Pixels size : sizes) {
            const GlTexture& image =
                stand_ins.emplace_back(Mipmaps::of(Picture{size, texels}, /*opaque=*/texels == white));
            for (int lights = 0; lights <= (material.lighting ? most_point_lights : 0); ++lights)
                rehearsals.push_back({image, material, white, lights});
        }
    }
}

void WarmUp::step() {
    // The clock is read only between rehearsals, so a slow one runs past the 8 ms, and the rest
    // wait for the next call.
    const auto deadline = std::chrono::steady_clock::now() + time_per_step;
    while (!done() && std::chrono::steady_clock::now() < deadline) rehearse(rehearsals[next++]);
}

void WarmUp::rehearse(const Rehearsal& rehearsal) {
    Pass pass{.port = {0, 0, 1, 1}};
    // Only the first point_lights sources are filled in; the others keep what the pass starts
    // with.
    std::fill_n(pass.lights.sources.begin(), rehearsal.point_lights, Light::point({0, 0, 1}, 2, white));
    Mesh quad = model_floor_quad({-1, -1, 0}, {1, 1, 0});
    for (Vertex& vertex : quad) vertex.colour = rehearsal.colour;

    renderer.begin_pass(pass);
    renderer.draw_triangles(quad, rehearsal.texture, rehearsal.material);
    renderer.flush();
}

}  // namespace quorvash
