/*
 * Builds the table that tells a plan's reader what each symbol puts into its cell. The common
 * meanings go in first, and then each symbol of the level's own legend replaces the common one
 * entirely. A name is tried as a wall or paint before it is read as a record.
 */
#include "scenes/legend.hpp"

#include <fmt/core.h>

#include "scenes/character_plan.hpp"
#include "scenes/record_reading.hpp"
#include "scenes/terrain.hpp"
#include "scenes/type_families.hpp"

namespace quorvash {

using namespace toml_reading;

namespace {

// clang-format off
constexpr std::pair<const char*, const char*> common_meanings[]{
    {"#", "wall"}, {"%", "rock_wall"}, {"=", "sheet_rock"}, {"B", "block"}, {"+", "door"},
    {"^", "cliff"}, {"~", "deep_water"}, {"X", "invisible_wall"}, {"C", "crate"}, {"M", "metal_crate"},
    {"@", "player"}, {"1", "pistols"}, {"2", "saw"}, {"3", "ak"}, {"4", "shot_gun"}, {"5", "smg"},
    {"H", "health_pack"}, {"$", "gold_skull"}, {"S", "spawner"}, {"?", "pickup_spawner"}, {"&", "supples"},
    {"z", "zombie"}, {"r", "zombie_ranged"}, {"c", "zombie_crawling"}, {"x", "zombie_explosive"}, {"o", "zombie_bomb"},
};
// clang-format on

/// False when the name is neither a kind of wall nor a paint.
bool add_material(Legend::Meaning& meaning, const std::string& name) {
    // A meaning holds one wall, so a later wall in the same list replaces an earlier one, while
    // paints add up.
    if (families::has(families::wall_kinds, name)) {
        meaning.wall = name;
    } else if (Terrain::is_paint(name)) {
        meaning.paints.push_back(name);
    } else {
        return false;
    }
    return true;
}

void add(Legend::Meaning& meaning, const toml::node& node, const TypeRegistry& types) {
    // A list adds up its entries, nested ones too. An empty list leaves a symbol that is known but
    // puts nothing in its cell.
    if (const auto* several = node.as_array()) {
        for (const toml::node& each : *several) add(meaning, each, types);
    } else if (!node.is_string() || !add_material(meaning, as_text(node))) {
        // read_record() accepts these keys for the sake of 'place', so they have to be refused
        // here, where the symbol's cell gives the position.
        for (const char* key : {"at", "units", "to", "count"}) {
            if (node.is_table() && as_table(node).contains(key))
                fail(node, fmt::format("'{}' belongs in 'place'", key));
        }
        meaning.records.push_back(record_reading::read_record(node, types));
    }
}

}  // namespace

Legend::Legend(const toml::node* own, const TypeRegistry& types) {
    for (const auto& [symbol, name] : common_meanings) {
        if (!add_material(meanings[symbol], name)) meanings[symbol].records.push_back({.type = name});
    }
    if (!own) return;
    for (const auto& [key, node] : as_table(*own)) {
        const std::string symbol{key.str()};
        if (!CharacterPlan::is_symbol(symbol)) {
            fail(node, fmt::format("'{}' cannot be drawn in a plan (other keys go above [legend])", symbol));
        }
        // Assigning an empty meaning first keeps the common one from mixing with the level's own.
        add(meanings[symbol] = {}, node, types);
    }
}

// The pointer leads into this legend's map, so it must not outlive the legend. Null means an
// unknown symbol.
const Legend::Meaning* Legend::find(const std::string& symbol) const {
    const auto found = meanings.find(symbol);
    return found == meanings.end() ? nullptr : &found->second;
}

}  // namespace quorvash
