#include "world/floor.hpp"

#include "engine/graphics/canvas.hpp"
#include "world/box_mesh.hpp"
#include "world/depths.hpp"
#include "world/floor_kinds.hpp"
#include "world/water.hpp"

namespace quorvash {
namespace {

using enum FloorKind::Layer;

struct LayerLook {
    float height;
    float depth;
};

constexpr LayerLook look_of(FloorKind::Layer layer) {
    switch (layer) {
        case trim: return {2, depths::floor_trim};
        case plateau: return {31, depths::walls};
        case grating: return {31, depths::overhead};
        default: return {0, depths::floors};
    }
}

constexpr float depth_between_kinds = 0.1;
constexpr float jetty_height = 8;
constexpr int sheen_frames = 9;
constexpr float walk_per_frame = 5;

}  // namespace

Floor::Floor(const FloorKind* kind) : Piece{Vec2{kind->side}}, kind{*kind} {}

void Floor::on_create() {
    depth = look_of(kind.layer).depth - depth_between_kinds * static_cast<float>(&kind - floor_kinds.data());

    Mesh tops;
    Mesh cliffs;
    std::vector<Rect> all_areas;
    for (const Floor& piece : scene().all<Floor>()) {
        if (&piece.kind != &kind) continue;
        piece.add_floor_to_model(tops);
        all_areas.push_back(piece.area());
        const float top = piece.height();
        if (kind.layer == plateau) add_sides(cliffs, piece.area(), top, Vec3{piece.area().size(), top} / *kind.repeat);
        if (top == jetty_height) depth = depths::jetties;
    }
    // Most cliffs are under a neighbour's top, and cost nothing when they come after it.
    tops.insert(tops.end(), cliffs.begin(), cliffs.end());
    merged = freeze(tops);
    merged_areas = std::move(all_areas);

    for (Floor& piece : scene().all<Floor>()) {
        if (&piece.kind == &kind && &piece != this) piece.destroy();
    }
}

float Floor::height() const { return look_of(kind.layer).height; }

void Floor::add_floor_to_model(Mesh& mesh) const {
    const Rect whole_texture{0, 0, 1, 1};
    add_floor(mesh, area(), height(),
              kind.repeat ? Rect::at(area().corner() / *kind.repeat, area().size() / *kind.repeat) : whole_texture);
}

void Floor::draw(Canvas& canvas) const {
    // A floor that leaves no depth cannot fight with what lies flat on it.
    const auto tiled = canvas.with({.repeat = true, .depth_write = kind.layer == plateau});
    // The wires of a grating are too fine to cut out cleanly. It comes after the actors, so it can blend.
    const auto blended = canvas.with({.alpha_test = kind.layer == grating ? std::optional{1} : std::nullopt});
    canvas.model(merged, {kind.texture, frame_in_view(canvas.view())});
}

void FloorTile::end_step() {
    for (std::size_t i = 0; i < img_number.size(); ++i) {
        const auto& player = state().level.players[i];
        const float walked = player ? glm::distance(player->position(), player->previous_position()) : 0;
        if (walked == 0) continue;
        img_number[i] = below(img_number[i], sheen_frames) ? img_number[i] + walked / walk_per_frame : 0;
    }
}

int FloorTile::frame_in_view(int view) const {
    return std::min(static_cast<int>(img_number.at(view) + tolerance), sheen_frames - 1);
}

void WoodFloor::on_create() {
    z = height();
    Floor::on_create();
}

float WoodFloor::height() const {
    const bool wet =
        scene().would_touch<Water>(*this, position() + 1.f) || scene().would_touch<WaterEdge>(*this, position() - 1.f);
    return wet ? jetty_height : 0;
}

}  // namespace quorvash
