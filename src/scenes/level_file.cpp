/*
 * Turns a level's TOML into a flat list of records, plus its size, set-up and path. The plan's
 * marks paint terrain, raise walls and yield things; the 'place' list then adds more things. Later
 * steps fill in alerts, door angles and starting values on the things gathered so far, so their
 * order matters. Ground comes first in the final list, then walls, then things, and the mode's
 * rules are checked once all of it is there.
 */
#include "scenes/level_file.hpp"

#include <fmt/core.h>

#include "engine/content/content_error.hpp"
#include "scenes/character_plan.hpp"
#include "scenes/legend.hpp"
#include "scenes/level_rules.hpp"
#include "scenes/record_reading.hpp"
#include "scenes/terrain_reading.hpp"
#include "scenes/type_families.hpp"
#include "scenes/wall_plan.hpp"

namespace quorvash {

using namespace record_reading;
using namespace toml_reading;

namespace {

using LayoutRecords = std::vector<LayoutRecord>;

constexpr int most_columns = 256;
constexpr int full_health = 100;
constexpr int most_turrets = 9;
/// Pieces of ground and wall, and things. Far more than any level needs, but not so many that a slip of the pen
/// asks for millions.
constexpr std::size_t most_records = 50'000;

// The record comes by value because one record may be put in many places. Its position is an
// offset until the place is added here.
void put(LayoutRecords& records, LayoutRecord record, Vec2 position, const std::string& file, int line) {
    // Comparing for equality is enough, since the list grows by one record at a time.
    if (records.size() == most_records) {
        throw ContentError{file, line, fmt::format("a level holds at most {} pieces and things", most_records)};
    }
    record.position += position;
    record.line = line;
    records.push_back(std::move(record));
}

/// Paints the terrain, builds the walls and returns whatever else the plan shows.
LayoutRecords read_marks(const CharacterPlan& plan, const Legend& legend, Terrain& terrain, WallPlan& walls,
                         const std::string& file) {
    LayoutRecords records;
    for (const auto& [symbol, cell, line] : plan.marks) {
        const Legend::Meaning* meaning = legend.find(symbol);
        if (!meaning) {
            throw ContentError{file, line,
                               fmt::format("'{}' at ({}, {}) is not in the legend", symbol, cell.x, cell.y)};
        }
        for (const std::string& paint : meaning->paints) {
            terrain.paint(paint, Rect::around(centre_of_cell(cell), Vec2{cell_side}));
            if (paint == "cliff") walls.add_post(cell);
        }
        for (const LayoutRecord& record : meaning->records) {
            put(records, record, centre_of_cell(cell), file, line);
            // The post goes into the symbol's own cell, even if the record has an offset. Doors
            // and blocks from 'place' add no post.
            if (record.type == "door" || record.type == "block") walls.add_post(cell);
        }
        if (!meaning->wall.empty()) walls.add_wall(cell, meaning->wall);
    }
    return records;
}

void read_placed(const toml::table& table, const TypeRegistry& types, LayoutRecords& records) {
    for (const toml::node& entry : list_in(table, "place")) {
        const LayoutRecord record = read_record(entry, types);
        // A single entry can give many records, which all carry the line of that entry.
        for (const Vec2 position : read_positions(as_table(entry))) {
            put(records, record, position, *entry.source().path, static_cast<int>(entry.source().begin.line));
        }
    }
}

void read_alerts(const toml::table& table, LayoutRecords& records) {
    for (const toml::node& entry : list_in(table, "alerts")) {
        const toml::table& group = as_table(entry);
        // 'room' is not among these keys, so a group is measured in 'cells', though read_area()
        // knows both.
        allow_only(group, {"cells", "left", "right", "top", "bottom"});
        const Rect area = read_area(group);
        bool used = false;
        for (LayoutRecord& record : records) {
            // A zombie keeps the first rectangle it gets: its own goes before any group, and an
            // earlier group before a later one. The position tested is the one without moved_by.
            if (record.alert || !families::has(families::zombies, record.type) || !area.contains(record.position))
                continue;
            record.alert = read_alert(group);
            used = true;
        }
        // A group that reaches no zombie is an error, even if the zombies in its cells were all
        // taken by earlier groups.
        if (!used) fail(entry, "no zombie without an alert rectangle stands in these cells");
    }
}

// A key that is not given leaves its field empty, and the object then keeps its own value when the
// record is applied.
void read_starts(const toml::table& table, LayoutRecords& records) {
    for (LayoutRecord& record : records) {
        if (record.type == "player") {
            if (const auto* aim = table.get("start_aim")) record.start_aim = as_number(*aim);
            if (const auto* health = table.get("start_health")) record.start_health = as_whole(*health, 1, full_health);
        } else if (record.type == "hud") {
            if (const auto* turrets = table.get("turrets")) record.turrets = as_whole(*turrets, 0, most_turrets);
        }
    }
}

SceneSetUp read_set_up(const toml::node& node) {
    const auto name = std::ranges::find(scene_set_up_names, as_text(node));
    if (name == scene_set_up_names.end()) fail(node, R"("none", "shift" or "squares" is expected)");
    // The index of the name is the enum's value, so both lists must keep the same order: "squares"
    // is at 2, as is SceneSetUp::squares.
    return static_cast<SceneSetUp>(name - scene_set_up_names.begin());
}

LevelFile read_level(const toml::table& table, SceneId scene, const TypeRegistry& types) {
    allow_only(table, {"start_aim", "start_health", "turrets", "set_up", "columns", "plan", "legend", "place", "alerts",
                       "floor", "outside", "ground_plan", "ground_legend", "ground", "edges", "path"});
    const auto* columns = table.get("columns");
    const auto plan = CharacterPlan::read(required(table, "plan"),
                                          columns ? std::optional{as_whole(*columns, 1, most_columns)} : std::nullopt);
    // A plan of 40 by 30 cells gives a size of 1280 by 960 units. The source path is dereferenced,
    // so the table must have been parsed with one.
    LevelFile level{.scene = scene, .file = *table.source().path, .size = Vec2{plan.size} * cell_side};

    const Legend legend{table.get("legend"), types};
    Terrain terrain = read_base_terrain(table, plan.size);
    WallPlan walls{plan.size};
    LayoutRecords things = read_marks(plan, legend, terrain, walls, level.file);
    // Runs after the marks, on terrain that already holds the plan's paints.
    read_top_terrain(table, terrain);
    read_placed(table, types, things);
    read_alerts(table, things);
    for (LayoutRecord& door : things) {
        // The walls must be complete by now, as the angle comes from them. An angle written as 0
        // counts as not given, and a door with a direction keeps its angle.
        if (door.type == "door" && !door.direction && door.angle == 0)
            door.angle = walls.door_angle(cell_at(door.position));
    }
    // Players move ahead of the other things, which keep their order among themselves.
    std::ranges::stable_partition(things, [](const LayoutRecord& record) { return record.type == "player"; });
    // The fixtures join before read_starts(), so that it sees them as well.
    for (const std::string_view type : families::fixtures) things.push_back({.type = std::string{type}});
    read_starts(table, things);

    // The terrain is given up here and must not be used afterwards.
    level.records = std::move(terrain).pieces();
    std::ranges::move(walls.pieces(), std::back_inserter(level.records));
    std::ranges::move(things, std::back_inserter(level.records));
    // put() counted only things, while this counts ground, walls and fixtures too: 49,000 things
    // and 1,500 pieces pass there and fail here.
    if (level.records.size() > most_records) {
        throw ContentError{level.file, fmt::format("a level holds at most {} pieces and things, and this one has {}",
                                                   most_records, level.records.size())};
    }

    if (const auto* set_up = table.get("set_up")) level.set_up = read_set_up(*set_up);
    if (const auto* path = table.get("path")) {
        // Without 'to' and 'count', a path is a list of points. A single point can still be read
        // here, and is turned down by the rules.
        allow_only(as_table(*path), {"name", "at", "units"});
        level.path_name = as_text(required(as_table(*path), "name"));
        level.path = read_positions(as_table(*path));
    }
    enforce_level_rules(level, table);
    return level;
}

}  // namespace

LevelFile LevelFile::load(const std::string& content_folder, SceneId scene, const TypeRegistry& types) {
    return read_level(parse_file(fmt::format("{}/levels/{}.toml", content_folder, scene_name(scene))), scene, types);
}

LevelFile LevelFile::parse(std::string_view text, SceneId scene, const TypeRegistry& types) {
    return read_level(parse_text(text, scene_name(scene) + ".toml"), scene, types);
}

}  // namespace quorvash
