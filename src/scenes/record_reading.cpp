/*
 * Reads the parts that levels and legends share: records, positions, areas, alerts and sets of
 * variants. A record's position holds just its offset, and the places are read separately, so that
 * one record can serve many. Cell coordinates become units here, while some keys are in units from
 * the start. Input that does not fit is reported on the node it came from.
 */
#include "scenes/record_reading.hpp"

#include <utility>

#include <fmt/core.h>

#include "engine/scene/type_registry.hpp"
#include "scenes/type_families.hpp"
#include "world/piece_sizes.hpp"

namespace quorvash::record_reading {

using namespace toml_reading;

namespace {

/// The most places that one record is put in, by a line or a list.
constexpr int most_places = 500;

/// The one of two keys that a table has.
std::string_view either(const toml::table& table, std::string_view one, std::string_view other) {
    // Equal answers mean that both keys are there or neither is, and both cases are errors.
    if (table.contains(one) == table.contains(other)) {
        fail(table, fmt::format("either '{}' or '{}' is expected", one, other));
    }
    return table.contains(one) ? one : other;
}

Variants variants_in_words(const toml::node& node) {
    constexpr std::string_view all_but = "all but";
    std::string text = as_text(node);
    const bool inverse = text.starts_with(all_but);
    if (inverse) text.erase(0, all_but.size());
    std::erase(text, ' ');

    Variants variants;
    const auto is_digit = [](char c) { return '0' <= c && c <= '9'; };
    // "0-3, 9" becomes "0-3,9" and gives the runs "0-3" and "9". The end itself is included, so
    // that an empty text or a trailing comma yields an empty run and fails.
    for (std::size_t start = 0; start <= text.size();) {
        const std::string run = text.substr(start, text.find(',', start) - start);
        const bool well_formed = run.size() == 1 || (run.size() == 3 && run[1] == '-');
        // The form is checked first, because front() and back() need a run that is not empty.
        // Variants are single digits, so "10" is refused.
        if (!well_formed || !is_digit(run.front()) || !is_digit(run.back()) || run.front() > run.back()) {
            fail(node, R"(variants such as "0-3, 9" or "all but 3, 8" are expected)");
        }
        for (char digit = run.front(); digit <= run.back(); ++digit) variants.set(digit - '0');
        start += run.size() + 1;
    }
    return inverse ? ~variants : variants;
}

Variants read_variants(const toml::node& node) {
    if (node.is_string()) return variants_in_words(node);
    Variants variants;
    if (!node.is_array()) return variants.set(as_whole(node, 0, Play::variant_count - 1));
    // A list is the union of its entries: ["0-2", 5] gives 0, 1, 2 and 5. An empty list gives no
    // variant, so present_in = [] means present in none.
    for (const toml::node& entry : as_array(node)) variants |= read_variants(entry);
    return variants;
}

std::string read_type(const toml::node& node, const TypeRegistry& types) {
    std::string type = as_text(node);
    // These names get their own hints before the registry is asked, as a registered one would
    // otherwise pass.
    if (families::has(families::fixtures, type)) fail(node, fmt::format("every level gets its '{}' by itself", type));
    if (families::has(families::floors, type)) fail(node, fmt::format("'{}' is painted in 'ground', not placed", type));
    if (families::has(families::wall_kinds, type)) fail(node, fmt::format("one piece is 'hoz_{0}' or 'ver_{0}'", type));
    if (!types.has(type)) fail(node, fmt::format("no object type is called '{}'", type));
    return type;
}

Vec2 read_scale(const toml::table& table, std::string_view type) {
    const std::string_view key = either(table, "scale", "size");
    const toml::node& node = *table.get(key);
    // A single number counts for both axes.
    const Vec2 value = node.is_array() ? as_pair(node) : Vec2{as_number(node)};
    if (value.x <= 0 || value.y <= 0) fail(node, fmt::format("'{}' must be more than 0", key));
    if (key == "scale") return value;
    if (!piece_size(type)) fail(node, fmt::format("'{}' takes a 'scale', not a 'size'", type));
    // A size of 64 by 32 for a piece of 32 by 32 gives a scale of (2, 1).
    return value / *piece_size(type);
}

}  // namespace

const toml::array& list_in(const toml::table& table, std::string_view key) {
    // Static, so that the reference returned for a missing key stays valid.
    static const toml::array none;
    return table.contains(key) ? as_array(*table.get(key)) : none;
}

std::vector<Vec2> read_positions(const toml::table& table) {
    const std::string_view key = either(table, "at", "units");
    const auto point = [&](const toml::node& node) {
        // 'at' [2, 0] gives (80, 16), the centre of that cell, while 'units' are taken as they
        // are.
        return key == "at" ? centre_of_cell(as_pair(node)) : as_pair(node);
    };
    const toml::array& given = as_array(*table.get(key));

    std::vector<Vec2> points;
    // Either key asks for a line, and then both are required. From 'at' [0, 0] to [6, 0] with a
    // count of 4, x runs 16, 80, 144, 208.
    if (table.contains("to") || table.contains("count")) {
        const Vec2 first = point(given);
        const Vec2 span = point(required(table, "to")) - first;
        // A count of at least 2 keeps the gaps above zero, which the division below needs.
        const int gaps = as_whole(required(table, "count"), 2, most_places) - 1;
        for (int i = 0; i <= gaps; ++i)
            points.push_back(first + span * static_cast<float>(i) / static_cast<float>(gaps));
    } else if (!given.empty() && given[0].is_array()) {
        if (std::cmp_greater(given.size(), most_places))
            fail(given, fmt::format("a record is put in at most {} places", most_places));
        for (const toml::node& entry : given) points.push_back(point(entry));
    } else {
        points.push_back(point(given));
    }
    return points;
}

Rect read_area(const toml::table& table) {
    const std::string_view key = either(table, "cells", "room");
    const toml::array& corners = as_array(*table.get(key));
    if (corners.size() != 4) fail(corners, "[first column, first row, last column, last row] is expected");
    const auto line = [&](std::size_t i) {
        const float cell = as_number(corners[i]);
        if (std::fmod(cell, 0.5f) != 0) fail(corners, "an area is measured in whole or half cells");
        return (cell + 0.5f) * cell_side;
    };
    // Cells [2, 1, 4, 3] give centres from 80 to 144 across, and growing by half a cell makes that
    // 64 to 160, the full columns 2 to 4. A room stays at 80 to 144, so a room of a single cell
    // has no width and fails.
    const Rect area = Rect{line(0), line(1), line(2), line(3)}.grown(key == "cells" ? cell_side / 2 : 0);
    if (area.width() <= 0 || area.height() <= 0) fail(corners, "the last column or row lies before the first");
    return area;
}

Alert read_alert(const toml::table& table) {
    Alert alert;
    for (std::size_t i = 0; i < alert.size(); ++i) {
        const toml::node* edge = table.get(alert_edge_names[i]);
        if (!edge) continue;
        // Other strings are refused here, so that below any string can be taken as "start".
        if (edge->is_string() && as_text(*edge) != "start") fail(*edge, R"(a number or "start" is expected)");
        // An edge has three states: not given leaves it empty, "start" gives an AlertEdge without
        // a fixed value, and a number fixes it in units.
        alert[i] = edge->is_string() ? AlertEdge{} : AlertEdge{as_number(*edge)};
    }
    return alert;
}

LayoutRecord read_record(const toml::node& node, const TypeRegistry& types) {
    if (node.is_string()) return {.type = read_type(node, types)};

    const toml::table& table = as_table(node);
    // The keys for places are allowed but not read here; read_positions() takes them from the same
    // table.
    allow_only(table, {"type", "at", "units", "to", "count", "offset", "angle", "scale", "size", "direction", "alert",
                       "present_in", "sealed_in", "moved_in", "moved_by"});
    LayoutRecord record{.type = read_type(required(table, "type"), types)};
    // An offset is in cells, so 0.5 is 16 units, whereas moved_by below is in units.
    if (const auto* offset = table.get("offset")) record.position = as_pair(*offset) * cell_side;
    if (const auto* angle = table.get("angle")) record.angle = as_number(*angle);
    if (table.contains("scale") || table.contains("size")) record.scale = read_scale(table, record.type);
    if (const auto* direction = table.get("direction")) record.direction = as_number(*direction);
    if (const auto* variants = table.get("present_in")) record.present_in = read_variants(*variants);
    if (const auto* variants = table.get("sealed_in")) record.sealed_in = read_variants(*variants);
    // Each of these two makes no sense alone, so either one requires the other.
    if (table.contains("moved_in") || table.contains("moved_by")) {
        record.moved_in = read_variants(required(table, "moved_in"));
        record.moved_by = as_pair(required(table, "moved_by"));
    }
    // A value that is not a string never equals "start", so a table goes on to the next branch.
    if (const auto* alert = table.get("alert"); alert && alert->value<std::string>() == "start") {
        // All four edges lie at the reach from the start, which makes a square around the zombie.
        record.alert.emplace().fill(AlertEdge{});
    } else if (alert) {
        allow_only(as_table(*alert), {"left", "right", "top", "bottom"});
        record.alert = read_alert(as_table(*alert));
    }
    return record;
}

}  // namespace quorvash::record_reading
