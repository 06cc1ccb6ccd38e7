#include "world/wall.hpp"

#include <glm/common.hpp>

#include "engine/graphics/canvas.hpp"
#include "world/box_mesh.hpp"
#include "world/depths.hpp"
#include "world/invisible_wall.hpp"
#include "world/wall_kinds.hpp"

namespace quorvash {
namespace {

constexpr float texture_height = 32;
constexpr int ticks_per_frame = 2;
/// Too little for the eye, and enough for the depth buffer.
constexpr float hair = 0.125;

}  // namespace

Wall::Wall(const WallKind* kind) : Piece{kind->size}, kind{*kind} {}

void Wall::on_create() {
    depth = depths::walls;
    set_angle(0);
}

void Wall::on_scene_start() {
    if (!visible) {
        if (hitting_invisible_wall()) destroy();
        return;
    }
    expect(kind.texture);
    Mesh mesh;
    for (Wall& piece : scene().all<Wall>()) {
        if (piece.kind.texture != kind.texture) continue;
        piece.add_to_block_model(mesh);
        piece.visible = &piece == this;
    }
    merged = freeze(mesh);
}

void Wall::add_to_block_model(Mesh& mesh) const {
    // Pieces overlap where they meet. So that no two faces share a plane there, each kind is a hair lower and a hair
    // thicker than the one before.
    const float hairs = hair * static_cast<float>(crossing_rank(kind));
    const float top = kind.height - hairs;
    const Vec2 across{size.x < size.y, size.y < size.x};
    const Rect box = Rect::around(position(), area().size() + across * hairs / 2.f);

    const Vec2 repeats = area().size() / std::max(size.x, size.y);
    add_floor(mesh, box, top, Rect::at({}, repeats));
    add_sides(mesh, box, top, {repeats, kind.height / texture_height});
}

/// Only a piece's middle counts, and never more than the piece itself: a short one must not give way to a neighbour.
bool Wall::hitting_invisible_wall() const {
    constexpr float inner_share = 0.95;
    const Vec2 middle = size * glm::min(scale(), 1.f) * inner_share;
    return scene().touching<InvisibleWall>(Shape::box(Rect::around(position(), middle))).any();
}

void Wall::draw(Canvas& canvas) const {
    const auto tiled = canvas.with({.repeat = true});
    const auto frame = scene().ticks(Timer::Clock::play) / ticks_per_frame % kind.frames;
    canvas.model(merged, {kind.texture, static_cast<int>(frame)});
}

}  // namespace quorvash
