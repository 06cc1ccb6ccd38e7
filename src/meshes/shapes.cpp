/*
 * Makes and reshapes lists of triangles. The builders all rest on triangle(), which gives its
 * three vertices the normal of their plane; the others cut their outlines into such triangles, and
 * append() and join() string them together in order. Triangles share no vertices, so a quad takes
 * six, and without_side() relies on that count and order. For the same reason smooth() has to find
 * neighbours by comparing positions.
 */
#include "meshes/shapes.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include <glm/ext/matrix_transform.hpp>
#include <glm/geometric.hpp>
#include <glm/mat3x3.hpp>
#include <glm/trigonometric.hpp>

namespace quorvash::shapes {
namespace {

constexpr std::ptrdiff_t vertices_per_quad = 6;
/// Corners that are meant to meet may differ by a rounding error.
constexpr float same_point = 0.001F;

const Corner& after(const Ring& corners, std::size_t index) { return corners[(index + 1) % corners.size()]; }

}  // namespace

Ring ring(int corners, float radius, Vec3 centre, float first_angle, Plane plane) {
    Ring result;
    for (int k = 0; k < corners; ++k) {
        const float angle = glm::radians(first_angle + 360 * static_cast<float>(k) / static_cast<float>(corners));
        result.push_back({centre + radius * (std::cos(angle) * plane.first + std::sin(angle) * plane.second)});
    }
    return result;
}

Ring rectangle(Vec2 from, Vec2 to, float z) {
    return {{{from.x, from.y, z}}, {{to.x, from.y, z}}, {{to.x, to.y, z}}, {{from.x, to.y, z}}};
}

Mesh triangle(Corner a, Corner b, Corner c) {
    const Vec3 normal = glm::normalize(glm::cross(b.position - a.position, c.position - a.position));
    return {{a.position, normal, a.uv}, {b.position, normal, b.uv}, {c.position, normal, c.uv}};
}

// The cut runs from a to c, so these two appear twice. If the corners do not lie in one plane,
// each half has its own normal.
Mesh quad(Corner a, Corner b, Corner c, Corner d) { return join({triangle(a, b, c), triangle(c, d, a)}); }

Mesh polygon(const Ring& outline) {
    Mesh mesh;
    for (std::size_t k = 2; k < outline.size(); ++k) append(mesh, triangle(outline[0], outline[k - 1], outline[k]));
    return mesh;
}

Mesh fan(const Ring& rim, Corner point) {
    Mesh mesh;
    for (std::size_t k = 0; k < rim.size(); ++k) append(mesh, triangle(rim[k], after(rim, k), point));
    return mesh;
}

Mesh frustum(const Ring& from, const Ring& to) {
    Mesh mesh;
    // Corners pair up by index, so both rings need equally many. Side k starts at corner k.
    for (std::size_t k = 0; k < from.size(); ++k) append(mesh, quad(from[k], after(from, k), after(to, k), to[k]));
    return mesh;
}

Mesh open_box(const Ring& foot, const Ring& top) {
    const auto side = [&](std::size_t left, std::size_t right) {
        return quad({foot[left].position, {0, 0}}, {top[left].position, {0, 1}}, {top[right].position, {1, 1}},
                    {foot[right].position, {1, 0}});
    };
    const Mesh lid = quad({top[0].position, {0, 0}}, {top[1].position, {1, 0}}, {top[2].position, {1, 1}},
                          {top[3].position, {0, 1}});
    // This order has to match BoxFace. In a ring from rectangle(), corners 3 and 2 lie at +y,
    // hence plus_y follows the lid.
    return join({lid, side(3, 2), side(1, 0), side(0, 3), side(2, 1)});
}

Mesh open_box(Vec2 half_size, float height) {
    return open_box(rectangle(-half_size, half_size, 0), rectangle(-half_size, half_size, height));
}

Mesh blade(const Blade& leaf, Region picture) {
    // Halved, as each width is laid out to both sides of the middle. `facing` must not run along
    // the leaf, or the cross product is zero.
    const Vec3 across = glm::normalize(glm::cross(leaf.tip - leaf.base, leaf.facing)) / 2.0F;
    return quad({leaf.base - across * leaf.base_width, picture.at({0, 0})},
                {leaf.base + across * leaf.base_width, picture.at({1, 0})},
                {leaf.tip + across * leaf.tip_width, picture.at({1, 1})},
                {leaf.tip - across * leaf.tip_width, picture.at({0, 1})});
}

Mesh join(std::initializer_list<Mesh> pieces) {
    Mesh mesh;
    for (const Mesh& piece : pieces) append(mesh, piece);
    return mesh;
}

void append(Mesh& mesh, const Mesh& piece) { mesh.insert(mesh.end(), piece.begin(), piece.end()); }

Mesh without_side(Mesh quads, std::size_t side) {
    const auto first = quads.begin() + static_cast<std::ptrdiff_t>(side) * vertices_per_quad;
    // Side 2 is vertices 12 to 17. The sides after it move down by one number.
    quads.erase(first, first + vertices_per_quad);
    return quads;
}

Mesh without_side(Mesh box, BoxFace face) { return without_side(std::move(box), static_cast<std::size_t>(face)); }

Mesh flipped(Mesh mesh) {
    // Reversing the list reverses the turn of each triangle, but also the order of the sides, so
    // their numbers change.
    std::ranges::reverse(mesh);
    for (Vertex& vertex : mesh) vertex.normal = -vertex.normal;
    return mesh;
}

Mesh placed(Mesh mesh, const glm::mat4& transform) {
    for (Vertex& vertex : mesh) {
        vertex.position = Vec3(transform * glm::vec4(vertex.position, 1));
        // The 3x3 part leaves out the movement, which must not bend a direction, and normalising
        // takes out the scale.
        vertex.normal = glm::normalize(glm::mat3(transform) * vertex.normal);
    }
    return mesh;
}

glm::mat4 move_by(Vec3 offset) { return glm::translate(glm::mat4(1), offset); }

glm::mat4 turn_by(float angle, Vec3 axis) { return glm::rotate(glm::mat4(1), glm::radians(angle), axis); }

Mesh smooth(Mesh mesh, float crease) {
    // The sums read this copy, so that vertices already blended do not influence the rest.
    const Mesh flat = mesh;
    const float least_agreement = std::cos(glm::radians(crease));
    for (Vertex& vertex : mesh) {
        Vec3 sum{0};
        for (const Vertex& other : flat) {
            const bool meets = glm::distance(other.position, vertex.position) < same_point;
            // A crease of 180 sets the limit to -1 and lets all normals in. The vertex's own
            // normal counts too, and a quad counts twice at the ends of its diagonal.
            if (meets && glm::dot(other.normal, vertex.normal) >= least_agreement) sum += other.normal;
        }
        vertex.normal = glm::normalize(sum);
    }
    return mesh;
}

Mesh mapped(Mesh mesh, const std::function<Vec2(const Vertex&)>& rule) {
    for (Vertex& vertex : mesh) vertex.uv = rule(vertex);
    return mesh;
}

Vec3 main_axis(Vec3 normal) {
    // The first axis wins a tie, so z comes before y, and y before x.
    const std::array axes{z_axis, y_axis, -y_axis, x_axis, -x_axis, -z_axis};
    return std::ranges::max(axes, {}, [&](Vec3 axis) { return glm::dot(axis, normal); });
}

}  // namespace quorvash::shapes
