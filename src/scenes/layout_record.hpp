#pragma once

#include <array>
#include <bitset>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "shell/state.hpp"

namespace quorvash {

/// The side of a plan's cell, in units.
constexpr float cell_side = 32;

inline Vec2 centre_of_cell(Vec2 cell) { return (cell + 0.5f) * cell_side; }
inline glm::ivec2 cell_at(Vec2 position) {
    return {std::floor(position.x / cell_side), std::floor(position.y / cell_side)};
}

using Variants = std::bitset<Play::variant_count>;

std::vector<int> members_of(const Variants& variants);

/// One edge of the ground that wakes a zombie.
struct AlertEdge {
    static constexpr float reach = 300;

    std::optional<float> fixed;  ///< Without it, the edge lies `reach` from where the zombie starts.
};

/// In the order of `alert_edge_names`. An edge that is not given stays at the scene's.
using Alert = std::array<std::optional<AlertEdge>, 4>;
constexpr std::array<std::string_view, 4> alert_edge_names{"left", "right", "top", "bottom"};

/// One placed instance of a level.
struct LayoutRecord {
    std::string type;
    Vec2 position{};
    float angle = 0;
    Vec2 scale{1};

    std::optional<float> direction;
    std::optional<float> start_aim;
    std::optional<float> start_health;
    std::optional<int> turrets;
    std::optional<Alert> alert;
    std::optional<Variants> present_in;
    Variants sealed_in;
    Variants moved_in;
    Vec2 moved_by{};

    int line = 0;  ///< Where its file places it.

    /// A floor, a wall or the like, stretched over an area.
    static LayoutRecord piece(std::string_view type, const Rect& area);
    /// What an unturned piece covers.
    Rect area() const;

    bool varies() const { return present_in || sealed_in.any() || moved_in.any(); }
    bool stands_in(int variant) const { return (!present_in || (*present_in)[variant]) && !sealed_in[variant]; }
    Vec2 position_in(int variant) const { return moved_in[variant] ? position + moved_by : position; }
};

}  // namespace quorvash
