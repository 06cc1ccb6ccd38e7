/*
 * Checks how floors, water, towels and walls are put together from placed pieces. Each test fills
 * a level, starts it and reads the recorded draws, where pieces of a kind share a mesh, so
 * positions, texture coordinates and colours are checked on its vertices. Pieces also react to
 * their neighbours, through fringes, height, shade and solidity, which is why many tests place two
 * kinds side by side.
 */
#include <gmock/gmock.h>

#include "world/floor.hpp"
#include "world/floor_kinds.hpp"
#include "world/piece_sizes.hpp"
#include "world/plot.hpp"
#include "world/wall_kinds.hpp"

namespace quorvash {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

// Gives the vertex nearest to a point on the map, whatever its height. The mesh must not be empty,
// and the result refers into it, so a temporary mesh serves only within the same expression.
const Vertex& vertex_at(const Mesh& mesh, Vec2 point) {
    return *std::ranges::min_element(mesh, {},
                                     [&](const Vertex& at) { return glm::distance(Vec2{at.position}, point); });
}

TEST(Pieces, EachKindCostsOneDrawAViewAndDiesWithTheScene) {
    std::vector<std::pair<std::string_view, Image>> kinds{{"water", Image::txt_water},
                                                          {"water_edge", Image::txt_water_edge}};
    for (const FloorKind& kind : floor_kinds) kinds.emplace_back(kind.name, kind.texture);
    for (const WallKind& kind : wall_kinds) kinds.emplace_back(kind.name, kind.texture);

    for (const auto& [type, texture] : kinds) {
        SCOPED_TRACE(type);
        Plot plot;
        // Counted before the level exists, so that leaving it must bring the number back to
        // exactly this.
        const std::size_t shared_meshes = plot.platform.renderer.meshes.size();
        plot.place(type, {0, 0});
        plot.place(type, {5000, 3000}, {3, 2});
        plot.start().scene.views.count = 2;

        const auto draws = plot.drawn(texture);
        // Two views and two pieces give two draws, one a view, so both pieces must be in one mesh.
        ASSERT_THAT(draws, SizeIs(2));
        const Vec2 size = piece_size(type).value();
        EXPECT_LT(glm::distance(draws[0].bounds().corner(), -size / 2.f), 0.25);
        // The mesh runs from half a piece before the origin to half the scaled piece beyond the
        // second centre. Across, that is 0.5 + 1.5 = 2 sides more than 5000, and down, 0.5 + 1 =
        // 1.5 more than 3000.
        EXPECT_LT(glm::distance(draws[0].bounds().size(), Vec2{5000, 3000} + size * Vec2{2, 1.5}), 0.5);

        plot.game.go_to(SceneId::main_menu);
        EXPECT_THAT(plot.run().platform.renderer.meshes, SizeIs(shared_meshes));
    }
}

TEST(Floors, PatternRepeatsOnceAPieceSideAndRunsOnAcrossPiecesButAPadShowsItsPictureOnce) {
    struct Case {
        std::string_view kind;
        Image texture;
        float repeat;
    };
    for (const auto& [kind, texture, repeat] : {Case{"grass", Image::txt_grass, 64},
                                                {"road", Image::txt_road, 128},
                                                {"metal_mesh", Image::txt_metal_mesh, 32},
                                                {"rock", Image::txt_rock, 64},
                                                {"grass_edge", Image::txt_grass_edge, 16},
                                                {"snow_edge", Image::txt_snow_edge, 16}}) {
        SCOPED_TRACE(kind);
        Plot plot;
        const float side = piece_size(kind).value().x;
        // This piece ends at 1.5 sides, exactly where the next begins. A pattern that started
        // afresh with each piece would show a break at that seam.
        plot.place(kind, Vec2{side * 0.75f, side / 2}, {1.5, 1});
        plot.place(kind, Vec2{side * 3, side / 2}, {3, 1});
        const auto floor = plot.start().drawn(texture).at(0);
        EXPECT_TRUE(floor.material.repeat);
        // Coordinates count from the map's origin. The repeats are powers of two, so the division
        // is exact and plain equality will do.
        for (const Vertex& vertex : floor.triangles) EXPECT_EQ(vertex.uv, Vec2{vertex.position} / repeat);
    }

    Plot plot;
    plot.place("heli_pad", {128, 128}, {2, 2});
    // The far corner lies at 128 + 128 = 256 and has coordinate 1 although the pad is scaled by
    // two, so the picture is stretched and not repeated.
    EXPECT_EQ(vertex_at(plot.start().drawn(Image::txt_heli_pad).at(0).triangles, {256, 256}).uv, Vec2(1, 1));
}

TEST(Floors, RoadCoversGrassWhicheverIsPlacedFirstAndLeavesNoDepthToFightOver) {
    Plot plot;
    plot.place("road");
    plot.place("grass");
    plot.start().game.draw();

    const auto& draws = plot.platform.renderer.draws;
    ASSERT_THAT(draws, SizeIs(2));
    // Road comes last although it was placed first. As the grass leaves no depth, the road at the
    // same height is not rejected.
    EXPECT_EQ(draws[1].texture, Texture{Image::txt_road});
    EXPECT_FALSE(draws[0].material.depth_write);
}

TEST(Floors, FringeIsWholeAgainstItsOwnGroundAndFraysOverAnother) {
    Plot plot;
    plot.place("snow", {0, 0}, {8, 8});
    plot.place("snow_edge", {0, 8}, {8, 1});
    plot.place("road", {0, 64});
    const Mesh fringe = plot.start().drawn(Image::txt_snow_edge).at(0).triangles;

    // The nearest vertices to these points lie on opposite sides of the fringe: the one towards
    // the snow keeps its full colour, and the one towards the road is less than half opaque.
    EXPECT_EQ(vertex_at(fringe, {0, 0}).colour, white);
    EXPECT_LT(vertex_at(fringe, {0, 32}).colour.a, 128);
}

TEST(Floors, DirtSpillsOverSandButNotOverCementOrAlongItsOwnSeams) {
    Plot plot;
    plot.place("dirt", {0, -32});
    plot.place("dirt", {0, 32});
    plot.place("sand", {64, 0}, {1, 2});
    plot.place("cement", {-64, 0}, {1, 2});
    const auto dirt = plot.start().drawn(Image::txt_dirt).at(0);

    EXPECT_GT(dirt.bounds().right, 36);
    EXPECT_NEAR(dirt.bounds().left, -32, 0.25);
    // The origin is the middle of the seam between the two dirt pieces. The nearest vertices must
    // be its ends, 32 away, because a frayed seam would have some in between.
    EXPECT_GT(glm::distance(Vec2{vertex_at(dirt.triangles, {}).position}, Vec2{}), 31);
    for (const Vertex& vertex : dirt.triangles) EXPECT_EQ(vertex.colour, white) << "blending a whole floor is slow";
}

TEST(Floors, MainFloorShimmersWithTheWalkOfEachViewsOwnPlayer) {
    Plot plot;
    plot.place("floor_tile");
    plot.start().scene.views.count = 2;
    plot.add_player(1, {}).speed = 5;

    std::vector<int> frames;
    for (int step = 0; step < 11; ++step) {
        const auto draws = plot.run().drawn(Image::txt_floor);
        // The first view's player stands still, so its frame stays at 0 while the second view's
        // moves on.
        EXPECT_EQ(draws.at(0).texture.frame, 0);
        frames.push_back(draws.at(1).texture.frame);
    }
    // The frames run from 0 to 8 and then start again. The step is not quite a whole frame at this
    // speed, so 8 shows twice.
    EXPECT_THAT(frames, ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 8, 0, 1));
}

TEST(Floors, WoodRisesAboveTheWaterThatItMeets) {
    struct Case {
        std::string_view neighbour;
        Vec2 offset;
        float height;
    };
    // The side decides: water at x = 64 lifts the wood to 8 and water at x = -64 does not, and the
    // surf counts above but not below.
    for (const auto& [neighbour, offset, height] : {Case{"water", {0, 0}, 8},
                                                    {"water", {64, 0}, 8},
                                                    {"water", {-64, 0}, 0},
                                                    {"water_edge", {0, -64}, 8},
                                                    {"water_edge", {0, 64}, 0}}) {
        SCOPED_TRACE(testing::Message() << neighbour << " at " << offset.x << ", " << offset.y);
        Plot plot;
        plot.place(neighbour, {900, 900});  // This one merges the other before the wood looks for it.
        plot.place("wood_floor");
        plot.place(neighbour, offset);
        const auto wood = plot.start().drawn(Image::txt_wood_floor).at(0);
        EXPECT_EQ(wood.triangles.at(0).position.z, height);
        EXPECT_FALSE(wood.material.depth_write) << "it would hide the corpses and health packs on it";
        // Raised wood has to be drawn after the water to show over it, while wood at height 0 is
        // not the last draw.
        EXPECT_EQ(plot.platform.renderer.draws.back().texture == wood.texture, height > 0);
        EXPECT_EQ(plot.scene.first<WoodFloor>()->z, height);
    }
}

TEST(Water, IsDarkerWhereItStopsWalkers) {
    Plot plot;
    plot.place("water", {0, 0}, {2, 2});
    // The wall covers the right part of the water, so one piece needs vertices of both shades
    // between its corners.
    plot.place("invisible_wall", {32, 0}, {2, 4});
    const Mesh water = plot.start().drawn(Image::txt_water).at(0).triangles;

    EXPECT_EQ(vertex_at(water, {-32, 0}).colour, white);
    EXPECT_LT(vertex_at(water, {32, 0}).colour.g, 160);
}

TEST(Water, SurfFacesTheLandThatItsDirectionPointsTo) {
    for (const auto& [direction, land] :
         {std::pair{90.f, Vec2{0, -1}}, {0, {1, 0}}, {270, {0, 1}}, {180, {-1, 0}}, {45, {-1, 0}}}) {
        Plot plot;
        plot.place("water_edge").set_up = pointing(direction);
        const Mesh surf = plot.start().drawn(Image::txt_water_edge).at(0).triangles;
        for (const Vertex& vertex : surf) {
            // The picture's top edge, where the coordinate is 0, belongs on the land side. A
            // direction of 45 is none of the four sides and is laid like 180.
            EXPECT_EQ(vertex.uv.y, glm::dot(Vec2{vertex.position}, land) > 0 ? 0 : 1) << direction;
        }
    }
}

TEST(BeachTowels, HaveTwoPatternsAboutEquallyOftenAndALoneOneTheFirst) {
    Plot plot;
    plot.place("beach_towel");
    EXPECT_THAT(plot.start().drawn(Image::txt_beach_towel_1), SizeIs(1));
    EXPECT_THAT(plot.drawn(Image::txt_beach_towel_2), SizeIs(0));

    for (int more = 0; more < 199; ++more) plot.place("beach_towel");
    // Starting again builds the level afresh with all 200 towels. Each has two triangles, so 6
    // vertices make one towel.
    const std::size_t first = plot.start().drawn(Image::txt_beach_towel_1).at(0).triangles.size() / 6;
    // An even choice by chance would stray from 100 by about 7, the root of 200 / 4, so 25 leaves
    // ample room.
    EXPECT_NEAR(first, 100, 25);
    EXPECT_THAT(plot.drawn(Image::txt_beach_towel_2).at(0).triangles, SizeIs(6 * (200 - first)));
}

TEST(Walls, StaySolidWhenMergedUnlessTheirMiddleLiesOnAnInvisibleWall) {
    Plot plot;
    plot.place("hoz_wall", {0, -100});
    plot.place("hoz_wall", {0, 0}, {4, 1});
    plot.place("invisible_wall", {0, 0});
    plot.place("hoz_wall", {0, 100}, {4, 1});
    plot.place("invisible_wall", {48, 100});
    plot.place("ver_wall", {0, 200}, {1, 0.5});
    plot.place("invisible_wall", {0, 232});
    plot.start();

    // The probe lies well to the side of the invisible wall, so it tells whether the visible wall
    // itself blocks.
    EXPECT_FALSE(plot.is_solid({-100, 0}));
    EXPECT_TRUE(plot.is_solid({-100, 100}));
    EXPECT_TRUE(plot.is_solid({0, 200})) << "a short piece beside an invisible wall";
    // All four walls are drawn in one mesh, even the one that does not block. Each has five faces
    // of two triangles, which makes 30 vertices.
    EXPECT_THAT(plot.drawn(Image::txt_wall).at(0).triangles, SizeIs(4 * 30));
}

TEST(Walls, BlocksMadeBySetUpShowAndPulseExceptInAPause) {
    Plot plot;
    plot.layout.set_up = [](Scene& scene) { scene.create("block", {}); };
    plot.start();
    const auto frame = [&] { return plot.drawn(Image::txt_block).at(0).texture.frame; };

    const int first = frame();
    for (int step = 1; step <= 5; ++step) {
        plot.run(2);
        // The picture changes every second frame and has five frames, so the fifth step is back at
        // the first.
        EXPECT_EQ(frame(), (first + step) % 5);
    }
    plot.scene.paused = true;
    // Without the pause, these four frames would move it on by two.
    plot.run(4);
    EXPECT_EQ(frame(), first);
}

}  // namespace
}  // namespace quorvash
