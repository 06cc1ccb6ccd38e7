/*
 * Pins down when a scene calls its objects and what a picture shows of them. Witness objects write
 * their events into one log, which the tests compare as a whole string, so an event that is
 * missing, extra or out of order fails. Layouts are filled before start(), and frames are then run
 * one at a time. The later tests cover timelines, paths, blending between steps, and the pacer
 * that decides how many steps a picture needs.
 */
#include <gmock/gmock.h>

#include "content_names.hpp"
#include "engine/scene/timeline.hpp"
#include "support/stage.hpp"

namespace quorvash {
namespace {

using testing::ElementsAre;

/// Writes each event into a shared log, and runs what the test has hung on it.
struct Witness : Object {
    using Hooks = std::map<std::string, std::function<void(Witness&)>>;

    // The log comes as a pointer, so that a copied argument still leads to the one shared string.
    Witness(std::string* log, std::string name, Hooks hooks = {})
        : log{*log}, name{std::move(name)}, hooks{std::move(hooks)} {}

    std::string& log;
    std::string name;
    Hooks hooks;
    Timer timer{*this, [this] { note("timer"); }};
    Timer play_timer{*this, [this] { note("play_timer"); }, Timer::Clock::play};

    // The event is logged before its hook runs, so whatever the hook causes stands after it in the
    // log. The contains test matters because calling an empty std::function throws.
    void note(const std::string& event) {
        log += name + "." + event + " ";
        if (hooks.contains(event)) hooks[event](*this);
    }

    void on_create() override { note("create"); }
    void on_game_start() override { note("game"); }
    void on_scene_start() override { note("start"); }
    void on_scene_end() override { note("leave"); }
    void on_destroy() override { note("destroy"); }
    void on_animation_end() override { note("looped"); }
    void begin_step() override { note("begin"); }
    void on_pointer_released() override { note("release"); }
    void step() override { note("step"); }
    void collide() override { note("collide"); }
    void end_step() override { note("end"); }
    // Drawing is const and so cannot call note(): it writes through the log reference and runs no
    // hook.
    void draw(Canvas&) const override { log += name + ".draw "; }
    void draw_screen(Canvas&) const override { log += name + ".screen "; }
};

struct SceneTest : testing::Test, Stage {
    std::string log;

    Witness& witness(const std::string& name, const Witness::Hooks& hooks = {}) {
        return scene.create<Witness>({}, &log, name, hooks);
    }

    // Counts the frame in which the event comes, and returns 100 if it does not come. Give the
    // name with its dot: "a.timer" is not found in "a.play_timer", but "timer" would be.
    int frames_until(const std::string& event) {
        log.clear();
        int frames = 0;
        for (; frames < 100 && log.find(event) == std::string::npos; ++frames) run();
        return frames;
    }
};

// When a is created, b and the one at (9, 9) are already in the scene, which with the keeper makes
// four. The last is destroyed before its turn and so logs nothing at all. An object's set_up runs
// straight after its own create, and the layout's set_up after the placed objects.
TEST_F(SceneTest, StartsWithEveryPlacedObjectPresentAndSetsUpInPlacingOrder) {
    witness("keeper").persistent = true;
    const auto destroy_last = [](Witness& self) {
        ASSERT_EQ(self.scene().count<Witness>(), 4);
        self.scene().nearest<Witness>({9, 9})->destroy();
    };
    layouts[0].place<Witness>({}, &log, "a", Witness::Hooks{{"create", destroy_last}}).set_up = [&](Object&) {
        log += "a.set_up ";
    };
    layouts[0].place<Witness>({}, &log, "b");
    layouts[0].place<Witness>({9, 9}, &log, "never");
    layouts[0].set_up = [&](Scene&) { witness("late"); };
    start();
    EXPECT_EQ(log,
              "keeper.create a.create a.set_up b.create late.create keeper.game a.game b.game late.game "
              "keeper.start a.start b.start late.start ");
}

TEST_F(SceneTest, RunsAFrameInOrderAndNewcomersJoinItsLaterEvents) {
    start();
    // The newcomer is made during the step, so it misses the begin and step events of this frame
    // and joins from collide on. Its greater depth puts it behind a, so it is drawn first.
    witness("a", {{"step", [&](Witness&) { witness("new").depth = 1; }}}).timer.start(1);
    // With two views draw comes twice for each object, but draw_screen once.
    scene.views.count = 2;
    platform.input.next.pointers[0].left.released = true;
    log.clear();
    run();
    runtime.draw();
    EXPECT_EQ(log,
              "a.begin a.timer a.release a.step new.create a.collide new.collide a.end new.end "
              "new.draw a.draw new.draw a.draw new.screen a.screen ");
}

// Timers count down between begin_step and step. One of 5 that is started in begin_step loses its
// first count in that same frame and has 4 to go, while one started in a timer's own event, or
// later, still has 5.
TEST_F(SceneTest, ATimerStartedInABeginStepCountsThatFrame) {
    start();
    for (const auto& [event, frames] : {std::pair{"begin", 4}, {"timer", 5}, {"step", 5}, {"end", 5}}) {
        Witness& object = witness("a", {{event, [](Witness& self) { self.play_timer.start(5); }}});
        object.timer.start(1);
        run();
        // Otherwise the hook would start the timer afresh in each frame that follows, and it would
        // not run out.
        object.hooks.clear();
        EXPECT_EQ(frames_until("a.play_timer"), frames) << event;
        object.destroy();
    }
}

TEST_F(SceneTest, APauseHoldsMotionAnimationAndPlayTimersOnly) {
    start();
    Witness& object = witness("a");
    object.set_sprite(Image::spr_button);
    object.frame_speed = 0.1;
    object.speed = 2;
    object.friction = 0.5;
    object.timer.start(3);
    object.play_timer.start(3);

    scene.paused = true;
    // The plain timer runs out during the pause, while the play timer, also set to 3, still has
    // its 3 frames to go afterwards.
    EXPECT_EQ(frames_until("a.timer"), 3);
    EXPECT_EQ(log.find("collide"), std::string::npos);
    EXPECT_EQ(object.position().x, 0);

    scene.paused = false;
    EXPECT_EQ(frames_until("a.play_timer"), 3);
    // With the 3 frames just played this makes 30, and 30 * 0.1 is three whole images.
    EXPECT_EQ(frames_until("a.looped"), 27);
    // Friction is taken off before the move, so the speed of 2 gives moves of 1.5, 1 and 0.5, and
    // then the object stands.
    EXPECT_FLOAT_EQ(object.position().x, 1.5 + 1 + 0.5);
}

// The handler that asks for the change runs to its end, hence "rest", but the frame goes no
// further: other gets no begin. Objects left behind log leave without destroy, and the keeper
// starts again without a second game event.
TEST_F(SceneTest, ChangesSceneAfterTheHandlerAndKeepsOnlyPersistentObjects) {
    witness("keeper").persistent = true;
    const auto leave = [&](Witness&) {
        runtime.go_to(SceneId{1});
        log += "rest ";
    };
    layouts[0].place<Witness>({}, &log, "a", Witness::Hooks{{"begin", leave}});
    layouts[1].place<Witness>({}, &log, "b");
    start();
    const Handle<Witness> keeper = scene.first<Witness>();
    const Handle<Witness> other = witness("other");

    log.clear();
    run();
    EXPECT_EQ(log, "keeper.begin a.begin rest keeper.leave a.leave other.leave b.create keeper.start b.start ");
    EXPECT_TRUE(keeper);
    EXPECT_FALSE(other);
    EXPECT_EQ(scene.count<Witness>(), 2);

    log.clear();
    // The request is met before any begin event, and the second of the two frames logs nothing
    // more.
    platform.input.next.close_requested = true;
    run(2);
    EXPECT_EQ(log, "keeper.leave b.leave ");
    EXPECT_EQ(runtime.status(), Runtime::Status::ended);
}

// The loop visits a, skips b, which was destroyed ahead of its turn, and reaches c. The newcomers
// are not visited, or it would not end: each pass adds 50. The second pass destroys b again, so a
// repeated destroy must do no harm.
TEST_F(SceneTest, ALoopOverATypeSurvivesCreationAndDestruction) {
    start();
    witness("a");
    Witness& b = witness("b");
    witness("c");
    std::string visited;
    for (Witness& object : scene.all<Witness>()) {
        visited += object.name;
        b.destroy();
        object.destroy();
        for (int i = 0; i < 50; ++i) witness("new");
    }
    EXPECT_EQ(visited, "ac");
    EXPECT_EQ(scene.count<Witness>(), 100);
}

// Role is no Object, so it is found through the classes that derive from it. The count is taken
// while no Actor is left, and that empty answer must not hide the Actor created next.
TEST_F(SceneTest, FindsRolesAndClassesWhoseObjectsCameAndWent) {
    struct Role {
        virtual ~Role() = default;
    };
    struct Actor : Object, Role {};
    types.add<Actor>("actor");
    start();
    scene.create("actor", {}).destroy();
    run();
    EXPECT_EQ(scene.count<Role>(), 0);
    Actor& actor = scene.create<Actor>();
    EXPECT_EQ(scene.first<Role>(), &actor);
}

// A moment fires in the step that sets out from it: frame 21 goes from 2.0 to 2.1 and fires the
// one at 2. The length is 3, so the next round begins with frame 31.
TEST(Timeline, LoopsItsMomentsAtAnySpeed) {
    Timeline timeline{{0, 2}, 3};
    std::vector<std::pair<int, int>> seen;
    for (int frame = 1; frame <= 51; ++frame)
        timeline.advance(0.1, [&](int moment) { seen.emplace_back(frame, moment); });
    EXPECT_THAT(seen, ElementsAre(std::pair{1, 0}, std::pair{21, 1}, std::pair{31, 0}, std::pair{51, 1}));
}

// The legs are 30, 40 and 50 long. A distance of 50 is 20 down the second leg, and 10 past the
// full 120 is 10 along the first again.
TEST(Path, IsWalkedByDistanceAndStartsOver) {
    const Path path{{{0, 0}, {30, 0}, {30, 40}, {0, 0}}};
    EXPECT_EQ(path.at(50).position, Vec2(30, 20));
    EXPECT_FLOAT_EQ(path.at(50).heading, 270);
    EXPECT_EQ(path.at(path.length() + 10).position, Vec2(10, 0));
}

}  // namespace
}  // namespace quorvash

namespace quorvash {
namespace {

/// Moves, turns, grows and fills by the same amounts each step, and notes what each picture shows of it.
struct Mover : Object {
    struct Shown {
        Vec2 place;
        float angle, direction, scale;
        double fill;
    };

    Blended fill{*this};
    Vec2 stride{4, 0};
    // Mutable because draw is const and has to add to it.
    mutable std::vector<Shown> pictures;

    void step() override {
        move_by(stride);
        set_angle(angle() + 20);
        direction -= 20;
        set_scale(scale().x + 0.5f);
        fill = fill + 10;
    }
    // Reads the same getters as step does, so it records whatever values stand there while a
    // picture is drawn.
    void draw(Canvas&) const override { pictures.push_back({position(), angle(), direction, scale().x, fill}); }
};

TEST_F(SceneTest, APictureBetweenStepsBlendsWhatMovedAndShowsWhatJumpedOrCameWhereItIs) {
    start();
    Mover& mover = scene.create<Mover>({100, 100});
    mover.set_angle(350);
    run();
    Mover* newcomer = nullptr;
    // The hook runs in each later frame too, and the check keeps it to one newcomer. Made during a
    // step, the newcomer takes no step of its own in that frame and stays at (30, 0).
    witness("maker", {{"step", [&](Witness&) {
                           if (newcomer) return;
                           newcomer = &scene.create<Mover>();
                           newcomer->move_to({30, 0});
                       }}});
    run();  // The mover is at (108, 100), turned to 30 and facing -40, of scale 2 and filled to 20.

    // Each value stands a quarter of the way from the last step to this one: the place from 104 to
    // 108 gives 105, the scale from 1.5 to 2 gives 1.625, and the fill from 10 to 20 gives 12.5.
    runtime.draw(0.25);
    const Mover::Shown& blended = mover.pictures.back();
    EXPECT_THAT(blended.place, testing::Eq(Vec2{105, 100}));
    EXPECT_NEAR(turn_between(blended.angle, 15), 0, 1e-4);  // The short way round from 10.
    EXPECT_FLOAT_EQ(blended.direction, -25);
    EXPECT_FLOAT_EQ(blended.scale, 1.625);
    EXPECT_DOUBLE_EQ(blended.fill, 12.5);
    EXPECT_EQ(mover.position(), (Vec2{108, 100}));  // Play never sees the blend.
    EXPECT_DOUBLE_EQ(mover.fill, 20);

    // The newcomer came in this step: it is shown where it was put.
    EXPECT_EQ(newcomer->pictures.back().place, (Vec2{30, 0}));

    // A move of 100 in one step counts as a jump: the picture shows 208 at once, where a blend
    // would show 133.
    mover.stride = {100, 0};
    run();
    runtime.draw(0.25);
    EXPECT_EQ(mover.pictures.back().place, (Vec2{208, 100}));
}

// Steps come 30 to the second, so at 144 pictures each one moves on by 0.2083 of a step. The
// second picture already needs the next step played, to stand between the two, and the following
// three need none. The sixth is at 1.0417, so one more step is due and the blend is 0.0417.
TEST(StepPacer, PlaysTheStepsThatAreDueAndStandsThePictureBetweenTheLastTwo) {
    struct Case {
        int pictures_per_second;
        std::vector<int> steps;
        std::vector<float> blends;
    };
    for (const auto& [rate, steps, blends] :
         {Case{30, {1, 1, 1, 1}, {1, 1, 1, 1}},
          {60, {1, 1, 0, 1, 0}, {1, 0.5, 1, 0.5, 1}},
          {144, {1, 1, 0, 0, 0, 1}, {1, 0.2083, 0.4167, 0.625, 0.8333, 0.0417}},
          // Too slow a screen for the steps: the game falls behind, and never catches up in a burst.
          {12, {1, 2, 2, 2}, {1, 0.5, 1, 0.5}}}) {
        StepPacer pacer;
        std::int64_t played = 0;
        for (std::size_t picture = 0; picture < steps.size(); ++picture) {
            // The clock starts at 100, so the pacer has to measure from its first picture and not
            // from zero.
            const StepPacer::Picture due = pacer.picture_at(100 + static_cast<double>(picture) / rate, played);
            EXPECT_EQ(due.steps, steps[picture]) << rate << " " << picture;
            EXPECT_NEAR(due.blend, blends[picture], 0.001) << rate << " " << picture;
            // The pacer is told how many steps were really played, and works out from that how
            // many are due next.
            played += due.steps;
        }
    }
}

}  // namespace
}  // namespace quorvash
