/*
 * Checks a finished level against the rules of its game mode and throws at the first breach.
 * Single records come first, because their faults can name a line and a cell. Then come the
 * counts, which must hold in every variant, and last the keys and the path that the mode needs or
 * forbids. The records tell what stands where, and the source table tells which keys were written.
 */
#include "scenes/level_rules.hpp"

#include <fmt/core.h>

#include "engine/content/content_error.hpp"
#include "engine/content/toml_reading.hpp"
#include "scenes/type_families.hpp"

namespace quorvash {
namespace {

using families::has;

/// What is wrong with one record, if anything.
const char* fault_of(const LayoutRecord& record, GameMode mode) {
    // The first fault found is the one reported, so the order decides the message when a record
    // has several.
    const std::string& type = record.type;
    const bool mission = mode == GameMode::missions;
    if (record.varies() && !mission) return "has variants, which only missions have";
    if (record.varies() && (has(families::overlays, type) || type == "health_pack" || type == "player")) {
        return "must be the same in every variant";
    }
    // The block is created at the object's position, so that has to be a cell's centre. Position
    // (48, 48) lies in cell (1, 1), whose centre is 1.5 * 32 = 48 on both axes, and passes; (40,
    // 48) does not.
    if (record.sealed_in.any() && record.position != centre_of_cell(cell_at(record.position))) {
        return "is sealed by a block, so it must stand in the centre of its cell";
    }
    if (record.alert && !has(families::zombies, type)) return "has an alert rectangle, which only zombies have";
    if (type == "spawner" && mission) return "would keep the mission from ever ending";
    if (type == "supples" && mode != GameMode::defence) return "belongs in Defence only";
    if ((families::is_enemy(type) || type == "gold_skull") && !mission) return "belongs in missions only";
    return nullptr;
}

// Holds references only, so the level and its table must outlive it.
class Rules {
public:
    Rules(const LevelFile& level, const toml::table& source) : level{level}, source{source} {}

    void enforce() const {
        const LevelKind kind = level_kind(level.scene);
        for (const LayoutRecord& record : level.records) {
            if (const char* fault = fault_of(record, kind.game_mode)) reject(record, fault);
        }
        need_one("player");
        need_some("weapon", [](std::string_view type) { return has(families::weapons, type); });
        if (kind.game_mode == GameMode::missions) {
            need_one("gold_skull");
            need_some("enemy", families::is_enemy);
        } else {
            for (const char* needed : {"spawner", "pickup_spawner"}) {
                need_some(needed, [&](std::string_view type) { return type == needed; });
            }
            for (const char* key : {"set_up", "start_health", "turrets"}) forbid(key, "missions");
        }
        if (kind.game_mode == GameMode::defence) need_one("supples");
        if (kind.game_mode == GameMode::onslaught) {
            // Map 2 needs the name "pth_mother_zombie_2", unless it is survival, which has one
            // name for all maps.
            need_path("pth_mother_zombie_" + (kind.survival_mode ? "survival" : std::to_string(kind.map)));
        } else {
            forbid("path", "Onslaught and Survival");
        }
    }

private:
    const LevelFile& level;
    const toml::table& source;

    [[noreturn]] void reject(const LayoutRecord& record, std::string_view fault) const {
        const auto cell = cell_at(record.position);
        throw ContentError{level.file, record.line,
                           fmt::format("'{}' at ({}, {}) {}", record.type, cell.x, cell.y, fault)};
    }

    template <class Test>
    void need_some(std::string_view what, Test matches) const {
        // Something must match in each variant by itself. If the only weapon is present in 0-3,
        // variant 4 fails.
        for (int variant = 0; variant < Play::variant_count; ++variant) {
            const bool found = std::ranges::any_of(level.records, [&](const LayoutRecord& record) {
                return record.stands_in(variant) && matches(record.type);
            });
            if (found) continue;
            // What is missing altogether shows up at variant 0 already, so the message names no
            // variant there.
            const std::string when = variant > 0 ? fmt::format(" in variant {}", variant) : "";
            // Reading the level has required 'plan' before, so the node exists.
            toml_reading::fail(*source.get("plan"), fmt::format("there is no {}{}", what, when));
        }
    }

    void need_one(std::string_view type) const {
        need_some(type, [&](std::string_view other) { return other == type; });
        // need_some() has ensured at least one per variant, and this ensures at most one. Two
        // skulls may share a level if their variants do not meet: with 0-4 and 4-9, the second is
        // rejected at variant 4.
        Variants taken;
        for (const LayoutRecord& record : level.records) {
            if (record.type != type) continue;
            for (int variant = 0; variant < Play::variant_count; ++variant) {
                if (!record.stands_in(variant)) continue;
                if (taken[variant]) reject(record, fmt::format("is the second one in variant {}", variant));
                taken.set(variant);
            }
        }
    }

    void need_path(const std::string& name) const {
        const toml::node& path = toml_reading::required(source, "path");
        // The name is checked as well as the number of points, so a path meant for another map is
        // not accepted.
        if (level.path_name != name) toml_reading::fail(path, fmt::format("this level's path is called '{}'", name));
        if (level.path.size() < 2) toml_reading::fail(path, "a path has two points or more");
    }

    void forbid(std::string_view key, std::string_view modes) const {
        // The key's mere presence counts, so even a set_up of "none" is refused outside missions.
        if (const auto* node = source.get(key))
            toml_reading::fail(*node, fmt::format("'{}' is for {} only", key, modes));
    }
};

}  // namespace

void enforce_level_rules(const LevelFile& level, const toml::table& source) { Rules{level, source}.enforce(); }

}  // namespace quorvash
