/*
 * Takes the player's start, body and walkable ground from a scene that already runs, and picks out
 * the level's records for one variant.
 */
#include "levels/checks/survey.hpp"

#include <fmt/core.h>

#include "gameplay/player/player.hpp"
#include "world/crate.hpp"

namespace quorvash {

// Needs a player in the scene. Members are set in the order of their declaration, and reach_of()
// already reads level, scene and start, so reach must come after them.
Survey::Survey(const LevelFile& level, Scene& scene, int variant)
    : level{level},
      scene{scene},
      variant{variant},
      start{scene.first<Player>()->position()},
      body{scene.first<Player>()->shape().moved(-start)},
      reach{reach_of(body, Crates::broken)} {}

Reach Survey::reach_of(const Shape& walker, Crates crates) const {
    std::vector<Shape> solids;
    for (const ParSolid& solid : scene.all<ParSolid>()) {
        if (crates == Crates::standing || !dynamic_cast<const Crate*>(&solid)) solids.push_back(solid.shape());
    }
    return {level.size, walker, start, solids};
}

bool Survey::in_solid(const Shape& shape) const { return scene.touching<ParSolid>(shape).any(); }

std::vector<LayoutRecord> Survey::placed(families::Family types) const {
    std::vector<LayoutRecord> found;
    for (const LayoutRecord& record : level.records) {
        if (!record.stands_in(variant) || !families::has(types, record.type)) continue;
        // The copy carries its position in this variant, so callers can use it without asking for
        // the variant again.
        found.emplace_back(record).position = record.position_in(variant);
    }
    return found;
}

std::string described(const LayoutRecord& record) {
    return fmt::format("'{}' at {}", record.type, cell_text(record.position));
}

}  // namespace quorvash
