/*
 * Turns the many placed pieces of a floor kind into one model, drawn by the piece whose creation
 * runs first. That piece gathers the areas, adds a ragged border or cliff where lower-ranked
 * ground lies beside it, and destroys the rest. Layer and table row together settle the drawing
 * order. The tile floor also keeps a sheen frame for each player's view, and wooden floors choose
 * their height piece by piece.
 */
#include "world/floor.hpp"

#include "engine/graphics/canvas.hpp"
#include "world/depths.hpp"
#include "world/floor_kinds.hpp"
#include "world/ground_map.hpp"
#include "world/skirt.hpp"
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

// Higher depths are drawn first, so a later row covers an earlier one: grass, row 0, gets 20 and
// sand, row 3, gets 19.7. The 14 rows spread over 1.3 at most, which keeps floors clear of the
// trim at 15.
constexpr float depth_between_kinds = 0.1;
/// Pieces of unequal lengths that only touch leave pinholes between them.
constexpr float seam_overlap = 0.0625;
constexpr float jetty_height = 8;
constexpr int sheen_frames = 9;
constexpr float walk_per_frame = 5;

constexpr Skirt::Hem spill_hems[]{{}};
constexpr Skirt spill{.reach = 8, .roughness = 1.3, .hems = spill_hems};

// The brink is lower than the actors, so that it hides nobody who stands against the cliff.
constexpr Skirt::Hem cliff_hems[]{{-1, 23, white}, {0.5, 19, {150, 145, 142}}, {6, 0, {72, 68, 70}}};
constexpr Skirt cliff{.reach = 5.5, .roughness = 2, .hems = cliff_hems};

}  // namespace

Floor::Floor(const FloorKind* kind) : Piece{Vec2{kind->side}}, kind{*kind} {}

void Floor::on_create() {
    depth = look_of(kind.layer).depth - depth_between_kinds * static_cast<float>(cover_rank(kind));
    expect(kind.texture);

    Mesh mesh;
    std::vector<Rect> all_areas;
    for (const Floor& piece : scene().all<Floor>()) {
        // Kinds are compared by address, as `cover_rank` also needs: `kind` must refer to a row of
        // the table itself.
        if (&piece.kind != &kind) continue;
        piece.add_floor_to_model(mesh);
        all_areas.push_back(piece.area());
        // One raised piece is enough to move the whole merged floor after the water, since a model
        // has a single depth.
        if (piece.height() == jetty_height) depth = depths::jetties;
    }
    merged_areas = std::move(all_areas);
    if (kind.natural || kind.layer == plateau) add_border(mesh);
    merged = freeze(mesh);

    for (Floor& piece : scene().all<Floor>()) {
        if (&piece.kind == &kind && &piece != this) piece.destroy();
    }
}

void Floor::add_border(Mesh& mesh) const {
    const GroundMap ground{
        scene(), [&](const FloorKind& other, const Rect&) { return &other != &kind && other.layer != grating; }};
    const auto lies_lower = [&](Vec2 point) {
        const FloorKind* other = ground.topmost_at(point);
        // Sand beside road gets a border, as road's row is earlier; sand beside cement gets none,
        // and neither does an edge with no other floor beyond it.
        return other && cover_rank(*other) < cover_rank(kind);
    };
    const std::size_t first = mesh.size();
    add_skirt(mesh, kind.layer == plateau ? cliff : spill, merged_areas, height(), lies_lower);
    // Only the skirt's new vertices are divided, because the floor's own are already counted in
    // repeats. `repeat` must be set here, as it is for the natural kinds and the plateau.
    for (Vertex& vertex : std::span{mesh}.subspan(first)) vertex.uv /= *kind.repeat;
}

float Floor::height() const { return look_of(kind.layer).height; }

void Floor::add_floor_to_model(Mesh& mesh) const {
    const Rect whole_texture{0, 0, 1, 1};
    const Rect laid = area().grown(kind.layer == ground || kind.layer == plateau ? seam_overlap : 0);
    // Texture coordinates come from the map position: a piece at 128 with a repeat of 64 starts
    // near 2. Taking them from the grown area makes the overlap match the neighbour's texture.
    add_floor(mesh, laid, height(),
              kind.repeat ? Rect::at(laid.corner() / *kind.repeat, laid.size() / *kind.repeat) : whole_texture);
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
        // A walk of 10 units adds 2 frames. The number may overshoot the last frame, and goes back
        // to 0 on the next frame in which the player moves.
        img_number[i] = below(img_number[i], sheen_frames) ? img_number[i] + walked / walk_per_frame : 0;
    }
}

int FloorTile::frame_in_view(int view) const {
    // The cap covers that overshoot: 8.5 plus 2 gives 10.5, which is shown as frame 8.
    return std::min(static_cast<int>(img_number.at(view) + tolerance), sheen_frames - 1);
}

void WoodFloor::on_create() {
    z = height();
    Floor::on_create();
}

float WoodFloor::height() const {
    // Tested one unit down and right for water, and one unit up and left for its edge. Either one
    // raises this piece to 8, while others of its kind may stay at 0.
    const bool wet =
        scene().would_touch<Water>(*this, position() + 1.f) || scene().would_touch<WaterEdge>(*this, position() - 1.f);
    return wet ? jetty_height : 0;
}

}  // namespace quorvash
