/*
 * Builds the meshes of three trees, a cactus, a potted plant and a low pyramid. Each builder makes
 * its parts from triangles and blades, moves them with a matrix where they need it, and joins them
 * into one fresh list of vertices. Normals start flat, and smooth() then blends them by position
 * over whichever parts it is given together; the palm skips that step and stays faceted.
 */
#include <array>
#include <cmath>

#include <glm/common.hpp>
#include <glm/ext/matrix_transform.hpp>
#include <glm/geometric.hpp>

#include "meshes/builders.hpp"
#include "meshes/shapes.hpp"

namespace quorvash {

using namespace shapes;

namespace {

/// A three-sided spike, whose sides lie next to each other in a strip of the texture.
Mesh thin_trunk(float radius, float height, Vec2 first_uv, float side_width, Vec2 first_apex_uv) {
    const Ring foot = ring(3, radius, {0, 0, 0});
    Mesh mesh;
    for (std::size_t k = 0; k < 3; ++k) {
        const Vec2 shift{side_width * static_cast<float>(k), 0};
        // Side k looks k widths further along u: the tree's trunk starts its sides at 0.5265,
        // 0.5332 and 0.5398. The foot stays open.
        append(mesh, triangle({foot[k].position, first_uv + shift},
                              {foot[(k + 1) % 3].position, first_uv + shift + Vec2{side_width, 0}},
                              {{0, 0, height}, first_apex_uv + shift}));
    }
    return mesh;
}

Mesh tree_crown() {
    // The rim follows the texture's border, but bulges at the middles of its sides to look round.
    constexpr std::array<Vec2, 8> border{{{1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}}};
    // Here k may run one past the end, so rim(8) is rim(0). An even k lies 18.3848 from the axis,
    // an odd one 14.1421 along both x and y, which is 20 away. The uv ignores that stretch: (1, 0)
    // gives (1, 0.5).
    const auto rim = [&](std::size_t k) {
        const Vec2 way = border[k % border.size()];
        return Corner{{way * (k % 2 == 0 ? 18.3848F : 14.1421F), 17}, (way + 1.0F) / 2.0F};
    };
    Mesh mesh;
    for (const std::size_t k : {4U, 3U, 2U, 1U, 0U, 7U, 6U, 5U}) {
        append(mesh, triangle(rim(k), rim(k + 1), {{0, 0, 43}, {0.5, 0.5}}));
    }
    // Smoothing overwrites the normals, but the loop over the third corners below still needs each
    // face's own direction.
    const Mesh flat = mesh;
    mesh = smooth(mesh);
    // At the apex each face keeps leaning its own way, so that the top is not a flat spot of light.
    for (std::size_t apex = 2; apex < mesh.size(); apex += 3) {
        // The face from rim(0) to rim(1) looks mostly toward +x and a little toward +y, so it gets
        // (0.5306, 0.2307, 0.8156), which already has length 1.
        const Vec2 way{flat[apex].normal};
        const Vec2 lean = std::abs(way.x) > std::abs(way.y) ? Vec2{0.5306, 0.2307} : Vec2{0.2307, 0.5306};
        mesh[apex].normal = {lean * glm::sign(way), 0.8156};
    }
    return mesh;
}

/// A club with a pointed cap, around its foot's centre. Its picture lies on its side, and serves both of its halves.
/// The sector at the back has a sliver of its own, which it takes at the corner `seam`.
Mesh cactus_lobe(std::size_t seam) {
    struct Rib {
        Vec2 foot, top;
    };
    constexpr Rib front{{0.8296, 0.7957}, {0.4375, 0.875}};
    constexpr Rib flank{{0.8296, 0.5582}, {0.4337, 0.5582}};
    constexpr Rib back{{0.8296, 0.3207}, {0.3906, 0.25}};
    constexpr Rib sliver{{0.7969, 0.2813}, {0.3906, 0.125}};
    constexpr std::array ribs{front, flank, back, back, flank};
    constexpr std::size_t back_sector = 2;
    const Corner apex{{0.5, 0, 18}, {0.2969, 0.6719}};
    const Ring feet = ring(5, 1.7321F, {0, 0, 0});
    const Ring tops = ring(5, 3.4641F, {0, 0, 13});

    Mesh mesh;
    for (std::size_t k = 0; k < ribs.size(); ++k) {
        const auto edge = [&](std::size_t corner) {
            // Both corners of sector 2 have the back rib, which would squeeze its picture to a
            // line. So `seam` has to be 2 or 3, and the sectors beside it still use the usual rib.
            const Rib& rib = k == back_sector && corner == seam ? sliver : ribs[corner];
            return std::pair{Corner{feet[corner].position, rib.foot}, Corner{tops[corner].position, rib.top}};
        };
        const auto [foot, top] = edge(k);
        const auto [next_foot, next_top] = edge((k + 1) % ribs.size());
        append(mesh, join({triangle(foot, next_foot, next_top), triangle(top, next_top, apex),
                           triangle(next_top, top, foot)}));
    }
    return smooth(mesh);
}

// Works from right to left: scale, tilt from upright, then move, so `foot` is not scaled. `toward`
// may have any length, as glm::rotate normalises its axis, but must not be parallel to z, where
// the cross product is zero.
glm::mat4 sprouting(Vec3 foot, float tilt, Vec3 toward, float scale) {
    return move_by(foot) * turn_by(tilt, glm::cross(z_axis, toward)) * glm::scale(glm::mat4(1), Vec3{scale});
}

Mesh flower_pot() {
    const Ring foot = ring(6, 10, {0, 0, -11});
    const Ring rim = ring(6, 9, {0, 0, 9});
    const auto soil = [](Vec3 point) { return Corner{point, Vec2{0.1166, 0.2519} + 0.00125F * Vec2{point}}; };
    Mesh mesh;
    for (std::size_t k = 0; k < 6; ++k) {
        const std::size_t next = (k + 1) % 6;
        const float v = static_cast<float>(k) / 6;
        // Counted from k and not from `next`, which wraps to 0 on the last side, where v has to go
        // on from 5/6 to 1.
        const float next_v = static_cast<float>(k + 1) / 6;
        append(mesh, quad({foot[k].position, {0.475, v}}, {foot[next].position, {0.475, next_v}},
                          {rim[next].position, {0, next_v}}, {rim[k].position, {0, v}}));
        append(mesh, triangle(soil(rim[k].position), soil(rim[next].position), soil({0, 0, 9})));
    }
    return mesh;
}

}  // namespace

Mesh build_low_pyramid() {
    const auto corner = [](float x, float y, float z) {
        // Turns the picture by 45 degrees, so that the pyramid's corners meet the texture's, or
        // pass them slightly: (16, 0) gets (1.0143, 1.0143) and (-16, 0) gets (-0.0143, -0.0143).
        return Corner{{x, y, z}, 0.5F + 0.5143F * Vec2{x - y, x + y} / 16.0F};
    };
    const Corner east = corner(16, 0, 8);
    const Corner south = corner(0, 16, 8);
    const Corner west = corner(-16, 0, 8);
    const Corner north = corner(0, -16, 8);
    const Corner apex = corner(0, 0, 18);
    return smooth(join({triangle(south, west, apex), triangle(east, south, apex), triangle(north, east, apex),
                        triangle(west, north, apex)}));
}

Mesh build_mod_tree() { return join({thin_trunk(3, 38, {0.5265, 0.5206}, 0.02F / 3, {0.5298, 0.5406}), tree_crown()}); }

Mesh build_mod_pine_tree() {
    struct Branch {
        float direction, reach, tip_width;
    };
    struct Tier {
        float inner_z, outer_z, base_width;
        std::array<Branch, 3> branches;
    };
    constexpr std::array<Tier, 4> tiers{{
        {12.54F, 9.9F, 8.25F, {{{89, 11.48F, 8.25F}, {-30, 12.486F, 9.25F}, {-152, 12.3F, 8.95F}}}},
        {19.14F, 15.18F, 6.6F, {{{30, 10.2F, 5.7F}, {-89, 10.57F, 6.6F}, {147, 10.7F, 6.2F}}}},
        {25.74F, 21.78F, 5.28F, {{{0, 7.9F, 5.28F}, {-120, 8.2F, 5.18F}, {116, 8.5F, 5.32F}}}},
        {32.34F, 27.72F, 4.22F, {{{-58, 6.3F, 3.67F}, {179, 6.35F, 4.07F}, {61, 6.4F, 3.9F}}}},
    }};
    Mesh mesh = thin_trunk(1.32F, 31.68F, {0.4227, 1.0005}, 0.016F, {0.4533, 0.8969});
    for (const Tier& tier : tiers) {
        for (const Branch& branch : tier.branches) {
            const Blade bough{{0, 0, tier.inner_z}, {branch.reach, 0, tier.outer_z}, tier.base_width, branch.tip_width};
            append(mesh, placed(blade(bough, {{0, 1}, {0.9956, 0}}), turn_by(branch.direction)));
        }
    }
    // No two boughs share a corner and each one is flat, so in effect this rounds only the trunk.
    return smooth(mesh);
}

Mesh build_mod_palm_tree() {
    constexpr std::array<Blade, 6> fronds{{
        {.base{-3.71, 2.0, 18.54}, .tip{9.41, 2.0, 17.80}, .base_width = 4.80F, .facing{0.06, 0, 1}},
        {.base{-2.15, -1.81, 18.81}, .tip{-14.07, -6.41, 13.66}, .base_width = 5.04F, .facing{-0.37, -0.07, 0.93}},
        {.base{-5.10, -0.59, 18.29}, .tip{0.88, -11.12, 19.35}, .base_width = 4.56F, .facing{-0.17, 0, 0.98}},
        {.base{-1.17, -0.09, 18.99}, .tip{-3.47, 13.15, 18.58}, .base_width = 5.04F, .facing{-0.17, 0, 0.98}},
        {.base{-2.14, 1.81, 18.81}, .tip{6.69, -7.70, 23.42}, .base_width = 5.04F, .facing{-0.32, 0.15, 0.93}},
        {.base{-4.17, -1.72, 18.46}, .tip{-13.86, 6.10, 19.79}, .base_width = 4.56F, .facing{0.01, -0.15, 0.99}},
    }};
    Ring foot = ring(6, 2, {0, 0, 0});
    for (std::size_t k = 0; k < foot.size(); ++k) foot[k].uv = {k % 2 == 0 ? 0.0625 : 0.125, 0.1719};
    // The trunk is 20 long and leans 10 degrees toward -x: 20 * sin(10) = 3.473 and 20 * cos(10) =
    // 19.6962.
    Mesh mesh = fan(foot, {{-3.473, 0, 19.6962}, {0.0469, 1}});
    for (const Blade& frond : fronds) append(mesh, blade(frond, {{0.4063, 1}, {0.7719, 0}}));
    return mesh;
}

Mesh build_mod_cactus() {
    // The arms' open feet are buried in the first lobe. Turning the last arm by 225 degrees makes
    // its front rib look away from its lean, as the other arm's does.
    return join({
        placed(cactus_lobe(3), move_by({-0.5, 0, 0})),
        placed(cactus_lobe(3), sprouting({-2.2165, 0, 9.875}, 30, -x_axis, 0.5F)),
        placed(cactus_lobe(2), sprouting({0.1151, 0.1151, 3.8634}, 40, x_axis + y_axis, 0.425F) * turn_by(225)),
    });
}

Mesh build_mod_plant_potted() {
    constexpr std::array<Blade, 8> leaves{{
        {{-0.56, -2.11, 10.88}, {-0.56, -19.01, 17.72}, 7.04F},
        {{-1.34, 1.00, 10.88}, {-10.69, -9.75, 20.48}, 6.34F},
        {{-2.49, 0.96, 10.88}, {-18.40, 2.36, 18.08}, 6.65F},
        {{-1.04, 0.08, 11.60}, {-8.66, 9.12, 20.00}, 5.32F},
        {{0.78, -0.05, 10.88}, {1.05, 15.27, 16.88}, 6.39F},
        {{-0.42, -1.14, 10.88}, {9.84, 8.76, 18.08}, 5.94F},
        {{-2.16, -1.18, 10.88}, {11.87, -2.72, 17.72}, 6.12F},
        {{2.00, -1.12, 10.88}, {10.16, -9.57, 15.38}, 4.89F},
    }};
    Mesh mesh = flower_pot();
    for (const Blade& leaf : leaves) append(mesh, blade(leaf, {{0.505, 0}, {1, 1}}));
    // The pot's neighbouring sides differ by about 60 degrees and blend. The soil differs from
    // them by about 87, so the rim stays sharp.
    return smooth(mesh, 75);
}

}  // namespace quorvash
