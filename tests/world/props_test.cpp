/*
 * Places props in a level and compares what is drawn with what blocks, then checks what depends on
 * distance, weather, wind and pauses. Most expected numbers are positions on the map, where y
 * grows downwards. Players matter here mainly as points from which props are seen.
 */
#include <gmock/gmock.h>

#include "world/plot.hpp"
#include "world/prop_kinds.hpp"

namespace quorvash {
namespace {

using testing::SizeIs;

// Compares side by side, so rectangles of equal size that lie apart still differ by their offset.
float widest_gap(const Rect& a, const Rect& b) {
    return std::max({std::abs(a.left - b.left), std::abs(a.top - b.top), std::abs(a.right - b.right),
                     std::abs(a.bottom - b.bottom)});
}

TEST(Props, SolidOnesBlockWhereTheyAreSeenHoweverTheyArePlaced) {
    for (const std::string_view type : {"bales", "round_bale", "terminal", "couch", "desk", "tractor", "car",
                                        "metal_crate", "road_block", "fire_hydrant"}) {
        Plot plot;
        // A quarter turn with unequal scales would expose a solid whose width and height were not
        // swapped along with its picture.
        plot.place(type, {100, 50}, {2, 1.5}).angle = 90;
        plot.start().game.draw();
        const Rect seen = plot.platform.renderer.draws.at(0).bounds();
        EXPECT_LT(widest_gap(plot.scene.first<ParSolid>()->bounds(), seen), 2.5) << type;
    }
}

TEST(Props, ChanceKeepsEverySolidWithinTheLeewayThatLevelsAllow) {
    for (const PropKind& kind : prop_kinds()) {
        Plot plot;
        for (int copy = 0; copy < 100; ++copy) plot.place(kind.name);
        plot.start();
        EXPECT_EQ(plot.scene.any<ParSolid>(), kind.body == PropKind::Body::solid) << kind.name;
        // The rock's solids surround open hollows, so none of them need match the whole footprint.
        if (kind.name == "big_rock") continue;
        for (const ParSolid& solid : plot.scene.all<ParSolid>()) {
            ASSERT_LE(widest_gap(solid.bounds(), kind.footprint.bounds()), prop_leeway) << kind.name;
        }
    }
}

TEST(Props, BigRockLeavesItsHollowsOpenAndNothingBehindWhenAVariantRemovesIt) {
    Plot plot;
    plot.place("big_rock", {0, 0}, {2, 2});
    plot.place("big_rock", {1000, 0}).set_up = &Object::destroy;
    plot.start();

    EXPECT_TRUE(plot.is_solid({20, 20}));
    EXPECT_TRUE(plot.is_solid({420, 260}));
    EXPECT_FALSE(plot.is_solid({330, 85}));
    EXPECT_FALSE(plot.is_solid({90, 220}));
    // This is 200, 120 from the removed rock at scale 1, which matches 400, 240 on the doubled
    // one, close to the solid point tested above. A part left behind would block here.
    EXPECT_FALSE(plot.is_solid({1200, 120}));
}

TEST(Props, AreDrawnOnlyNearEitherPlayer) {
    struct Case {
        std::string_view type;
        Image texture;
        float scale, distance;
        bool seen;
    };
    for (const auto& [type, texture, scale, distance, seen] :
         {Case{"metal_crate", Image::txt_metal_crate, 1, 430, true},
          {"metal_crate", Image::txt_metal_crate, 1, 440, false},
          {"big_rock", Image::txt_brown_rock, 1.5, 710, true},
          {"big_rock", Image::txt_brown_rock, 1.5, 730, false},
          {"big_rock", Image::txt_brown_rock, 1.6, 3000, true}}) {
        Plot plot;
        plot.game.state.level.draw_distance = 410;
        plot.place(type, {5000, 0}, Vec2{scale});
        plot.start().add_player(1, {5000 - distance, 0});
        EXPECT_THAT(plot.run().drawn(texture), SizeIs(seen)) << type << " at " << distance;
    }
}

TEST(Props, CarBurnsOutOfSightButNotInAPause) {
    Plot plot;
    plot.place("car", {3000, 0});
    // Starting already runs some frames, so flames lit by then are counted and taken off below.
    const int before = plot.start().scene.count<Plot::Flame>();
    plot.run(50).scene.paused = true;
    plot.run(50);

    EXPECT_EQ(plot.scene.count<Plot::Flame>() - before, 50);
    for (const Object& flame : plot.scene.all<Plot::Flame>()) {
        EXPECT_TRUE(Rect::around({3000, 0}, {40, 40}).contains(flame.position()));
    }
}

TEST(Props, WindStretchesAlongTheMapWhicheverWayAPropIsTurned) {
    Plot plot;
    plot.place("beach_umbrella").set_up = pointing(90);
    plot.start().game.state.level.sway = {1.1, 0.9};
    const Rect seen = plot.drawn(Image::txt_beach_umbrella).at(0).bounds();
    // Sway applies to the map's axes after turning: the left edge moves from -39.48 to about
    // -43.4, and the height shrinks from 56 to 50.4.
    EXPECT_NEAR(seen.left, -39.48 * 1.1, 0.1);
    EXPECT_NEAR(seen.height(), 56 * 0.9, 0.1);
}

TEST(Props, LampShinesOnlyAtNightOnTheSideThatItPointsTo) {
    for (const Weather weather : weathers) {
        Plot plot;
        plot.game.state.play.weather = weather;
        plot.place("light_pole").set_up = pointing(270);
        const auto beams = plot.start().drawn(Image::txt_light);
        ASSERT_THAT(beams, SizeIs(weather == Weather::night));
        for (const auto& beam : beams) {
            // Direction 270 points down the map, so the whole beam must lie below the lamp at the
            // origin.
            EXPECT_GT(beam.bounds().top, 0);
            EXPECT_FALSE(beam.material.depth_write);
        }
    }
}

TEST(Props, ALampAndItsBeamComeIntoSightTogether) {
    // The distances straddle the limit of 410. The beam points to the right, away from the player,
    // so if it were measured by itself it would vanish before its lamp.
    for (float distance = 380; distance < 520; distance += 10) {
        Plot plot;
        plot.game.state.play.weather = Weather::night;
        plot.game.state.level.draw_distance = 410;
        plot.place("light_pole", {5000, 0}).set_up = pointing(0);
        plot.start().add_player(1, {5000 - distance, 0});
        plot.run();
        EXPECT_EQ(plot.drawn(Image::txt_light).size(), plot.drawn(Image::txt_light_pole).size()) << distance;
    }
}

TEST(Fog, ReachesWellBeyondTheSceneAndHidesNothingByDepth) {
    Plot plot;
    plot.layout.size = {300, 200};
    plot.place("fog", {9000, 9000});
    const auto fog = plot.start().drawn(Image::txt_fog).at(0);
    // The fog reaches 600 beyond each side of the 300 by 200 scene, wherever it was placed.
    EXPECT_EQ(fog.bounds(), (Rect{-600, -600, 900, 800}));
    EXPECT_FALSE(fog.material.depth_write);
}

}  // namespace
}  // namespace quorvash
