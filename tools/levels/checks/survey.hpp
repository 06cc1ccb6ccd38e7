#pragma once

#include "levels/checks/findings.hpp"
#include "levels/checks/reach.hpp"
#include "scenes/level_file.hpp"
#include "scenes/type_families.hpp"

namespace quorvash {

/// A level that has just started in one variant, and the ground that its player can walk.
class Survey {
public:
    enum class Crates { broken, standing };

    Survey(const LevelFile& level, Scene& scene, int variant);

    const LevelFile& level;
    Scene& scene;
    const int variant;
    const Vec2 start;
    const Shape body;   ///< The player's, around its origin.
    const Reach reach;  ///< Through doors and crates.

    Reach reach_of(const Shape& walker, Crates crates) const;
    bool in_solid(const Shape& shape) const;

    /// The records of these types that stand in this variant, where they stand.
    std::vector<LayoutRecord> placed(families::Family types) const;
    std::vector<LayoutRecord> placed(std::string_view type) const { return placed({&type, 1}); }
};

/// "'type' at (column, row)".
std::string described(const LayoutRecord& record);

/// Props that hide what is to be found, are pushed into walls or stand in the wrong place.
void check_props(const Survey& survey, Findings& findings);
void check_mission(const Survey& survey, Findings& findings);
/// Onslaught, Defence and Survival.
void check_mode_map(const Survey& survey, Findings& findings);

}  // namespace quorvash
