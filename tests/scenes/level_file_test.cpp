/*
 * Reads small levels from text and checks the records that come out, or the error where the text
 * is wrong. areas_of() and covers() turn the records of one type into rectangles, which the tests
 * compare with walls, floors, edges and water worked out by hand. Cells are 32 units wide, and a
 * Rect lists left, top, right and bottom. The last two tests hold the error texts, with the line
 * of the file that each one names.
 */
#include <gmock/gmock.h>

#include "engine/content/content_error.hpp"
#include "scenes/terrain.hpp"
#include "scenes/type_families.hpp"
#include "small_levels.hpp"

namespace quorvash {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::UnorderedElementsAre;

// Keeps the order of the records, so a test for which the order is no promise has to compare
// without it.
std::vector<Rect> areas_of(const LevelFile& level, std::string_view type) {
    std::vector<Rect> areas;
    for (const LayoutRecord& record : level.records) {
        if (record.type == type) areas.push_back(record.area());
    }
    return areas;
}

// Tests the centre of the cell only; an area that merely touches the cell does not count.
bool covers(const LevelFile& level, std::string_view type, Vec2 cell) {
    return std::ranges::any_of(areas_of(level, type),
                               [&](const Rect& area) { return area.contains(centre_of_cell(cell)); });
}

TEST(LevelFile, WallsJoinEachOtherAndReachDoorsAndBlocks) {
    const LevelFile level = small_level(R"(
###B.=
.#...=
.+..@1z$
##
)");
    // Walls are 16 thick along the middle of their cells. The top one spans three cells and ends
    // at 96, where the block begins; the bottom one ends at 56, which is 8 past the centre of its
    // last cell.
    EXPECT_THAT(areas_of(level, "hoz_wall"), UnorderedElementsAre(Rect{0, 8, 96, 24}, Rect{0, 104, 56, 120}));
    // The upright wall is cut by the door's cell, which spans 64 to 96, and meets the horizontal
    // walls at 24 and 104.
    EXPECT_THAT(areas_of(level, "ver_wall"), UnorderedElementsAre(Rect{40, 24, 56, 64}, Rect{40, 96, 56, 104}));
    EXPECT_THAT(areas_of(level, "hoz_sheet_rock"), ElementsAre(Rect{168, 0, 184, 64}));

    const auto door = std::ranges::find(level.records, "door", &LayoutRecord::type);
    // With walls above and below it, the door is turned without any direction being written, so
    // direction stays empty.
    EXPECT_EQ(door->angle, 90);
    EXPECT_FALSE(door->direction);
}

TEST(LevelFile, FloorsFillTheGroundWithoutOverlapping) {
    const LevelFile level = small_level(small_room, R"(
        ground = [{ paint = "road", cells = [-99, 1, 999, 2] }, { paint = "dirt", room = [2, 0, 5, 3] }])");
    std::vector<Rect> pieces;
    float covered = 0;
    for (const std::string_view type : families::floors) {
        for (const Rect& area : areas_of(level, type)) {
            // The pieces of all floor types go into one list, so a piece is also held against
            // those of other types.
            for (const Rect& other : pieces) EXPECT_FALSE(area.overlaps(other)) << type;
            covered += pieces.emplace_back(area).width() * area.height();
        }
    }
    const Vec2 whole = level.size + 2 * Terrain::margin;
    // Without overlaps, equal areas mean that no gap is left. The road written from -99 to 999
    // must therefore be cut to the ground.
    EXPECT_EQ(covered, whole.x * whole.y);
    // A room runs between the centres of its corner cells: column 2 gives 80 and column 5 gives
    // 176. The dirt stays whole, so the earlier road gives way to it.
    EXPECT_THAT(areas_of(level, "dirt"), ElementsAre(Rect{80, 16, 176, 112}));
}

TEST(LevelFile, CliffsAndEdgesFollowTheirOutlines) {
    const LevelFile level = small_level(small_room, R"(
        outside = "cliff"
        edges = ["grass"]
        ground = [{ paint = "dirt", cells = [2, 1, 4, 2] }])");
    // Four strips, 16 thick, lie just outside the room of 256 by 128. The top strip takes both
    // upper corners, and the bottom one fits between the sides.
    EXPECT_THAT(areas_of(level, "invisible_wall"),
                UnorderedElementsAre(Rect{-16, -16, 272, 0}, Rect{-16, 0, 0, 144}, Rect{256, 0, 272, 144},
                                     Rect{0, 128, 256, 144}));
    // The dirt covers 64 to 160 by 32 to 96, and the strips lie centred on that outline, 8 to each
    // side.
    EXPECT_THAT(areas_of(level, "grass_edge"), UnorderedElementsAre(Rect{56, 24, 168, 40}, Rect{56, 40, 72, 104},
                                                                    Rect{152, 40, 168, 104}, Rect{72, 88, 152, 104}));
}

TEST(LevelFile, APierOpensDeepWaterAndAShoreReplacesIt) {
    const LevelFile level = small_level(small_room, R"(ground = [
        { paint = "invisible_wall", cells = [3, 7, 3, 7] },
        { paint = "deep_water", cells = [0, 6, 11, 12] },
        { paint = "water_edge", cells = [0, 5, 11, 6], direction = 90, tiles = 5 },
        { paint = "pier", cells = [3, 5, 3, 9] }])");
    EXPECT_TRUE(covers(level, "invisible_wall", {2, 8}));
    EXPECT_FALSE(covers(level, "invisible_wall", {3, 8}));
    // The pier opens the wall that came with the deep water, but not the one painted by name.
    EXPECT_TRUE(covers(level, "invisible_wall", {3, 7}));
    EXPECT_TRUE(covers(level, "water", {3, 8}) && covers(level, "grass", {3, 8}));
    EXPECT_FALSE(covers(level, "water", {8, 6}));
    // The shore has five tiles, and each becomes a record with the heading 90.
    EXPECT_EQ(std::ranges::count(level.records, 90, &LayoutRecord::direction), 5);
}

TEST(LevelFile, ErrorsNameTheLineAndTheFault) {
    const struct {
        std::string_view plan, rest, error;
    } cases[]{
        {"\n; ruler\n@1z$\n.é.Q\n", "legend = { 'é' = 'tree' }", "facility.toml:5: 'Q' at (3, 1) is not in the legend"},
        {"\n@1z$ ; remark\n#####\n", "columns = 4", ":4: row 1 has 5 cells"},
        {"\n@1z$\n@\n", "", ":4: 'player' at (0, 1) is the second"},
        {"\n@1z$S\n", "", ":3: 'spawner' at (4, 0)"},
        {"\n@1zk\n", "legend.k = { type = 'gold_skull', present_in = 'all but 3, 8' }", "no gold_skull in variant 3"},
        {small_room, "place = [{ type = 'dragon', at = [1, 1] }]", ":8: no object type is called 'dragon'"},
        {small_room, "place = [{ type = 'tree', at = [1, 1], angel = 3 }]", ":8: unknown key 'angel'"},
        {small_room, "place = [{ type = 'door', at = [1.5, 1], sealed_in = 2 }]", "centre of its cell"},
        {small_room, "place = [{ type = 'health_pack', at = [1, 1], present_in = 2 }]", "the same in every variant"},
        {small_room, "place = [{ type = 'crate', at = [1, 1], present_in = '5-10' }]", ":8: variants such as"},
        {small_room, "place = [{ type = 'crate', at = [1, 1], alert = 'start' }]", "only zombies"},
        {small_room, "alerts = [{ cells = [0, 0, 4, 3], top = 1 }]", ":8: no zombie"},
        {small_room, "ground = [{ paint = 'pier', cells = [0, 0, 1, 1] }]", ":8: a pier must reach water"},
    };
    for (const auto& bad : cases) {
        EXPECT_THAT([&] { small_level(bad.plan, bad.rest); },
                    testing::ThrowsMessage<ContentError>(HasSubstr(bad.error)));
    }
}

TEST(LevelFile, TextThatWouldAskForMoreThanAnyLevelFailsAtOnce) {
    const auto repeated = [](std::string_view part, std::size_t times) {
        std::string text;
        text.reserve(part.size() * times);
        for (std::size_t i = 0; i < times; ++i) text += part;
        return text;
    };
    const std::string crates = "{type='crate',at=[1,1],to=[2,2],count=500},";
    const struct {
        std::string plan, rest;
        std::string_view error;
    } cases[]{
        // These three took seconds and gigabytes, threw std::bad_alloc or made ten million crates.
        {"\n@1z$" + repeated(".", 100'000'000) + "\n", "", "mission_facility.toml: is 100000036 bytes long"},
        {repeated("\n@1z$" + repeated("#", 95), 1'000'000), "", "mission_facility.toml: is 100000030 bytes long"},
        {std::string{small_room}, "place = [" + repeated(crates, 20'000) + "]", ":8: a level holds at most 50000"},
        {std::string{small_room}, "a" + repeated(".a", 31'000) + " = 1",
         "mission_facility.toml:8: a key has at most 16"},
        {"\n@1z$" + repeated("#", 253) + "\n", "", ":3: a plan has from 1 to 256 rows"},
        {repeated("\n@1z$", 257), "", ":259: a plan has from 1 to 256 rows"},
        {std::string{small_room}, "place = [{type='crate',at=[" + repeated("[1,1],", 501) + "]}]",
         ":8: a record is put in at most 500 places"},
        // Each of these trims the whole ground again.
        {std::string{small_room}, "edges = [" + repeated("'grass',", 100'000) + "]", ":8: 'grass' is in 'edges' twice"},
    };
    for (const auto& bad : cases) {
        EXPECT_THAT([&] { small_level(bad.plan, bad.rest); },
                    testing::ThrowsMessage<ContentError>(HasSubstr(bad.error)));
    }
}

}  // namespace
}  // namespace quorvash
