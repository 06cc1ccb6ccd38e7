/*
 * Checks what the camera shows by reading back the draws that an Arena's recording renderer
 * collected. Two helpers do the geometry: one picks the render pass of a view, the other projects
 * a point on the ground through that pass to screen coordinates. The tests set the window,
 * weather, players or system, most of them before begin(), and then compare projected points,
 * light sources, vertex colours or the sequence of shader switches.
 */
#include "gameplay/fight.hpp"

namespace quorvash {
namespace {

constexpr float eye_height = 600;

/// The pass in which a view's world was drawn.
Pass world_pass(Arena& arena, int view = 0) {
    std::vector<Pass> passes;
    for (const auto& draw : arena.draw().platform.renderer.draws) {
        // Depth testing tells the world's draws from the rest. A new entry starts when the left
        // edge of the port changes, so views that lie side by side give one pass each, in drawing
        // order. Asking for a view that was not drawn makes at() throw.
        if (draw.material.depth_test && (passes.empty() || passes.back().port.left != draw.pass.port.left)) {
            passes.push_back(draw.pass);
        }
    }
    return passes.at(view);
}

/// Where the ground at this offset from a view's player shows: from -1 to 1, with y up.
Vec2 seen_at(Arena& arena, Vec2 offset, int view = 0) {
    // The point lies on the ground at z = 0. Dividing by w completes the perspective projection,
    // so 1 and -1 are the edges of the view.
    const glm::vec4 point =
        world_pass(arena, view).view_projection * glm::vec4{arena.player(view).position() + offset, 0, 1};
    return Vec2{point} / point.w;
}

TEST(Camera, WidensItsFieldOfViewWithTheViewsShape) {
    struct Case {
        Pixels window;
        bool coop;
        Vec2 field;
    };
    // Fields are full angles in degrees, across and then down. The 2560 by 1080 row expects a
    // width of about 1.9 times the height, less than the window's 2.37, and the coop row has the
    // shape of half the window, 640 by 720.
    for (const auto& [window, coop, field] : {Case{{1024, 768}, false, {49.33, 38.01}},
                                              {{1280, 720}, false, {57.16, 34.07}},
                                              {{2560, 1080}, false, {59.21, 33.30}},
                                              {{1280, 720}, true, {40.98, 45.60}}}) {
        Arena arena;
        arena.platform.window.pixels = window;
        if (coop) arena.with_partner();
        arena.begin();
        // Half the angle gives the distance on the ground from the player to the edge of the view.
        // For 1280 by 720 that is 600 * tan(28.58°), about 327 across, and about 184 up. The
        // second check uses -reach.y because the world's y grows downwards while the screen's
        // grows upwards.
        const Vec2 reach = eye_height * Vec2{std::tan(radians(field.x / 2)), std::tan(radians(field.y / 2))};
        EXPECT_NEAR(seen_at(arena, {reach.x, 0}).x, 1, 0.01) << window.x;
        EXPECT_NEAR(seen_at(arena, {0, -reach.y}).y, 1, 0.01) << window.x;
    }
}

TEST(Camera, TurnsWithTheAimOfAPlayerOnAPadOnly) {
    const auto is_straight_up = [](Vec2 point) { return std::abs(point.x) < 0.01 && point.y > 0.1; };
    constexpr Vec2 north{0, -100};

    Arena alone;
    alone.platform.input.plug_pad(0);
    alone.begin().aim(200).run();
    EXPECT_TRUE(is_straight_up(seen_at(alone, north)));
    // Once the pad is in use, north leaves the vertical and a point 100 ahead along the aim takes
    // its place. Before this, aiming at 200 degrees had left north straight up, even with a pad
    // plugged in.
    alone.push(0, PadControl::axis_lv, -1).push(0, PadControl::axis_rh, 1).run(5);
    EXPECT_FALSE(is_straight_up(seen_at(alone, north)));
    EXPECT_TRUE(is_straight_up(seen_at(alone, along(alone.player().direction_aim, 100))));

    Arena coop;
    coop.with_partner().begin().aim(200).push(0, PadControl::axis_rh, 1).run(5);
    // The views turn independently: north stays up for the first player while the second player's
    // view follows that player's own aim.
    EXPECT_TRUE(is_straight_up(seen_at(coop, north, 0)));
    EXPECT_TRUE(is_straight_up(seen_at(coop, along(coop.player(1).direction_aim, 100), 1)));
}

TEST(Camera, LightsByTheWeatherWithALampOverEachPlayer) {
    constexpr Colour dim{187, 187, 187};
    const auto lamp = [](Vec2 offset, float range, Colour colour) {
        return Light::point({Arena::centre + offset, 192}, range, colour);
    };
    struct Case {
        Weather weather;
        Pixels window;
        bool coop;
        std::array<Light, 2> lights;
    };
    // Alone, the wide window lengthens the night lamp's range from 500 to 550; with two views in
    // the same window it is 500 again. Rows with one lamp leave the second element default-made,
    // and the comparison covers that slot too.
    const Case cases[]{
        {Weather::midday,
         {1280, 720},
         false,
         {Light::directional({1, 1, -1}, white), Light::directional({-1, -1, -1}, white)}},
        {Weather::fog, {1280, 720}, false, {lamp({}, 1000, white)}},
        {Weather::night, {1280, 720}, false, {lamp({}, 500, dim)}},
        {Weather::night, {2560, 1080}, false, {lamp({}, 550, dim)}},
        {Weather::night, {2560, 1080}, true, {lamp({}, 500, dim), lamp({-4, 32}, 500, dim)}},
    };
    for (const auto& [weather, window, coop, lights] : cases) {
        Arena arena;
        arena.weather = weather;
        arena.platform.window.pixels = window;
        if (coop) arena.with_partner();
        arena.begin();
        // Both views must carry the same full set of lights, including the lamp over the other
        // player.
        for (int view = 0; view < arena.state().play.player_count(); ++view) {
            EXPECT_TRUE(world_pass(arena, view).lights.sources == lights)
                << "weather " << static_cast<int>(weather) << " at " << window.x << " in view " << view;
        }
    }
}

TEST(Camera, NightDarkensEnemiesWithTheirDistance) {
    struct Case {
        Weather weather;
        float gap;
        int shade;
    };
    for (const auto& [weather, gap, shade] : {Case{Weather::night, 0, 255},
                                              {Weather::night, 200, 127},
                                              {Weather::night, 405, 0},
                                              {Weather::fog, 200, 255}}) {
        Arena arena;
        arena.weather = weather;
        ZombieBomb& cocoon = arena.begin().add<ZombieBomb>({});
        // The gap runs from the player's right edge to the cocoon's left edge, not between
        // centres, so 0 means that they touch. The expected shades fit a straight fall over 400
        // units: 255 * (1 - 200 / 400) is about 127, and at 405 nothing is left.
        cocoon.move_by({arena.player().bounds().right - cocoon.bounds().left + gap, 0});
        const auto draws = arena.draw().platform.renderer.draws_with(cocoon.sprite());
        ASSERT_EQ(draws.size(), 1);
        EXPECT_NEAR(draws[0].triangles[0].colour.r, shade, 1) << gap;
    }
}

TEST(Shaders, EachSystemSwitchesWhatItHas) {
    using enum RecordingRenderer::ShaderSwitch;
    using Switches = std::vector<RecordingRenderer::ShaderSwitch>;
    for (const auto& [os, passes, resets] : {std::tuple{Os::gnu_linux, true, true},
                                             {Os::windows_phone, false, true},
                                             {Os::windows_universal, false, true},
                                             {Os::old_macos, true, false}}) {
        SCOPED_TRACE(static_cast<int>(os));
        Arena arena{os};
        Switches& switches = arena.platform.renderer.shader_switches;
        arena.begin();
        // The flag serves as a count: true requires exactly one reset and false requires none.
        EXPECT_EQ(std::ranges::count(switches, reset), resets);

        // Only outside the menus does a resumed device get the level's shading back.
        Switches resumed;
        if (passes) resumed.push_back(passthrough);
        if (resets) resumed.push_back(reset);
        switches.clear();
        arena.platform.input.next.os_paused = true;
        EXPECT_EQ(arena.run(61).platform.renderer.shader_switches, resumed);

        // The level's end, then the results screen.
        const Switches leaving = passes ? Switches{passthrough, passthrough} : Switches{};
        switches.clear();
        arena.jump_to(SceneId::gameover);
        EXPECT_EQ(switches, leaving);
        arena.platform.input.next.os_paused = true;
        // The test has not cleared the list since the jump, so finding it unchanged means that
        // resuming on the results screen added no switch.
        EXPECT_EQ(arena.run(61).platform.renderer.shader_switches, leaving);
    }
}

}  // namespace
}  // namespace quorvash
