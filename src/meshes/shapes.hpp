#pragma once

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <vector>

#include <glm/mat4x4.hpp>

#include "engine/graphics/mesh.hpp"

/// The few shapes that every prop is made of. Each comes with flat normals, on the side from which its corners turn
/// as +x does toward +y. Angles are in degrees.
namespace quorvash::shapes {

inline constexpr Vec3 x_axis{1, 0, 0};
inline constexpr Vec3 y_axis{0, 1, 0};
inline constexpr Vec3 z_axis{0, 0, 1};

struct Corner {
    Vec3 position;
    Vec2 uv{0, 0};
};

/// A closed outline. It faces the side from which its corners turn as +x does toward +y.
using Ring = std::vector<Corner>;

/// Where a ring lies. Its angles run from the first axis toward the second; a longer axis stretches it.
struct Plane {
    Vec3 first = x_axis;
    Vec3 second = y_axis;
};

/// A piece of a texture, which runs backwards where `to` is less than `from`.
struct Region {
    Vec2 from{0, 0};
    Vec2 to{1, 1};

    Vec2 at(Vec2 share) const { return from + (to - from) * share; }
};

/// A flat leaf, by the middles and widths of its two ends.
struct Blade {
    Vec3 base;
    Vec3 tip;
    float base_width;
    float tip_width = base_width;
    Vec3 facing = z_axis;
};

/// The faces of an open box, in the order in which it stores them.
enum class BoxFace : std::size_t { top, plus_y, minus_y, minus_x, plus_x };

Ring ring(int corners, float radius, Vec3 centre, float first_angle = 0, Plane plane = {});
Ring rectangle(Vec2 from, Vec2 to, float z);

Mesh triangle(Corner a, Corner b, Corner c);
Mesh quad(Corner a, Corner b, Corner c, Corner d);
/// A convex outline, filled with the fewest triangles.
Mesh polygon(const Ring& outline);
/// A triangle from each edge of `rim` to `point`: a cone, or a flat cap.
Mesh fan(const Ring& rim, Corner point);
/// The sides between two rings, one quad to an edge. They face outward when `from` faces `to`.
Mesh frustum(const Ring& from, const Ring& to);
/// A top and four sides between two rectangles, each showing the whole texture, with v = 0 at a side's foot.
Mesh open_box(const Ring& foot, const Ring& top);
Mesh open_box(Vec2 half_size, float height);
/// `picture` runs across the blade in u, and from its base to its tip in v.
Mesh blade(const Blade& leaf, Region picture);

Mesh join(std::initializer_list<Mesh> pieces);
void append(Mesh& mesh, const Mesh& piece);
/// Leaves out a side of a frustum or a box that nobody can see.
Mesh without_side(Mesh quads, std::size_t side);
Mesh without_side(Mesh box, BoxFace face);
/// The same triangles, facing the other way.
Mesh flipped(Mesh mesh);
/// Turns, moves and evenly scales a mesh.
Mesh placed(Mesh mesh, const glm::mat4& transform);
glm::mat4 move_by(Vec3 offset);
glm::mat4 turn_by(float angle, Vec3 axis = z_axis);

/// Blends the flat normals of the triangles that meet at a point, unless they differ by more than `crease`.
Mesh smooth(Mesh mesh, float crease = 180);

/// Gives each vertex the texture coordinates that `rule` finds for it.
Mesh mapped(Mesh mesh, const std::function<Vec2(const Vertex&)>& rule);
/// The axis, with its sign, along which `normal` mostly points: the view that a box projection takes of a face.
Vec3 main_axis(Vec3 normal);

}  // namespace quorvash::shapes
