/*
 * Builds the outdoor models, mostly from rings of corners joined by triangles or quads. Helpers
 * make the parts that repeat, such as a bale, a spike or the slope between two contours, and the
 * builders place and join them. Where a part is smoothed before joining, its edges against the
 * other parts stay sharp.
 */
#include <array>

#include <glm/common.hpp>

#include "meshes/builders.hpp"
#include "meshes/shapes.hpp"

namespace quorvash {

using namespace shapes;

namespace {

// Lays the texture on from straight above, whatever the height. The clamp holds corners that stick
// out at the picture's edge: (218, 59) gets u = 1 and v = 0.43.
Ring contour(float z, std::initializer_list<Vec2> points) {
    Ring corners;
    for (const Vec2 point : points) {
        corners.push_back({{point, z}, glm::clamp(point / Vec2{216, 137.14}, 0.0F, 1.0F)});
    }
    return corners;
}

/// The slope between two contours of unequal length. `leans_on` names the upper corner of each lower edge.
Mesh slope(const Ring& lower, const Ring& upper, const std::vector<std::size_t>& leans_on) {
    Mesh mesh;
    for (std::size_t k = 0; k < lower.size(); ++k) {
        const std::size_t next = (k + 1) % lower.size();
        append(mesh, triangle(lower[k], lower[next], upper[leans_on[k]]));
        if (leans_on[next] != leans_on[k]) {
            append(mesh, triangle(lower[next], upper[leans_on[next]], upper[leans_on[k]]));
        }
    }
    return mesh;
}

/// The picture is turned differently from bale to bale, so that no two neighbours look alike.
Mesh square_bale(Vec3 foot, float turn, int quarter_turns_of_picture) {
    // The turn applies before the move, so a bale turns about its own foot and not about the
    // model's origin.
    Mesh mesh = placed(open_box({6, 12}, 12), move_by(foot) * turn_by(turn));
    for (int k = 0; k < quarter_turns_of_picture; ++k) {
        // A quarter turn takes (u, v) to (v, 1 - u), so (0, 0) becomes (0, 1), and four of them
        // would restore the picture.
        for (Vertex& vertex : mesh) vertex.uv = {vertex.uv.y, 1 - vertex.uv.x};
    }
    return mesh;
}

/// It takes its colours from the middle of the plate's picture.
Mesh spawner_spike(Vec2 base, Vec2 tip) {
    constexpr Region picture{{0.1563, 0.1875}, {0.8563, 0.8875}};
    const Ring foot = ring(5, 5.94F, {base, 0});
    Mesh mesh;
    for (std::size_t k = 0; k < 5; ++k) {
        // Each of the five sides takes a fifth of the picture's width: side 2 spans 0.4 to 0.6,
        // with its tip at 0.5.
        const auto uv = [&](float across, float up) { return picture.at({(static_cast<float>(k) + across) / 5, up}); };
        append(mesh, triangle({foot[k].position, uv(0, 0)}, {foot[(k + 1) % 5].position, uv(1, 0)},
                              {{tip, 41.58}, uv(0.5F, 1)}));
    }
    return smooth(mesh);
}

}  // namespace

Mesh build_mod_big_rock() {
    const Ring ground = contour(0, {{5, 2},
                                    {151, -2},
                                    {158, 7},
                                    {160, 44},
                                    {212, 48},
                                    {218, 59},
                                    {215, 129},
                                    {210, 135},
                                    {58, 136},
                                    {54, 129},
                                    {48, 107},
                                    {8, 104},
                                    {0, 97},
                                    {-2, 11}});
    const Ring shoulder =
        contour(50, {{30, 30}, {126, 20}, {136, 66}, {196, 76}, {186, 106}, {85, 116}, {75, 82}, {40, 72}});
    // Two points still work as a ring. The slope leans on one end and then the other, so the gap
    // triangles meet along the ridge from both sides and close the top.
    const Ring ridge = contour(70, {{80, 50}, {126, 88}});
    return smooth(join({slope(ground, shoulder, {0, 1, 1, 2, 3, 3, 4, 4, 5, 5, 6, 7, 7, 0}),
                        slope(shoulder, ridge, {0, 0, 1, 1, 1, 1, 0, 0})}));
}

Mesh build_mod_bales() {
    return join({square_bale({9.6, -1.2, 0}, 0, 0), square_bale({24.8, 1.2, 0}, 0, 2), square_bale({-4.4, 0, 0}, 0, 1),
                 square_bale({16.9938, -0.0389, 12}, 5, 0), square_bale({-23.5579, -0.3743, 0}, -10, 3)});
}

Mesh build_mod_round_bale() {
    // Where each side starts and ends in u. They keep to the texture's flanks, clear of the ends' coil.
    constexpr std::array<Vec2, 7> strips{{{0, 0.0837},
                                          {0.0837, 0.1673},
                                          {0.1673, 0.251},
                                          {0.251, 0.3346},
                                          {0.7699, 0.846},
                                          {0.846, 0.922},
                                          {0.922, 0.9981}}};
    // The rings start at 14 degrees and go from +x toward -z in steps of 360 / 7, which centres
    // side 1 at about 91 degrees, almost straight down. With a radius of 20 and the centre at
    // 18.1, that side lies just above the floor, and it is skipped below.
    constexpr std::size_t underside = 1;
    const Ring front = ring(7, 20, {0.05, -20, 18.1}, 14, {x_axis, -z_axis});
    const Ring back = ring(7, 20, {0.05, 20, 18.1}, 14, {x_axis, -z_axis});

    Mesh round;
    for (std::size_t k = 0; k < strips.size(); ++k) {
        if (k == underside) continue;
        const std::size_t next = (k + 1) % strips.size();
        append(round, quad({front[k].position, {strips[k].x, 0}}, {front[next].position, {strips[k].y, 0}},
                           {back[next].position, {strips[k].y, 1}}, {back[k].position, {strips[k].x, 1}}));
    }
    // Both ends take their picture from x and z. The front polygon is flipped because the two
    // rings wind the same way, and it would otherwise face into the bale.
    const Mesh ends = mapped(join({polygon(back), flipped(polygon(front))}), [](const Vertex& vertex) {
        return Vec2{0.5094, 0.9563} - 0.024F * Vec2{vertex.position.x, vertex.position.z};
    });
    // Only the round side is smoothed; the ends join it afterwards and keep their flat shading.
    return join({smooth(round, 75), ends});
}

Mesh build_mod_beach_umbrella() {
    constexpr std::array<Vec2, 8> rim{
        {{28, 0}, {21, 21}, {0, 28}, {-17.5, 21}, {-28, 0}, {-21, -21}, {0, -28}, {17.5, -21}}};
    const Mesh pole = quad({{1.75, 0, 0}, {0.3031, 0.1313}}, {{-1.75, 0, 0}, {0.2031, 0.1313}},
                           {{-1.75, 0, 45.5}, {0.2031, 0.0313}}, {{1.75, 0, 45.5}, {0.3031, 0.0313}});
    Mesh canopy;
    for (std::size_t k = 0; k < rim.size(); ++k) {
        // Each of the eight panels shows the texture's full width, with the tip at its middle.
        append(canopy, triangle({{rim[k], 38.5}, {0, 1}}, {{rim[(k + 1) % rim.size()], 38.5}, {1, 1}},
                                {{0, 0, 52.5}, {0.5, 0.0156}}));
    }
    // The turn comes last, so that pole and canopy tilt as one. It carries the tip from z = 52.5
    // to about y = -18.
    return placed(join({pole, smooth(canopy)}), turn_by(20, x_axis));
}

Mesh build_mod_cooler() {
    constexpr Region lid{{0.0156, 0.4844}, {0.9844, 0.0156}};
    constexpr Region side{{1, 1}, {0, 0.4531}};
    return mapped(open_box({5, 9}, 11), [&](const Vertex& vertex) {
        // The top swaps u and v, which lays the lid's picture the other way round from the box's
        // own coordinates.
        return main_axis(vertex.normal) == z_axis ? lid.at({vertex.uv.y, vertex.uv.x}) : side.at(vertex.uv);
    });
}

Mesh build_mod_water_raft() {
    // The texture coordinates of a segment's first and second corner on each of the three rings.
    using Edge = std::array<Vec2, 2>;
    struct Tile {
        Edge outer, crest, inner;
    };
    constexpr Tile right{{{{1.1406, 1}, {0.5, 1}}}, {{{1, 0.5}, {0.3906, 0.5313}}}, {{{1.0625, 0}, {0.5, 0}}}};
    constexpr Tile left{{{{0.5, 1}, {0.0625, 1}}}, {{{0.3906, 0.5313}, {0, 0.5469}}}, {{{0.5, 0}, {0.0469, 0}}}};
    constexpr Tile patch{{{{0.3051, 0.1891}, {0.6869, 0.1891}}},
                         {{{0.3556, 0.294}, {0.6719, 0.294}}},
                         {{{0.3556, 0.3906}, {0.6719, 0.3906}}}};
    // One tile for each segment, so the rings that band joins need seven corners, as many as there
    // are tiles.
    constexpr std::array tiles{right, left, right, left, right, patch, left};

    // The member pointers choose which row of a tile goes with which ring. The raft calls it
    // twice, up from the outer ring to the crest and down to the inner one, and both calls use the
    // crest's row, so the picture meets there.
    const auto band = [&](const Ring& from, Edge Tile::*from_uv, const Ring& to, Edge Tile::*to_uv) {
        Mesh mesh;
        for (std::size_t k = 0; k < tiles.size(); ++k) {
            const std::size_t next = (k + 1) % tiles.size();
            const Edge& first = tiles[k].*from_uv;
            const Edge& second = tiles[k].*to_uv;
            append(mesh, quad({from[k].position, first[0]}, {from[next].position, first[1]},
                              {to[next].position, second[1]}, {to[k].position, second[0]}));
        }
        return mesh;
    };
    const Ring crest = ring(7, 12.96F, {0, 0, 4});
    // The bands are joined before smoothing, so that the shading can run across the crest that
    // they share.
    return smooth(join({band(ring(7, 17.6F, {0, 0, 0}), &Tile::outer, crest, &Tile::crest),
                        band(crest, &Tile::crest, ring(7, 9.4478F, {0, 0, 0}), &Tile::inner)}));
}

// The tips lie nearer the middle than the bases, so the spikes lean inward over the plate.
Mesh build_mod_zombie_spawner() {
    return join({
        spawner_spike({-41.58, -23.76}, {-29.997, -14.85}),
        spawner_spike({0, -47.52}, {-1.485, -32.967}),
        spawner_spike({38.61, -14.85}, {25.839, -8.316}),
        spawner_spike({20.79, 38.61}, {15.444, 25.542}),
        spawner_spike({-35.64, 32.67}, {-25.542, 21.384}),
        model_floor_quad({-47.53, -50.44, 0}, {43.65, 44.62, 0}),
    });
}

Mesh build_mod_ground_fog() {
    Mesh mesh;
    for (const float z : {2.0F, 7.0F, 12.0F, 17.0F, 22.0F}) {
        // The texture coordinates equal x and y, so the picture still covers a square once when it
        // is stretched.
        append(mesh, quad({{1, 1, z}, {1, 1}}, {{0, 1, z}, {0, 1}}, {{0, 0, z}, {0, 0}}, {{1, 0, z}, {1, 0}}));
    }
    return mesh;
}

}  // namespace quorvash
