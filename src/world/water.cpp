/*
 * Builds the water surfaces and draws them as merged, translucent models. One `Water` piece
 * collects the tiles of its kind, darkens them near invisible walls, adds banks where natural
 * ground adjoins, and hides the other pieces. `WaterEdge` pieces merge later, at scene start, so
 * that their bounds are still there when `Water` asks where the surf is. Vertex colour carries the
 * depth: white is shallow, and `deepen` recolours it.
 */
#include "world/water.hpp"

#include <glm/common.hpp>

#include "content_names.hpp"
#include "engine/graphics/canvas.hpp"
#include "world/depths.hpp"
#include "world/floor_kinds.hpp"
#include "world/ground_map.hpp"
#include "world/invisible_wall.hpp"
#include "world/skirt.hpp"

namespace quorvash {
namespace {

constexpr float water_level = 7.5;

constexpr Colour deep{105, 128, 165};
constexpr float shelf_width = 24;

constexpr Colour wet_ground{70, 45, 25};
// The band starts as clear water at the ragged line, turns to wet ground one unit on, and has
// faded out at six.
constexpr Skirt::Hem bank_hems[]{
    {0, water_level, white}, {1, water_level, wet_ground.faded(0.6)}, {6, water_level, wet_ground.faded(0)}};
constexpr Skirt bank{.reach = 9, .roughness = 0.5, .hems = bank_hems};
constexpr float bank_repeat = 128;

/// Darkens clear water within `margin` of the `barriers` that keep walkers out.
void deepen(std::span<Vertex> water, std::span<const Rect> barriers, float margin) {
    for (Vertex& vertex : water) {
        const auto covers = [&](const Rect& barrier) { return barrier.grown(margin).contains(vertex.position); };
        // Only pure white changes, so the wet ground hems of a bank keep their colours.
        if (vertex.colour == white && std::ranges::any_of(barriers, covers)) vertex.colour = deep;
    }
}

/// Only a tile that is part deep and part shallow is cut into squares.
void add_tile(Mesh& mesh, const Rect& area, std::vector<Rect> barriers) {
    // The margin of 1 matches the one given to `deepen` below, so no barrier that could darken
    // this tile is dropped.
    std::erase_if(barriers, [&](const Rect& barrier) { return !barrier.overlaps(area.grown(1)); });
    // Rounding up keeps squares within the shelf width: 100 units make 5 squares of 20.
    const Vec2 count = glm::ceil(area.size() / shelf_width);
    Mesh squares;
    for (int row = 0; row < count.y; ++row) {
        for (int column = 0; column < count.x; ++column) {
            const Rect uv = Rect::at(Vec2{column, row} / count, 1.f / count);
            add_floor(squares, Rect::at(area.corner() + uv.corner() * area.size(), area.size() / count), water_level,
                      uv);
        }
    }
    deepen(squares, barriers, 1);

    // If the corners agree, a single floor in that colour replaces the squares and saves vertices.
    // The tile needs some area, or there would be no first vertex.
    const Colour first = squares.front().colour;
    if (std::ranges::all_of(squares, [&](const Vertex& vertex) { return vertex.colour == first; })) {
        squares.clear();
        add_floor(squares, area, water_level);
        for (Vertex& vertex : squares) vertex.colour = first;
    }
    mesh.insert(mesh.end(), squares.begin(), squares.end());
}

template <class T>
std::vector<Rect> bounds_of_all(Scene& scene) {
    std::vector<Rect> areas;
    for (const T& object : scene.all<T>()) areas.push_back(object.bounds());
    return areas;
}

/// Ponds and brooks get rounded banks; a pool's rim stays straight, and surf is a shore already.
void add_banks(Mesh& mesh, Scene& scene, std::span<const Rect> barriers) {
    // Fringes are left out, so the ground beneath them decides whether there is a bank.
    const GroundMap ground{scene, [](const FloorKind& kind, const Rect&) { return kind.fringe_of.empty(); }};
    const std::vector<Rect> surf = bounds_of_all<WaterEdge>(scene);
    const auto is_bank = [&](Vec2 point) {
        const FloorKind* kind = ground.topmost_at(point);
        return kind && kind->natural &&
               std::ranges::none_of(surf, [&](const Rect& area) { return area.contains(point); });
    };
    const std::size_t first = mesh.size();
    add_skirt(mesh, bank, bounds_of_all<Water>(scene), water_level, is_bank);
    // The wider margin carries the dark water on into the bank, whose ragged line lies outside the
    // tiles.
    deepen(std::span{mesh}.subspan(first), barriers, bank.reach);
    // The texture does not repeat, so it is folded to and fro.
    for (Vertex& vertex : std::span{mesh}.subspan(first)) {
        // Runs from 1 at 0 down to 0 at 128 units and back to 1 at 256, so the texture meets
        // itself without a seam.
        vertex.uv = glm::abs(glm::mod(vertex.uv / bank_repeat, 2.f) - 1.f);
    }
}

/// Where a point of a piece, from (0, 0) to (1, 1), lies on a texture whose top edge is toward `land`.
Vec2 facing(float land, Vec2 point) {
    if (land == 90) return point;
    // Land to the right: points with x = 1 get a vertical coordinate of 0, the texture's top edge.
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
    // A hidden piece is already part of another's model. The piece that merges sees what is in the
    // scene at that moment, so the walls, floors and edges it depends on must be there by then.
    if (!visible) return;
    Mesh mesh;
    const std::vector<Rect> barriers = bounds_of_all<InvisibleWall>(scene());
    for (Water& piece : scene().all<Water>()) {
        add_tile(mesh, piece.area(), barriers);
        piece.visible = &piece == this;
    }
    add_banks(mesh, scene(), barriers);
    merged = freeze(mesh);
}

WaterEdge::WaterEdge() : WaterSurface{Image::txt_water_edge} {}

void WaterEdge::on_create() {
    // The placed angle tells where the land is. It is kept for `facing`, and the piece itself is
    // set upright so that its area stays a plain rectangle.
    direction = angle();
    set_angle(0);
}

void WaterEdge::on_scene_start() {
    Mesh mesh;
    for (WaterEdge& piece : scene().all<WaterEdge>()) {
        piece.add_to(mesh);
        // Unlike hidden `Water` pieces, merged edges are removed, which must wait until their
        // vertices are in the mesh.
        if (&piece != this) piece.destroy();
    }
    merged = freeze(mesh);
}

void WaterEdge::add_to(Mesh& mesh) const {
    const std::size_t first = mesh.size();
    add_floor(mesh, area(), water_level);
    // Starts at the vertices just added, since turning those of earlier pieces again would spoil
    // them.
    for (Vertex& vertex : std::span{mesh}.subspan(first)) vertex.uv = facing(direction, vertex.uv);
}

}  // namespace quorvash
