#include "world/water.hpp"

#include "content_names.hpp"
#include "engine/graphics/canvas.hpp"
#include "world/depths.hpp"

namespace quorvash {
namespace {

constexpr float water_level = 7.5;

/// Where a point of a piece, from (0, 0) to (1, 1), lies on a texture whose top edge is toward `land`.
Vec2 facing(float land, Vec2 point) {
    if (land == 90) return point;
    if (land == 0) return 1.f - Vec2{point.y, point.x};
    if (land == 270) return 1.f - point;
    return {point.y, point.x};
}

}  // namespace

WaterSurface::WaterSurface(Image texture) : Piece{Vec2{side}}, texture{texture} { depth = depths::water; }

void WaterSurface::draw(Canvas& canvas) const {
    const auto translucent = canvas.with({.alpha_test = 1, .depth_write = false});
    canvas.model(merged, texture);
}

Water::Water() : WaterSurface{Image::txt_water} {}

void Water::on_create() {
    if (!visible) return;
    Mesh mesh;
    for (Water& piece : scene().all<Water>()) {
        add_floor(mesh, piece.area(), water_level);
        piece.visible = &piece == this;
    }
    merged = freeze(mesh);
}

WaterEdge::WaterEdge() : WaterSurface{Image::txt_water_edge} {}

void WaterEdge::on_create() {
    direction = angle();
    set_angle(0);
}

void WaterEdge::on_scene_start() {
    Mesh mesh;
    for (WaterEdge& piece : scene().all<WaterEdge>()) {
        piece.add_to(mesh);
        if (&piece != this) piece.destroy();
    }
    merged = freeze(mesh);
}

void WaterEdge::add_to(Mesh& mesh) const {
    const std::size_t first = mesh.size();
    add_floor(mesh, area(), water_level);
    for (Vertex& vertex : std::span{mesh}.subspan(first)) vertex.uv = facing(direction, vertex.uv);
}

}  // namespace quorvash
