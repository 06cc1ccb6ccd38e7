/*
 * Cuts a fixed run of triangles into stretches, each with a bounding box, and on each draw gives
 * the frame's list only those that may be in view. The constructor puts the vertices in either
 * `small` or `large`, and `add_to` chooses its path by whether `large` holds a value.
 */
#include "platform/desktop/gl/frozen_mesh.hpp"

#include <glm/common.hpp>
#include <glm/ext/vector_bool3.hpp>
#include <glm/ext/vector_bool4.hpp>
#include <glm/vector_relational.hpp>

namespace quorvash {
namespace {

constexpr int most_small_vertices = 96;
constexpr int vertices_per_stretch = 192;
// A multiple of 3 keeps every triangle whole within one stretch. The other bound gives a small
// mesh at most one stretch, so `add_small`, which adds the whole mesh, runs at most once for each
// `add_to`.
static_assert(most_small_vertices <= vertices_per_stretch && vertices_per_stretch % 3 == 0);

}  // namespace

bool all_opaque(std::span<const Vertex> vertices) {
    return std::ranges::all_of(vertices, [](const Vertex& vertex) { return vertex.colour.a == 255; });
}

FrozenMesh::FrozenMesh(std::span<const Vertex> triangles) : is_opaque{all_opaque(triangles)} {
    for (int index = 0; const Vertex& vertex : triangles) {
        if (index % vertices_per_stretch == 0) stretches.push_back({index, 0, vertex.position, vertex.position});
        Stretch& stretch = stretches.back();
        stretch.count = ++index - stretch.first;
        stretch.lowest = glm::min(stretch.lowest, vertex.position);
        stretch.highest = glm::max(stretch.highest, vertex.position);
    }
    if (triangles.size() <= most_small_vertices) {
        small.assign(triangles.begin(), triangles.end());
    } else {
        large.emplace().fill(triangles, GL_STATIC_DRAW);
    }
}

void FrozenMesh::add_to(DrawList& list, const Mat4& transform, const DrawState& state) const {
    const Mat4 to_clip_space = list.pass().view_projection * transform;
    for (const Stretch& stretch : stretches) {
        if (stretch.out_of_sight(to_clip_space)) continue;
        large ? list.add(*large, stretch.first, stretch.count, transform, state) : add_small(list, transform, state);
    }
}

void FrozenMesh::add_small(DrawList& list, const Mat4& transform, const DrawState& state) const {
    const glm::mat3 for_normals = normal_transform(transform);
    // This `add` takes no transform, so the list's copy is moved here, and `small` stays as it was
    // for the next draw.
    for (Vertex& vertex : list.add(small, state)) {
        vertex.position = transform * glm::vec4{vertex.position, 1};
        vertex.normal = for_normals * vertex.normal;
    }
}

bool FrozenMesh::Stretch::out_of_sight(const Mat4& to_clip_space) const {
    // Whether all eight corners of its box lie beyond the left, bottom, right or top edge.
    glm::bvec4 all_beyond{true};
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 point = glm::mix(lowest, highest, glm::bvec3{corner & 1, corner & 2, corner & 4});
        const glm::vec4 seen = to_clip_space * glm::vec4{point, 1};
        // A point is beyond the right edge when x > w, and beyond the left when -x > w. Each edge
        // is tallied by itself, since a box with corners past opposite edges may still cross the
        // view.
        all_beyond = all_beyond && glm::greaterThan(glm::vec4{-seen.x, -seen.y, seen.x, seen.y}, glm::vec4{seen.w});
    }
    return glm::any(all_beyond);
}

}  // namespace quorvash
