// What the shipped levels start with: the set-up values that the game's design gives each of them, as their records
// write them, before a mission's set-up code moves the alert rectangles.

#include <map>

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include "driver/driver.hpp"
#include "scenes/level_file.hpp"

namespace quorvash {
namespace {

// Picks the checks on spawners and supply crates at the end of the test. A mission must have no
// spawner, the other modes need at least one and a pickup spawner as well, and only defence has a
// supply crate, exactly one. Onslaught and survival are checked alike.
enum class Mode { missions, onslaught, defence, survival };

/// An edge of an alert rectangle: a number, the scene's own, or 300 from where the zombie starts.
struct Edge {
    // Three cases share this field. Empty means the scene's own edge, an AlertEdge with a fixed
    // number means that number, and an AlertEdge without one means 300 from the start. A fixed 0
    // is therefore not the same as the scene's edge, even at the top or left where both lie at 0.
    std::optional<AlertEdge> given;

    // Implicit, so that the table can write plain numbers beside the two named edges.
    Edge(float at) : given(AlertEdge{at}) {}
    // Takes an edge in the form that a level record keeps it, so that records and table go through
    // the same text_of().
    Edge(std::optional<AlertEdge> given) : given(given) {}
};
// Both names are used by the table below and have to stay above it, because the objects of one
// file are initialised from top to bottom.
const Edge scene_edge{std::nullopt}, start{AlertEdge{}};

/// A rectangle and how many placed zombies carry it.
struct Alerted {
    // The order is left, right, top, bottom, as in a record's alert, and not the left, top, right,
    // bottom of a Rect. The row {128, 384, scene_edge, 640, 4} reaches from 128 to 384 across and
    // from the scene's top down to 640.
    Edge left, right, top, bottom;
    // Counts the records with exactly these four edges. Zombies whose rectangles differ in a
    // single edge need a row of their own.
    int zombies;
};

struct Sealed {
    // Compared as text, so it has to be spelled the way text_of() writes the set: ascending, with
    // a comma and a space between runs, three or more neighbours joined by a hyphen. "0-3, 9" is
    // found, "0-3,9" is not.
    std::string_view variants;
    // The turned passages are part of the count and not added to it: {"1", 2, 1} is two passages
    // sealed in variant 1, one of them turned. A passage with another heading than 90 cannot be
    // written here and would show up as a difference.
    int passages, turned_90 = 0;  ///< The passages that stand turned to 90 where they are open.
};

struct VariantOnly {
    // The exact set in which the instances exist, spelled as for the sealed passages. Sets that
    // overlap stay separate rows: an instance in "0-4" is not counted under "0-3".
    std::string_view variants;
    // Counts instances, not appearances: {"0-4", 3} is three objects, each present in five
    // variants.
    int instances;
};

struct Move {
    std::string_view variants;
    // Added to the position in the variants named. The {0, 96} of the farm mission moves an
    // instance down by three cells of 32.
    Vec2 by;
};

using Angles = std::map<float, int>;  ///< Heading: how many instances are turned to it.

// The rows name their fields, and C++ wants such names in the order of declaration, so moving a
// field here means reordering the rows too. A new field needs a default that stands for "not
// written", and a comparison in the test, or it checks nothing.
struct Level {
    SceneId scene;
    Mode mode = Mode::missions;
    // Empty when the records give no aim. The test compares the optionals themselves, so an empty
    // one matches only another empty one, and a level that writes the default out in full would
    // fail.
    std::optional<float> aim;
    std::optional<float> health;
    // 0 is a written value here, as in both labs and desert rows that have it, and differs from
    // leaving the field out.
    std::optional<int> turrets;
    // Says which set-up code the level asks for. The rectangles in the row are those before it has
    // run, so a shift must not be added to them by hand. The one row with squares lists none,
    // since that set-up replaces written edges.
    SceneSetUp set_up = SceneSetUp::none;
    std::vector<Alerted> alerts;
    std::vector<Sealed> sealed;
    std::vector<VariantOnly> variant_only;
    // Holds only headings that are written in the records; a door that is turned by the walls
    // around it has none. Headings are compared as they stand, so -60 and 300 would be two
    // different keys.
    Angles turned;
    // Room for a single move. A level with two moved records could not be described by a row and
    // would fail the comparison.
    std::optional<Move> moved;
    std::string_view path;  ///< The mother zombie's.
};

using enum SceneId;
using enum SceneSetUp;
using enum Mode;

/// One row a level scene. What a row leaves out is what the records leave out: no start aim, no special start, no
/// rectangle, seal, variant or turn, and no path.
// clang-format off
const Level levels[]{
    {.scene = mission_facility, .aim = 270,
     .alerts = {{scene_edge, scene_edge, 292, 480, 9},
                {scene_edge, scene_edge, 760, 804, 5},
                {scene_edge, scene_edge, 896, 1344, 5},
                {scene_edge, scene_edge, 1444, 1540, 6},
                {scene_edge, scene_edge, 1444, 1632, 2},
                {scene_edge, scene_edge, 1638, 1892, 2},
                {scene_edge, scene_edge, 1732, 1888, 6},
                {scene_edge, scene_edge, 2304, scene_edge, 6}},
     .sealed = {{"0", 2}, {"1", 1}, {"2", 1}, {"3", 2}, {"4", 1}, {"5", 1}, {"6", 2}, {"7", 2}, {"8", 1}, {"9", 1}},
     .variant_only = {{"2", 1}, {"5", 1}, {"8", 1}},
     .turned = {{90, 2}, {270, 2}}},
    {.scene = mission_snow, .aim = 330, .set_up = shift,
     .alerts = {{640, scene_edge, scene_edge, scene_edge, 9},
                {1008, scene_edge, scene_edge, scene_edge, 1},
                {1280, scene_edge, scene_edge, scene_edge, 7},
                {2048, scene_edge, scene_edge, scene_edge, 5},
                {2176, scene_edge, scene_edge, scene_edge, 6},
                {2304, scene_edge, scene_edge, scene_edge, 1}},
     .sealed = {{"1", 2, 1}, {"2", 2, 2}, {"3", 2, 2}, {"4", 2, 1}, {"5", 2, 1},
                {"6", 3, 2}, {"7", 3, 1}, {"8", 3, 1}, {"9", 3, 1}},
     .variant_only = {{"0", 9}},
     .turned = {{90, 7}}},
    {.scene = mission_jungle, .aim = 190, .health = 20, .set_up = shift,
     .alerts = {{scene_edge, 532, scene_edge, 320, 6},
                {532, scene_edge, scene_edge, 576, 15},
                {scene_edge, 520, 176, 924, 9},
                {520, scene_edge, 572, 924, 9},
                {1020, 1404, 900, 1144, 6},
                {scene_edge, 950, 928, scene_edge, 14}},
     .variant_only = {{"all but 3, 8", 1}, {"0", 2}, {"1", 2}, {"2", 2}, {"3", 3}, {"4", 1},
                      {"5", 3}, {"6", 3}, {"7", 2}, {"8", 1}, {"9", 2}},
     .turned = {{270, 1}}},
    {.scene = mission_office, .aim = 90, .set_up = shift,
     .alerts = {{scene_edge, 252, scene_edge, 380, 4},
                {scene_edge, scene_edge, scene_edge, 1356, 7},
                {scene_edge, scene_edge, scene_edge, 1380, 1},
                {scene_edge, scene_edge, scene_edge, 1468, 2},
                {scene_edge, scene_edge, scene_edge, 1800, 1},
                {scene_edge, scene_edge, scene_edge, 2116, 6},
                {252, scene_edge, scene_edge, 160, 2},
                {252, 508, 88, 288, 3},
                {scene_edge, 172, 384, 760, 2},
                {132, 504, 384, 640, 7},
                {460, scene_edge, 384, 760, 2},
                {scene_edge, 380, 1468, 1728, 4},
                {scene_edge, 252, 1548, 1900, 4},
                {scene_edge, 252, 2068, 2356, 4},
                {380, scene_edge, 2068, 2356, 4}},
     .variant_only = {{"0-4", 3}, {"0-6", 3}, {"0-3, 9", 1}, {"0-2, 8, 9", 1}, {"0, 1, 7-9", 1}, {"0, 6-9", 1},
                      {"1-5", 1}, {"2-6", 1}, {"3-7", 1}, {"4-8", 1}, {"5-9", 3}, {"7-9", 3}},
     .turned = {{90, 3}, {180, 1}, {270, 3}}},
    {.scene = mission_desert, .aim = 180, .set_up = shift,
     .alerts = {{scene_edge, 256, scene_edge, scene_edge, 3},
                {scene_edge, 510, scene_edge, scene_edge, 4},
                {scene_edge, 880, scene_edge, scene_edge, 7},
                {scene_edge, 1152, scene_edge, scene_edge, 6},
                {scene_edge, 1308, scene_edge, scene_edge, 6},
                {scene_edge, 1350, scene_edge, scene_edge, 1},
                {scene_edge, 2000, scene_edge, 128, 2},
                {scene_edge, 2000, scene_edge, 240, 1},
                {scene_edge, 2300, scene_edge, 136, 1},
                {scene_edge, 2300, scene_edge, 240, 1},
                {scene_edge, 512, 132, 512, 5},
                {scene_edge, 1670, 132, 504, 2},
                {scene_edge, 2000, 132, 504, 1},
                {scene_edge, 2300, 132, 504, 3},
                {scene_edge, 2000, 392, scene_edge, 1},
                {scene_edge, 2300, 392, scene_edge, 1},
                {scene_edge, 2300, 500, scene_edge, 1},
                {scene_edge, 2000, 508, scene_edge, 2}},
     .sealed = {{"0-3", 1, 1}, {"0-3, 9", 1, 1}, {"4-8", 1, 1}, {"4-9", 1, 1}},
     .variant_only = {{"0, 1, 7-9", 1}, {"1", 2}, {"2", 2}, {"2-6", 1}, {"3", 2}, {"4", 2}, {"5", 2}, {"6", 2}},
     .turned = {{90, 4}}},
    {.scene = mission_farm, .set_up = shift,
     .alerts = {{scene_edge, 392, scene_edge, 648, 16},
                {380, 1152, scene_edge, 608, 12},
                {1144, 1544, 128, 768, 10},
                {64, 384, 832, 1152, 5},
                {64, 544, 1152, 1472, 9},
                {1016, 1544, 1152, 1532, 10}},
     .sealed = {{"3", 1, 1}, {"4", 1}, {"5", 1}, {"6", 1}, {"7", 1}},
     .variant_only = {{"0-3", 1}, {"0-3, 9", 1}, {"0, 1, 7-9", 3}, {"2-6", 2}, {"4-8", 1}, {"4-9", 1}},
     .turned = {{270, 1}},
     .moved = {{"8", {0, 96}}}},
    {.scene = mission_labs, .aim = 180, .turrets = 0, .set_up = shift,
     .alerts = {{scene_edge, 464, scene_edge, 416, 4},
                {464, scene_edge, scene_edge, 416, 4},
                {scene_edge, 576, 416, 728, 5},
                {scene_edge, 136, 576, 1168, 1},
                {672, scene_edge, 576, 1016, 4},
                {504, 696, 592, 1184, 2},
                {128, 504, 632, 1024, 9},
                {scene_edge, scene_edge, 1024, scene_edge, 2},
                {392, scene_edge, 1032, scene_edge, 11},
                {scene_edge, 376, 1152, 1528, 5},
                {scene_edge, 312, 1504, scene_edge, 3},
                {248, scene_edge, 1504, scene_edge, 1}},
     .sealed = {{"0, 6-9", 1}, {"1-5", 1, 1}},
     .variant_only = {{"all but 0", 2}, {"all but 1", 2}, {"all but 2", 2}, {"all but 7", 2}, {"all but 8", 2},
                      {"all but 9", 2}, {"0-3, 9", 1}, {"4-8", 1}},
     .turned = {{90, 6}}},
    {.scene = mission_beach, .set_up = shift,
     .alerts = {{scene_edge, scene_edge, 304, scene_edge, 6},
                {scene_edge, scene_edge, 770, scene_edge, 7},
                {scene_edge, scene_edge, 836, scene_edge, 1},
                {scene_edge, scene_edge, 1412, scene_edge, 6},
                {scene_edge, scene_edge, 1512, scene_edge, 4},
                {scene_edge, scene_edge, 1764, scene_edge, 5},
                {scene_edge, scene_edge, 2032, scene_edge, 6}},
     .variant_only = {{"all but 0", 7}, {"all but 9", 3}, {"0-3, 9", 1}, {"0, 6-9", 1}, {"1-5", 1}, {"4-8", 1}},
     .turned = {{180, 24}}},
    {.scene = mission_facility_2, .aim = 135, .set_up = shift,
     .alerts = {{128, 384, scene_edge, 640, 4},
                {256, 640, scene_edge, 516, 6},
                {632, 1036, scene_edge, 500, 4},
                {1024, scene_edge, scene_edge, 288, 7},
                {1024, scene_edge, 288, 576, 8},
                {1073, scene_edge, 544, 1081, 2},
                {1252, scene_edge, 544, 1184, 2},
                {scene_edge, 504, 608, 1036, 4},
                {228, 640, 1024, 1436, 5},
                {896, 1280, 1024, 1408, 5},
                {scene_edge, 256, 1028, 1308, 3},
                {620, 1004, 1032, scene_edge, 2},
                {1100, 1436, 1160, scene_edge, 1},
                {1248, 1436, 1160, scene_edge, 1},
                {scene_edge, 352, 1280, 1560, 2},
                {996, scene_edge, 1300, 1540, 1},
                {996, scene_edge, 1300, 1580, 1},
                {scene_edge, 644, 1412, scene_edge, 4},
                {620, 1284, 1416, scene_edge, 1}},
     .sealed = {{"0", 1}, {"0, 1", 2}, {"1", 1}, {"2", 1}, {"2-4", 2, 2}, {"3", 1}, {"4", 1}, {"5", 1},
                {"5, 6", 2, 2}, {"6", 1}, {"7", 1}, {"7-9", 2, 1}, {"8", 1, 1}, {"9", 1, 1}},
     .variant_only = {{"0-4", 3}, {"5-9", 3}},
     .turned = {{90, 2}}},
    {.scene = mission_snow_2, .aim = 180, .set_up = squares,
     .variant_only = {{"0-4", 2}, {"0-3, 9", 1}, {"0-2, 8, 9", 1}, {"3-7", 1}, {"4-8", 1}, {"5-9", 2}}},
    {.scene = mission_jungle_2, .aim = 180, .set_up = shift,
     .alerts = {{scene_edge, 588, scene_edge, 324, 6},
                {scene_edge, 740, scene_edge, 324, 3},
                {scene_edge, 900, scene_edge, scene_edge, 3},
                {scene_edge, 1176, scene_edge, 120, 3},
                {scene_edge, 1990, scene_edge, scene_edge, 12},
                {892, 1408, 120, 372, 8},
                {scene_edge, 588, 324, scene_edge, 2},
                {scene_edge, 600, 324, scene_edge, 4},
                {scene_edge, 640, 324, scene_edge, 1},
                {scene_edge, 700, 324, scene_edge, 2},
                {scene_edge, 730, 324, scene_edge, 1},
                {scene_edge, 1344, 370, scene_edge, 4},
                {scene_edge, 1500, 370, scene_edge, 5}},
     .variant_only = {{"all but 0", 1}, {"all but 1", 2}, {"all but 2", 2}, {"all but 3", 1}, {"all but 4", 1},
                      {"all but 5", 1}, {"all but 6", 1}, {"all but 7", 1}, {"all but 8", 1}, {"all but 9", 2},
                      {"0", 1}, {"4", 2}, {"6", 1}, {"7", 2}, {"8", 2}},
     .turned = {{270, 1}}},
    {.scene = mission_office_2, .set_up = shift,
     .alerts = {{scene_edge, 124, scene_edge, 640, 3},
                {scene_edge, 392, scene_edge, 144, 1},
                {376, 520, scene_edge, 640, 2},
                {504, 900, scene_edge, 144, 1},
                {768, 888, 0, 384, 1},
                {896, 1024, scene_edge, 384, 2},
                {1020, 1156, scene_edge, 384, 1},
                {1020, scene_edge, scene_edge, 140, 1},
                {1404, scene_edge, scene_edge, 384, 1},
                {124, 392, 132, 512, 3},
                {504, 776, 132, 640, 4},
                {1148, 1416, 132, 384, 3},
                {776, 904, 352, 896, 1},
                {1272, scene_edge, 368, 1164, 4},
                {888, scene_edge, 372, 528, 1},
                {124, 520, 500, 640, 1},
                {888, 1288, 512, 1024, 6},
                {504, 644, 640, 1184, 2},
                {scene_edge, 132, 768, scene_edge, 1},
                {636, 1032, 768, 1152, 3},
                {120, 520, 900, 1276, 5},
                {1020, scene_edge, 1012, 1168, 1},
                {632, 1160, 1136, scene_edge, 5},
                {1144, 1416, 1152, 1408, 2},
                {scene_edge, 520, 1264, scene_edge, 1},
                {636, scene_edge, 1392, scene_edge, 1}},
     .variant_only = {{"0-4", 4}, {"0-3, 9", 4}, {"0-2, 8, 9", 3}, {"0, 1, 7-9", 3}, {"0, 6-9", 4},
                      {"1-5", 3}, {"2-6", 3}, {"3-7", 3}, {"4-8", 3}, {"5-9", 3}}},
    {.scene = mission_desert_2, .aim = 35, .turrets = 0,
     .alerts = {{500, 1152, scene_edge, 160, 1},
                {560, 1152, scene_edge, 160, 1},
                {1152, 1600, scene_edge, 448, 7},
                {640, 1184, 128, 448, 5},
                {scene_edge, 448, 768, 1344, 4},
                {416, 528, 768, 1088, 2},
                {512, 1088, 768, 1088, 6},
                {scene_edge, 288, 944, 1136, 2},
                {scene_edge, 224, 1104, 1312, 2},
                {start, start, start, start, 25}},
     .sealed = {{"4-8", 1}},
     .variant_only = {{"0-3", 2}, {"0-3, 9", 1}, {"4-9", 2}},
     .turned = {{45, 1}, {90, 3}, {135, 1}, {180, 1}, {225, 1}, {270, 1}, {315, 1}}},
    {.scene = mission_farm_2, .aim = 180,
     .alerts = {{scene_edge, scene_edge, 292, scene_edge, 6},
                {708, scene_edge, 292, scene_edge, 7},
                {1180, 1444, 800, 1072, 4},
                {1432, scene_edge, 812, scene_edge, 6},
                {144, 920, 920, 1064, 5},
                {272, 816, 1048, 1576, 4},
                {800, 936, 1052, 1568, 4},
                {924, 1188, 1056, 1328, 2},
                {1180, 1444, 1056, 1328, 3},
                {scene_edge, 284, 1060, 1564, 6},
                {924, 1444, 1312, 1568, 4},
                {928, scene_edge, 1552, scene_edge, 3},
                {144, 920, 1564, scene_edge, 4}},
     .variant_only = {{"all but 0", 3}, {"all but 0, 1", 2}, {"all but 0, 3", 2}, {"all but 1", 6},
                      {"all but 2", 1}, {"all but 2, 3", 6}, {"all but 2, 7", 1}, {"all but 3", 1},
                      {"all but 4", 2}, {"all but 4, 5", 4}, {"all but 4, 7", 1}, {"all but 5", 1},
                      {"all but 6", 2}, {"all but 6, 7", 2}, {"all but 6, 8", 1}, {"all but 6, 9", 1},
                      {"all but 7", 1}, {"all but 8", 1}, {"all but 8, 9", 2}, {"0-3, 5, 8", 1},
                      {"0-3, 6", 1}, {"0, 1, 3-5, 8", 2}, {"0, 1, 4, 5, 7, 9", 1}, {"0, 1, 4, 7, 8", 2},
                      {"0, 1, 6-9", 1}, {"1-6", 1}, {"1-7", 1}, {"1-4, 6", 2}, {"2-7, 9", 1}, {"2-4, 6-9", 1}},
     .turned = {{90, 16}, {270, 16}}},
    {.scene = mission_labs_2,
     .alerts = {{288, 720, scene_edge, 560, 5},
                {704, scene_edge, scene_edge, 640, 7},
                {scene_edge, 320, 380, 816, 6},
                {832, scene_edge, 608, 1072, 5},
                {544, 848, 672, 912, 4},
                {scene_edge, 384, 800, 960, 3},
                {scene_edge, 192, 928, 1184, 3},
                {192, 384, 928, 1184, 3},
                {384, 544, 1056, 1616, 4},
                {496, scene_edge, 1056, 1456, 5},
                {scene_edge, 416, 1152, 1536, 4},
                {scene_edge, 416, 1504, scene_edge, 6}},
     .sealed = {{"0", 1}, {"0-3, 9", 1, 1}, {"0-2, 8, 9", 1, 1}, {"0, 1, 7-9", 1, 1}, {"1", 1}, {"2", 1},
                {"2-6", 1, 1}, {"3", 1}, {"3-7", 1, 1}, {"4", 1}, {"4-8", 1}, {"5", 1}, {"6", 1},
                {"7", 1, 1}, {"8", 1}, {"9", 1}},
     .variant_only = {{"all but 3", 1}, {"all but 4", 2}, {"all but 5", 1}, {"all but 6", 1}, {"0-4", 1},
                      {"0-2, 8, 9", 2}, {"3-7", 2}, {"5-9", 1}},
     .turned = {{90, 1}}},
    {.scene = mission_beach_2, .aim = 90, .set_up = shift,
     .alerts = {{128, 504, 128, 512, 7},
                {256, 640, 850, 1392, 1},
                {scene_edge, 128, 1024, scene_edge, 2},
                {128, 256, 1024, 1424, 3},
                {256, 640, 1024, 1392, 1},
                {128, 632, 1392, 1648, 3},
                {scene_edge, 640, 1648, scene_edge, 1},
                {start, start, start, start, 27},
                {504, start, start, start, 2},
                {start, 136, start, start, 3},
                {start, start, start, 128, 1}},
     .variant_only = {{"all but 0", 3}, {"0-4", 1}, {"0-5", 1}, {"0-3, 9", 1}, {"0, 6-9", 1}, {"1-5", 1},
                      {"3-9", 1}, {"4-8", 1}, {"5-9", 1}},
     .turned = {{180, 18}}},

    {.scene = onslaught_facility, .mode = onslaught, .aim = 315, .turned = {{90, 13}, {270, 4}},
     .path = "pth_mother_zombie_1"},
    {.scene = onslaught_snow, .mode = onslaught, .aim = 315,
     .turned = {{45, 1}, {63, 1}, {90, 7}, {117, 1}, {135, 1}, {180, 1}, {225, 1}, {260, 1}, {270, 4}, {300, 1},
                {320, 1}, {345, 1}},
     .path = "pth_mother_zombie_2"},
    {.scene = onslaught_jungle, .mode = onslaught, .aim = 280, .turned = {{90, 4}, {180, 1}, {332, 1}},
     .path = "pth_mother_zombie_3"},
    {.scene = onslaught_office, .mode = onslaught, .aim = 315, .turned = {{90, 1}, {180, 1}, {270, 2}},
     .path = "pth_mother_zombie_4"},
    {.scene = onslaught_desert, .mode = onslaught, .aim = 115,
     .turned = {{-60, 1}, {20, 1}, {30, 1}, {90, 8}, {125, 1}}, .path = "pth_mother_zombie_5"},
    {.scene = onslaught_farm, .mode = onslaught, .aim = 270, .turned = {{180, 1}, {270, 1}},
     .path = "pth_mother_zombie_6"},
    {.scene = onslaught_labs, .mode = onslaught, .aim = 280, .turned = {{90, 7}}, .path = "pth_mother_zombie_7"},
    {.scene = onslaught_beach, .mode = onslaught, .aim = 170, .turned = {{90, 11}, {180, 1}, {270, 4}},
     .path = "pth_mother_zombie_8"},
    {.scene = defence_facility, .mode = defence, .aim = 350, .turned = {{90, 9}, {180, 2}, {270, 2}}},
    {.scene = defence_snow, .mode = defence, .aim = 215, .turned = {{90, 2}, {180, 1}}},
    {.scene = defence_jungle, .mode = defence, .aim = 100},
    {.scene = defence_office, .mode = defence, .aim = 85},
    {.scene = defence_desert, .mode = defence, .aim = 325, .turned = {{90, 1}, {180, 1}, {270, 1}}},
    {.scene = defence_farm, .mode = defence, .aim = 280, .turned = {{270, 1}}},
    {.scene = defence_labs, .mode = defence, .aim = 190, .turned = {{90, 10}}},
    {.scene = defence_beach, .mode = defence, .aim = 345, .turned = {{180, 10}}},
    {.scene = survival_desert, .mode = survival, .turned = {{180, 1}, {270, 1}},
     .path = "pth_mother_zombie_survival"},
};
// clang-format on

/// As the table writes a set: "3", "0-4", "0, 1, 7-9", and "all but 3, 8" for eight or nine.
std::string text_of(const Variants& variants) {
    // The full set is left out because its complement is empty and would read "all but " with
    // nothing after it; it comes out as "0-9". Seven members are still written in full, as in
    // "1-7".
    const bool inverse = variants.count() >= 8 && !variants.all();
    // The runs below are found by comparing neighbours, which relies on the members being in
    // ascending order. An empty set gives no runs and so an empty text.
    const std::vector<int> members = members_of(inverse ? ~variants : variants);
    std::vector<std::string> runs;
    // first and last mark the ends of one run by index, and ++last steps on to the start of the
    // next. For 0, 1, 7, 8, 9 the first run covers indexes 0 to 1 and the second covers 2 to 4,
    // which gives "0, 1, 7-9".
    for (std::size_t first = 0, last = 0; first < members.size(); first = ++last) {
        while (last + 1 < members.size() && members[last + 1] == members[last] + 1) ++last;
        // A difference of 2 means three members. A pair is listed singly, so 0 and 1 become "0, 1"
        // and never "0-1".
        if (last - first >= 2) {
            runs.push_back(fmt::format("{}-{}", members[first], members[last]));
        } else {
            // Each member goes in as its own entry, so that the join puts the same comma between
            // them as between runs.
            for (std::size_t i = first; i <= last; ++i) runs.push_back(std::to_string(members[i]));
        }
    }
    // With 3 and 8 missing, eight members are left; the complement holds the two, and the result
    // is "all but 3, 8".
    return fmt::format("{}{}", inverse ? "all but " : "", fmt::join(runs, ", "));
}

std::string text_of(const Edge& edge) {
    // Has to come first, as the next line reads the value inside.
    if (!edge.given) return "scene edge";
    // A whole number such as 292 is printed without a decimal point. Table and records are both
    // formatted here, so their texts agree whenever the numbers do.
    return edge.given->fixed ? fmt::format("{}", *edge.given->fixed) : "start";
}

// Makes one map key of a rectangle. The order of the edges is the one named in the test's message,
// so a printed difference can be read directly.
std::string text_of(const Edge& left, const Edge& right, const Edge& top, const Edge& bottom) {
    return fmt::format("{} | {} | {} | {}", text_of(left), text_of(right), text_of(top), text_of(bottom));
}

// The added words keep this key apart from the plain set, so both counts can live in one map: "1"
// for all passages sealed in variant 1, "1: turned to 90" for the turned ones.
std::string turned_text(std::string_view variants, float direction) {
    return fmt::format("{}: turned to {}", variants, direction);
}

std::string moved_text(std::string_view variants, Vec2 by) {
    return fmt::format("in {} by ({}, {})", variants, by.x, by.y);
}

/// What a level's records carry, tallied as the table writes it.
struct Tally {
    // Keyed by the text of the four edges, which makes the order of the rows and of the records
    // irrelevant.
    std::map<std::string, int> alerts;
    std::map<std::string, int> sealed;  ///< By their variants, and again by variants and heading for those turned.
    std::map<std::string, int> variant_only;
    Angles turned;
    // A list and not a count, so two records with the same move stay two entries and do not match
    // the table's one.
    std::vector<std::string> moved;

    // Builds what the records should add up to. The keys must come from the same text functions as
    // in the other constructor, or have the same spelling, because the test compares the maps as
    // wholes.
    explicit Tally(const Level& level) {
        // Adds and does not assign, so two rows with the same rectangle count together. A missing
        // key starts at 0.
        for (const Alerted& each : level.alerts)
            alerts[text_of(each.left, each.right, each.top, each.bottom)] += each.zombies;
        for (const Sealed& each : level.sealed) {
            sealed[std::string{each.variants}] += each.passages;
            // Without this condition the addition would create an entry of 0. The records never
            // create one, and the maps would differ although nothing is turned.
            if (each.turned_90) sealed[turned_text(each.variants, 90)] += each.turned_90;
        }
        // For the same reason a row must not be written with a count of 0.
        for (const VariantOnly& each : level.variant_only) variant_only[std::string{each.variants}] += each.instances;
        turned = level.turned;
        if (level.moved) moved.push_back(moved_text(level.moved->variants, level.moved->by));
    }

    // Goes through the records once and counts each under every heading that applies. One record
    // may add to several maps, for instance a zombie that has a rectangle and exists only in some
    // variants.
    explicit Tally(const LevelFile& level) {
        for (const LayoutRecord& record : level.records) {
            // Each record with a rectangle adds one, so the numbers in the table are zombies as
            // written in the layout, whatever variant they appear in.
            if (const auto& edges = record.alert) ++alerts[text_of((*edges)[0], (*edges)[1], (*edges)[2], (*edges)[3])];
            if (record.sealed_in.any()) {
                ++sealed[text_of(record.sealed_in)];
                // A turned passage is counted a second time under its heading. Two passages sealed
                // in variant 1, one of them with the heading 90, give "1" = 2 and "1: turned to
                // 90" = 1, which is the row {"1", 2, 1}.
                if (record.direction) ++sealed[turned_text(text_of(record.sealed_in), *record.direction)];
            }
            // An empty present_in means that the record names no variants, and it is then not
            // counted here.
            if (record.present_in) ++variant_only[text_of(*record.present_in)];
            if (record.moved_in.any()) moved.push_back(moved_text(text_of(record.moved_in), record.moved_by));
            // Only records for which varies() is false count here. A written heading of 0 counts
            // too, because the test is whether there is one and not what it is.
            if (record.direction && !record.varies()) ++turned[*record.direction];
        }
    }
};

// The cast brings the library's wider signed count to the int that the expectations compare with.
int count_of(const LevelFile& level, std::string_view type) {
    return static_cast<int>(std::ranges::count(level.records, type, &LayoutRecord::type));
}

TEST(ShippedLevels, StartAsDesigned) {
    // Goes through the table and not through the game's scenes, so a scene without a row is not
    // looked at.
    for (const Level& want : levels) {
        // Adds the scene's name to each failure below, which would otherwise not tell the row.
        SCOPED_TRACE(scene_name(want.scene));
        const LevelFile level = game_data().level(want.scene);

        // Exactly one of each is wanted, so a doubled player fails just as a missing one does.
        for (const std::string_view type : {"player", "cam", "hud", "pause_overlay"})
            EXPECT_EQ(count_of(level, type), 1) << type;
        const auto player = std::ranges::find(level.records, "player", &LayoutRecord::type);
        const auto hud = std::ranges::find(level.records, "hud", &LayoutRecord::type);
        // Keeps the lines below from reading past the end of the records. Nothing is hidden by it:
        // a missing player or hud has already failed the count above, and the loop goes on with
        // the next level.
        if (player == level.records.end() || hud == level.records.end()) continue;
        EXPECT_EQ(player->start_aim, want.aim) << "start aim";
        EXPECT_EQ(player->start_health, want.health) << "start health";
        EXPECT_EQ(hud->turrets, want.turrets) << "turrets at start";
        // Compares the names and not the enumerators, so that a failure prints words. The
        // enumerator is the index, so the list of names has to keep the order of the enum.
        EXPECT_EQ(scene_set_up_names[static_cast<std::size_t>(level.set_up)],
                  scene_set_up_names[static_cast<std::size_t>(want.set_up)])
            << "set-up code";

        // Both sides become the same type. The file's tally and the row's can then be compared map
        // by map, without pairing up records and rows.
        const Tally found{level}, wanted{want};
        // Equality of whole maps works in both directions: a rectangle that only the file has
        // fails as surely as one that only the table has.
        EXPECT_EQ(found.alerts, wanted.alerts) << "alert rectangles: left | right | top | bottom, and zombies";
        EXPECT_EQ(found.sealed, wanted.sealed) << "sealed passages by variants";
        EXPECT_EQ(found.variant_only, wanted.variant_only) << "variant-only instances";
        EXPECT_EQ(found.turned, wanted.turned) << "oriented props by angle";
        EXPECT_EQ(found.moved, wanted.moved) << "moved instances";

        // A row without a path has an empty name, so this also fails when a level has one that the
        // table does not list.
        EXPECT_EQ(level.path_name, want.path) << "mother zombie path";
        if (!want.path.empty()) {
            // The size is tested first, because front() and back() need a path that is not empty.
            // Three points are the least, as in a way out and back whose first and last points are
            // equal.
            EXPECT_TRUE(level.path.size() > 2 && level.path.front() == level.path.back()) << "a closed path";
        } else {
            EXPECT_TRUE(level.path.empty()) << "no path";
        }
        EXPECT_EQ(count_of(level, "supples"), want.mode == defence ? 1 : 0) << "supply crates";
        // Compares two yes-or-no answers, so a mission with a spawner fails as well as another
        // mode without one.
        EXPECT_EQ(count_of(level, "spawner") > 0, want.mode != missions) << "spawners";
        if (want.mode != missions) {
            EXPECT_GE(count_of(level, "pickup_spawner"), 1) << "pickup spawners";
        }
        int weapons = 0;
        // One weapon of any of these kinds is enough, so the counts are added up before they are
        // tested.
        for (const std::string_view type : {"pistols", "saw", "ak", "shot_gun", "smg"})
            weapons += count_of(level, type);
        EXPECT_GE(weapons, 1) << "weapons";
    }
}

}  // namespace
}  // namespace quorvash
