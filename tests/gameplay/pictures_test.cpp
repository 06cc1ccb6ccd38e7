/*
 * Compares what is drawn with what the steps of the game hold, above all for pictures that fall
 * between two steps. The recording renderer keeps the draws of the last picture, and the helpers
 * read places, turns and whole pictures out of them, so a value must be taken before the next draw
 * replaces it. With presenting set, the clock's rate decides how many pictures a step gets: 144 a
 * second against 30 steps makes 4.8. Calling draw with a fraction picks a moment between steps
 * directly.
 */
#include <numeric>

#include "gameplay/enemies/zombie.hpp"
#include "gameplay/fight.hpp"

namespace quorvash {
namespace {

/// Where the middle of the first draw of an image lies on the map.
std::optional<Vec2> drawn_at(Driver& arena, Image image) {
    const auto draws = arena.platform.renderer.draws_with(image);
    if (draws.empty()) return std::nullopt;
    return draws.front().bounds().centre();
}

/// The way that the first draw of an image is turned.
float drawn_turn(Driver& arena, Image image) {
    // The edge from the first corner to the second turns with the image, so its heading gives the
    // turn. If the image was not drawn, at throws.
    const Mesh corners = arena.platform.renderer.draws_with(image).at(0).triangles;
    return heading_of(Vec2{corners.at(1).position - corners.at(0).position});
}

/// Where the map's origin shows in player 1's view, from -1 to 1: it moves as the camera does.
Vec2 origin_on_screen(Arena& arena) {
    for (const auto& draw : arena.platform.renderer.draws) {
        // Draws without a depth test are passed over, as they do not use the camera of the map.
        if (!draw.material.depth_test) continue;
        const glm::vec4 point = draw.pass.view_projection * glm::vec4{0, 0, 0, 1};
        // Dividing by w turns the projected point into screen coordinates from -1 to 1.
        return Vec2{point} / point.w;
    }
    throw std::runtime_error{"no view was drawn"};
}

/// A comparable account of what a picture drew.
std::vector<std::tuple<Texture, std::vector<float>>> picture(Driver& driver) {
    std::vector<std::tuple<Texture, std::vector<float>>> drawn;
    for (const auto& draw : driver.platform.renderer.draws) {
        std::vector<float> numbers;
        for (const Vertex& vertex : draw.triangles) {
            // Of the colour only alpha is kept, so two pictures that differ just in tint compare
            // as equal.
            numbers.insert(numbers.end(), {vertex.position.x, vertex.position.y, vertex.position.z, vertex.uv.x,
                                           vertex.uv.y, static_cast<float>(vertex.colour.a)});
        }
        drawn.emplace_back(draw.texture, std::move(numbers));
    }
    return drawn;
}

TEST(Pictures, WalkingAtFullSpeedMovesThePlayerAndTheCameraEvenlyOnAnyScreen) {
    for (const int rate : {60, 144}) {
        Arena arena;
        arena.platform.clock.rate = rate;
        arena.presenting = true;
        // Five frames bring the player to full speed, so the steps measured below should all be
        // alike.
        arena.begin().hold(Key::d).run(5);

        std::vector<float> player_steps, camera_steps;
        Vec2 player = *drawn_at(arena, Image::spr_player_0), camera = origin_on_screen(arena);
        // One and a half seconds of pictures: 90 at a rate of 60, or 216 at 144.
        for (int shown = 0; shown < 3 * rate / 2; ++shown) {
            arena.present();
            const Vec2 now_player = *drawn_at(arena, Image::spr_player_0), now_camera = origin_on_screen(arena);
            player_steps.push_back(now_player.x - player.x);
            // The origin slides left on the screen as the camera goes right, so the difference is
            // taken the other way round to be positive.
            camera_steps.push_back(camera.x - now_camera.x);
            player = now_player;
            camera = now_camera;
        }
        for (const auto& advances : {player_steps, camera_steps}) {
            const float mean = std::accumulate(advances.begin(), advances.end(), 0.f) / advances.size();
            EXPECT_GT(mean, 0) << rate;
            for (const float advance : advances) EXPECT_NEAR(advance, mean, 0.05 * mean) << rate;
        }
        // A step's walk is shared among its pictures: half of walking_speed each at 60 a second,
        // about 0.21 of it at 144.
        EXPECT_NEAR(player_steps.front(), Player::walking_speed * frames_per_second / rate, 0.01) << rate;
    }
}

TEST(Pictures, WhatComesOrIsPutDownThisStepIsDrawnWhereItIsAndNeverSlidesThere) {
    Arena arena;
    arena.platform.clock.rate = 144;
    arena.presenting = true;
    arena.place("spawner", {250, 0});
    arena.begin().run();

    // Each is compared with the picture of the last step itself.
    const auto drawn_at_step = [&](Image image) { return *drawn_at(arena.draw(), image); };

    while (!arena.scene().any<Zombie>()) arena.present();
    const Image risen = arena.scene().first<Zombie>()->sprite();
    const Vec2 first_seen = *drawn_at(arena, risen);
    EXPECT_THAT(first_seen, IsAt(drawn_at_step(risen)));

    // The same for a move further than anything walks in a step, drawn halfway to the next step.
    arena.player().move_by({300, 0});
    const Vec2 jumped = *drawn_at(arena.draw(0.5), Image::spr_player_0);
    EXPECT_THAT(jumped, IsAt(drawn_at_step(Image::spr_player_0)));
    // A walk is blended.
    arena.hold(Key::d).run(3);
    const Vec2 halfway = *drawn_at(arena.draw(0.5), Image::spr_player_0);
    // Halfway between the last two steps, the player is half a step's walk behind the newest one.
    EXPECT_THAT(halfway, IsAt(drawn_at_step(Image::spr_player_0) - Vec2{Player::walking_speed / 2, 0}));
}

TEST(Pictures, AtTheStepsOwnRateEachPictureIsThatOfItsStep) {
    Arena today, paced;
    paced.presenting = true;
    for (Arena* arena : {&today, &paced}) {
        arena->place("spawner", {250, 0});
        arena->begin().give(Weapon::ak).hold(Key::d).hold_pointer().run();
    }
    for (int step = 0; step < 90; ++step) {
        today.run().draw();
        // Here run also presents the pictures, so paced needs no draw of its own.
        paced.run();
        ASSERT_EQ(picture(today), picture(paced)) << step;
    }
}

TEST(Pictures, BetweenTheSameTwoStepsFlickerIsTheSameAndAPauseIsStill) {
    Arena arena;
    arena.platform.clock.rate = 144;
    arena.presenting = true;
    arena.begin();
    Dummy shaking{arena, {60, 0}};  // Close enough to tremble, but not to burst.
    arena.run();

    arena.draw(0.5);
    const auto first = picture(arena);
    const auto trembled = drawn_at(arena, Image::spr_zombie_bomb);
    // The same fraction of the same step must give the same trembling, so it cannot be drawn from
    // fresh chance in each picture.
    arena.draw(0.5);
    EXPECT_EQ(picture(arena), first);
    arena.run().draw(0.5);
    EXPECT_NE(drawn_at(arena, Image::spr_zombie_bomb), trembled);
    // Rules out that the image changed because the enemy burst.
    ASSERT_TRUE(shaking.body.alive());

    toggle_pause(arena);
    arena.run(2).present();
    const auto paused = picture(arena);
    arena.present(3);
    EXPECT_EQ(picture(arena), paused);
}

TEST(Pictures, ThePointerAndTheAimFollowTheNewestMouseBetweenSteps) {
    Arena arena;
    arena.platform.clock.rate = 144;
    arena.presenting = true;
    arena.begin().give(Weapon::ak).run();
    const float aim_in_play = arena.player().direction_aim;
    const float turn_in_play = drawn_turn(arena.draw(), Image::spr_player_2);

    // No step runs after the mouse moves, so the player's own aim stays as it was, while the
    // picture already turns by the difference.
    arena.aim(90).draw(0.5);
    EXPECT_EQ(arena.player().direction_aim, aim_in_play);
    EXPECT_NEAR(turn_between(turn_in_play, drawn_turn(arena, Image::spr_player_2)), 90 - aim_in_play, 0.01);
    const auto crosshair = arena.platform.renderer.draws_with(Image::spr_cross_hair);
    ASSERT_FALSE(crosshair.empty());
    // The crosshair is expected 100 from the middle of the view, in the direction just aimed.
    EXPECT_THAT(crosshair.front().bounds().centre(), IsAt(arena.scene().views.size / 2.f + along(90, 100)));
}

}  // namespace
}  // namespace quorvash
