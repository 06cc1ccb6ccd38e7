/*
 * Runs the bare shell for counted frames and checks what goes on without the player: saving a
 * fullscreen switch, swaying wind, a beating heart, rebuilt models, the drawn pointer and the
 * fitting of views. Most tests hold a reference into the driver's state or renderer and read it
 * again after more frames, so the exact frame counts carry the meaning.
 */
#include <gtest/gtest.h>

#include "bare_game.hpp"

namespace quorvash {
namespace {

TEST(Controller, SavesTheWindowSystemsOwnFullscreenSwitchOnce) {
    BareGame driver;
    driver.launch().run(5).platform.window.is_fullscreen = false;
    // Writes are counted from the launch on, so a total of 1 shows both that starting up saved
    // nothing and that the five frames after the switch did not save again.
    driver.run(5);
    EXPECT_EQ(driver.stored("Quorvash_Tembrile_Save_0").find(save_key::fullscreen), 0);
    EXPECT_EQ(driver.platform.files.writes, 1);
    EXPECT_FALSE(driver.state().options.window_fullscreen);
}

TEST(Controller, TheWindSwingsToAndFroAndRestsInAPause) {
    BareGame driver;
    const Vec2& sway = driver.launch_at(SceneId::mission_jungle).state().level.sway;
    // Waits for x to reach one end of its swing, which gives the counts below a fixed starting
    // point.
    ASSERT_TRUE(driver.run_until([&] { return about(sway.x, 1.1); }, 40));
    driver.run(81);
    EXPECT_LT(glm::distance(sway, {0.9, 1.1}), 1e-4);
    // 81 frames complete the swing, 162 * 20 = 3240 are twenty whole ones, and 41 bring x back to
    // the middle. An error that built up with each swing would exceed the tolerance.
    driver.run(81 + 162 * 20 + 41);
    EXPECT_LT(glm::distance(sway, {1, 1}), 1e-4);

    driver.scene().paused = true;
    driver.run(10);
    EXPECT_LT(glm::distance(sway, {1, 1}), 1e-4);
}

TEST(Controller, TheHeartBeatsInMenusOnlyAndNeverDrifts) {
    BareGame driver;
    const float& scale = driver.launch_at(SceneId::title).state().menu.heart_scale;
    std::set<float> seen;
    // The scale is noted before each frame is run, so the starting value is included.
    for (int frame = 0; frame < 2000; ++frame, driver.run()) seen.insert(scale);
    EXPECT_GT(*seen.begin(), 2);
    EXPECT_GT(*seen.rbegin() - *seen.begin(), 1);
    EXPECT_LT(*seen.rbegin(), 8);

    driver.jump_to(SceneId::mission_jungle);
    seen.clear();
    for (int frame = 0; frame < 50; ++frame, driver.run()) seen.insert(scale);
    // A single distinct value over 50 frames means that the heart stands still in a level.
    EXPECT_EQ(seen.size(), 1);
}

TEST(Controller, RebuildsTheModelsOnceAfterTheLastOfSeveralResumes) {
    BareGame driver;
    const RecordingRenderer& renderer = driver.launch_at(SceneId::title).platform.renderer;
    const int models = renderer.meshes_created;
    // The second resume comes 30 frames after the first and starts the wait again. Counting from
    // the first, the rebuild would fall within the next 59 frames; it comes only on the 60th.
    for (const int frames : {30, 59}) {
        driver.platform.input.next.os_paused = true;
        driver.run(frames);
    }
    EXPECT_EQ(renderer.meshes_created, models);
    driver.run();
    EXPECT_EQ(renderer.meshes_created, 2 * models);
    // Twice as many meshes were created, but only one set remains, so the old ones were released.
    EXPECT_EQ(renderer.meshes.size(), models);
}

TEST(Controller, DrawsThePointerOnlyWhereAMouseHasSomethingToPointAt) {
    const auto pointers = [](Driver& driver) {
        return driver.run().draw().platform.renderer.draws_with(Image::spr_pointer);
    };
    BareGame driver;
    EXPECT_EQ(pointers(driver.launch_at(SceneId::title)).size(), 1);
    EXPECT_TRUE(pointers(driver.tap(Key::down)).empty());
    EXPECT_TRUE(pointers(driver.point_at({9, 9}).run().jump_to(SceneId::defence_farm)).empty());

    driver.scene().paused = true;
    // Two views of 400 put x 700 in the second. Just one pointer may be drawn, not one for each
    // view.
    driver.scene().views = {{400, 480}, 2};
    ASSERT_EQ(pointers(driver.point_at({700, 100})).size(), 1);
    EXPECT_LT(glm::distance(pointers(driver)[0].bounds().corner(), {700, 100}), 0.01) << "in the right-hand view";

    BareGame android{Os::android};
    android.platform.android.pointer_kind = PointerKind::mouse;
    EXPECT_TRUE(pointers(android.launch_at(SceneId::title)).empty());
}

TEST(ViewShapes, FillTheWindowWithinTheirBoundsAndGetBarsBeyond) {
    struct Case {
        Pixels window;
        int views;
        float width;
        Rect last_port;
    };
    // A view is 480 high and its width follows the window. At 960 by 400 that would be 1152, so it
    // is held at 912, which fills 400 * 912 / 480 = 760 pixels and leaves bars of 100. Two views
    // there get 480 pixels each, hence 576. At 1280 by 1024 the view would be too narrow, so the
    // bars go above and below.
    const Case cases[]{
        {{1280, 720}, 1, 853.33, {0, 0, 1280, 720}},   {{1280, 720}, 2, 426.67, {640, 0, 1280, 720}},
        {{960, 400}, 1, 912, {100, 0, 860, 400}},      {{960, 400}, 2, 576, {480, 0, 960, 400}},
        {{800, 200}, 2, 912, {400, 0, 780, 200}},      {{1024, 768}, 1, 640, {0, 0, 1024, 768}},
        {{1280, 1024}, 1, 639.84, {0, 32, 1280, 992}}, {{1280, 1024}, 2, 319.92, {640, 32, 1280, 992}},
    };
    BareGame driver;
    const GameObject& object = driver.launch_at(SceneId::defence_farm).scene().create<GameObject>();
    for (const auto& [window, views, width, last_port] : cases) {
        SCOPED_TRACE(width);
        driver.platform.window.pixels = window;
        object.fit_views_to_window(views);
        EXPECT_LT(glm::distance(driver.scene().views.size, {width, 480}), 0.01);
        EXPECT_EQ(driver.scene().views.port(views - 1, window), last_port);
        // The margin is 3.5 percent of the view on each axis, so it is 480 * 0.035 = 16.8 in
        // height for any window.
        EXPECT_LT(glm::distance(object.overscan(), {width * 0.035, 16.8}), 0.01);
    }
}

}  // namespace
}  // namespace quorvash
