/*
 * Checks collision from the bottom up: exact overlap of two shapes, scene queries over many
 * objects, and steering that relies on both to walk round obstacles. The queries are compared with
 * a plain loop over the objects, and the steering is judged by the length and the turning of its
 * path.
 */
#include <gtest/gtest.h>

#include "engine/scene/steering.hpp"
#include "support/stage.hpp"

namespace quorvash {
namespace {

// A type of its own lets queries and steering single out the obstacles: the walker is a plain
// Object and is not among them.
struct Obstacle : Object {};

Obstacle& add_obstacle(Scene& scene, const Shape& shape, Vec2 at = {}, float angle = 0) {
    auto& obstacle = scene.create<Obstacle>(at);
    obstacle.set_shape(shape);
    obstacle.set_angle(angle);
    return obstacle;
}

// The turned plank runs along (1, -1) and its bounding box reaches about 37 each way, so the
// square at (30, 30) lies in that box and still misses. A circle is given by its diameter: two
// balls of 10 meet at (7, 7), 9.9 apart, but not at (8, 8), 11.3 apart. Shapes that share just an
// edge do not overlap, and an empty shape overlaps nothing.
TEST(Shape, OverlapsExactlyWhenTurnedOrRound) {
    const Shape plank = Shape::box(Vec2{100, 4}).placed({}, 45, Vec2{1});
    const Shape square = Shape::box(Vec2{10, 10});
    const Shape ball = Shape::circle(10);
    const std::tuple<Shape, Shape, bool> cases[]{
        {plank, square.moved({30, -30}), true},
        {plank, square.moved({30, 30}), false},
        {plank, ball.moved({4, 4}), true},
        {plank, ball.moved({6, 6}), false},
        {square, square.moved({10, 0}), false},
        {square, ball.moved({9, 9}), false},
        {ball, ball.moved({7, 7}), true},
        {ball, ball.moved({8, 8}), false},
        {square, Shape{}, false},
    };
    for (int row = 0; const auto& [a, b, expected] : cases) {
        EXPECT_EQ(a.overlaps(b), expected) << row;
        EXPECT_EQ(b.overlaps(a), expected) << row++;
    }
    EXPECT_TRUE(plank.crosses({0, -20}, {0, 20}));
    // Both ends lie on the same side of the plank, though the segment starts within its bounding
    // box.
    EXPECT_FALSE(plank.crosses({10, 10}, {30, 0}));
}

TEST(Queries, AgreeWithTestingEveryObject) {
    Stage stage;
    stage.start();
    Scene& scene = stage.scene;
    Random random{7};
    const auto anywhere = [&] { return Vec2{random.spread(900), random.spread(900)}; };  // Also beyond the grid.
    // The vectors are compared in order, so a query has to return its finds in the same order as
    // all() and without repeats.
    const auto expect_same = [&](const Found<Obstacle>& found, auto matches) {
        std::vector<const Obstacle*> expected, actual;
        for (const Obstacle& obstacle : scene.all<Obstacle>()) {
            if (matches(obstacle)) expected.push_back(&obstacle);
        }
        for (const Obstacle& obstacle : found) actual.push_back(&obstacle);
        EXPECT_EQ(actual, expected);
    };

    for (int round = 0; round < 300; ++round) {
        const Shape shape = round % 3 ? Shape::box(Vec2{random.real(400), 16}) : Shape::circle(random.real(150));
        const Obstacle& added = add_obstacle(scene, shape, anywhere(), random.heading());
        // Moves an object that is already in the scene, so that the queries have to follow it to
        // its new place.
        scene.nearest<Obstacle>(anywhere())->move_by(random.offset(200));
        const Vec2 from = anywhere(), to = anywhere();

        expect_same(scene.touching<Obstacle>(added),
                    [&](auto& other) { return &other != &added && added.touches(other); });
        expect_same(scene.within<Obstacle>(added, 96),
                    [&](auto& other) { return &other != &added && added.distance_to(other) < 96; });
        expect_same(scene.at<Obstacle>(from), [&](auto& other) { return other.shape().contains(from); });
        expect_same(scene.on_line<Obstacle>(from, to), [&](auto& other) { return other.shape().crosses(from, to); });
        // In every second case no frame is run after this, so the next rounds query a scene with
        // an object that was destroyed in mid-frame.
        if (round % 4 == 0) scene.nearest<Obstacle>(from)->destroy();
        if (round % 8 == 0) stage.run();
    }
}

// The straight way from start to goal is 300, which longest_walk is to be read against. Turning is
// summed in degrees whichever way it goes, so the default allows two full circles.
struct Course {
    const char* name;
    std::vector<Shape> obstacles;
    float longest_walk;
    float most_turning = 720;
};

// The walker is 22 wide and the openings in the long walls are 32, which leaves 5 on each side.
// Going round the end of such a wall at 900 would take over 1800, far beyond the limit. The pocket
// is open towards the start, so a walker that enters it has to come back out.
const Course courses[]{
    {"crate", {Shape::box(Vec2{32, 32})}, 360},
    {"car", {Shape::box(Vec2{80, 40}).placed({}, 70, Vec2{1})}, 390},
    {"tree", {Shape::circle(30)}, 350},
    {"the near end of a wall", {Shape::box(Rect{-8, -900, 8, 90})}, 450},
    {"gap", {Shape::box(Rect{-16, -900, 16, -112}), Shape::box(Rect{-16, -80, 16, 900})}, 450},
    {"pocket",
     {Shape::box(Rect{0, -80, 16, 80}), Shape::box(Rect{-90, -96, 16, -80}), Shape::box(Rect{-90, 80, 16, 96})},
     700},
    {"crates that lead in a circle",
     {Shape::box(Rect{-8, -900, 8, -184}), Shape::box(Rect{-8, -152, 8, 900}), Shape::box(Rect{-112, -88, -80, -56}),
      Shape::box(Rect{-56, -8, -24, 24}), Shape::box(Rect{-104, 16, -72, 48})},
     1100,
     2200},
};

TEST(Steering, GetsRoundObstaclesWithoutJitter) {
    for (const Course& course : courses) {
        for (const float pace : {0.2f, 1.5f, 5.f}) {
            SCOPED_TRACE(testing::Message{} << course.name << " at " << pace);
            Stage stage;
            stage.start();
            for (const Shape& shape : course.obstacles) add_obstacle(stage.scene, shape);
            Object& walker = stage.scene.create<Object>({-150, 3});
            walker.set_shape(Shape::box(Vec2{22, 22}));
            const Vec2 goal{150, 0};

            // The path is judged a stride at a time: within one, a slow walker may alternate between two notches
            // along a slanting edge.
            constexpr float stride = 5;
            Steering steering;
            float walked = 0, turned_in_all = 0;
            Vec2 stride_start = walker.position();
            std::optional<float> last_stride;
            // The pace is added even if the walker stands still, so one that is stuck reaches 2000
            // and fails the length check instead of looping for ever.
            for (; glm::distance(walker.position(), goal) > pace && walked < 2000; walked += pace) {
                steering.step<Obstacle>(walker, goal, pace);
                ASSERT_FALSE(stage.scene.touching<Obstacle>(walker).any());
                if (glm::distance(walker.position(), stride_start) < stride) continue;
                const float heading = heading_of(walker.position() - stride_start);
                // The first stride has nothing to be compared with, so turning counts from the
                // second.
                if (last_stride) turned_in_all += std::abs(turn_between(*last_stride, heading));
                last_stride = heading;
                stride_start = walker.position();
            }
            EXPECT_LT(walked, course.longest_walk);
            EXPECT_LT(turned_in_all, course.most_turning);
        }
    }
}

}  // namespace
}  // namespace quorvash
