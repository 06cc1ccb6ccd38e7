/*
 * Checks the engine's small building blocks one by one: rounding, random delays, UTF-8, view
 * geometry, canvas drawing, content errors and the queue of file changes. The canvas tests draw
 * into a recording renderer and then examine the first draw it kept. The content test writes real
 * files into a temporary folder.
 */
#include <filesystem>
#include <fstream>

#include <gmock/gmock.h>
#include <unistd.h>

#include "content_names.hpp"
#include "engine/content/content_error.hpp"
#include "engine/core/utf8.hpp"
#include "engine/graphics/canvas.hpp"
#include "engine/platform/file_changes.hpp"
#include "support/stage.hpp"

namespace quorvash {
namespace {

TEST(Numbers, HalvesRoundAwayFromZero) {
    EXPECT_EQ(rounded(155 * 0.7), 109);
    EXPECT_EQ(rounded(-2.5), -3);
    EXPECT_EQ(rounded(3.4), 3);
}

// The bound itself is left out as well: delay(4) gives 1 to 3. The fixed seed makes the 200 draws
// repeat.
TEST(Numbers, ARandomDelayIsNeverZero) {
    Random random{1};
    std::set<int> delays;
    for (int i = 0; i < 200; ++i) delays.insert(random.delay(4));
    EXPECT_THAT(delays, testing::ElementsAre(1, 2, 3));
}

TEST(Utf8, KeepsGoodTextAndMarksTheRest) {
    EXPECT_EQ(encode_utf8(decode_utf8("aÑ€𝄞")), "aÑ€𝄞");
    // Each bad byte gets a mark of its own: after the b come two, three and two of them, hence
    // seven marks. The literal is split because a and b are hex digits and would otherwise join
    // the escape before them.
    EXPECT_EQ(decode_utf8("\xff"
                          "a\xc3"
                          "b\xc0\x80\xed\xa0\x80\xe2\x82"),
              U"?a?b???????");
}

// The pair is fitted as one picture of 1824 by 480. In 800 by 200 it becomes 760 wide with margins
// of 20, so the second view runs from 400 to 780 and the two meet in the middle.
TEST(Views, KeepTheirShapeInAnyWindow) {
    const Views pair{{912, 480}, 2};
    EXPECT_EQ(pair.port(1, {800, 200}), (Rect{400, 0, 780, 200}));
    EXPECT_EQ(pair.to_screen({400, 100}, {800, 200}), Vec2(912, 240));
    EXPECT_EQ((Views{{639.84, 480}}.picture({1280, 1024})), (Rect{0, 32, 1280, 992}));
    EXPECT_EQ(pair.picture({1, 1}), (Rect{0, 0, 1, 1}));
}

TEST(Canvas, AlignsAndWrapsText) {
    RecordingRenderer renderer;
    Canvas canvas{renderer, test_content(), 1};
    canvas.text("HHH HHH HHH#H", {100, 50},
                {.font = Font::fnt_text, .align = Align::centre, .anchor = Anchor::middle, .wrap_width = 120});
    const Rect bounds = renderer.draws.at(0).bounds();
    EXPECT_NEAR(bounds.centre().x, 100, 0.5);
    EXPECT_NEAR(bounds.centre().y, 50, 0.5);
    // The tolerance is a third of a line, so two or four lines would fail.
    EXPECT_NEAR(bounds.height(), 3 * 15, 5);
}

TEST(Canvas, ACameraAboveSeesTheMapUnmirrored) {
    RecordingRenderer renderer;
    Canvas canvas{renderer, test_content(), 1};
    // The slight lean of forward keeps it from being parallel to up, which would leave the
    // camera's sideways axis undefined.
    canvas.look_through({.eye = {0, 0, 600}, .forward = {0, -1, -600}, .up = {0, 0, 1}}, {});
    { const auto unlit = canvas.with({.lighting = false}); }
    canvas.rectangle({0, 0, 1, 1}, white);
    const auto& draw = renderer.draws.at(0);
    const glm::vec4 north_east = draw.pass.view_projection * glm::vec4{50, -50, 0, 1};
    EXPECT_GT(north_east.x, 0);
    EXPECT_GT(north_east.y, 0);
    // The unlit setting ended with its block, before the rectangle was drawn.
    EXPECT_TRUE(draw.material.lighting);
}

TEST(Content, AnErrorNamesTheFileAndTheLine) {
    namespace fs = std::filesystem;
    // The process id keeps test runs at the same time out of each other's folder.
    const fs::path folder = fs::temp_directory_path() / ("content-test-" + std::to_string(getpid()));
    fs::create_directories(folder / "images");
    const char* const names[]{"spr_a"};
    const std::pair<const char*, const char*> cases[]{
        {"[spr_a]\nsize = [1, 2]\nfarmes = 2", "a.toml:3: unknown key 'farmes'"},
        {"[spr_a]\nframes = 0", "a.toml:2: a whole number from 1"},
        {"[spr_a]\nsize = [1,", "a.toml:2: "},
        {"[spr_b]", "no table here has an entry [spr_a]"},
        {"[spr_a]", "sounds: cannot be opened"},
    };
    for (const auto& [table, message] : cases) {
        // The temporary stream closes at the end of this statement, so the whole text is on disk
        // before the load.
        std::ofstream{folder / "images/a.toml"} << table;
        EXPECT_THAT([&] { Content::load(folder.string(), {.images = names}); },
                    testing::ThrowsMessage<ContentError>(testing::HasSubstr(message)));
    }
    fs::remove_all(folder);
}

TEST(FileChanges, OnlyTheNewestOfEachFileWaitsInTheOrderTheFilesChanged) {
    FileChanges changes;
    changes.add({"a", "1"});
    changes.add({"b", "1"});
    changes.add({"a", "2"});
    // The second change to a replaced the bytes of the first but kept its place ahead of b.
    const auto* first = changes.take();
    EXPECT_EQ(std::tie(first->name, *first->bytes), std::tuple("a", "2"));
    EXPECT_EQ(changes.take(), nullptr) << "one at a time";

    // The taken change is not replaced: finish still returns "2", and the removal queues behind b.
    changes.add({"a", std::nullopt});
    EXPECT_EQ(changes.newest("a")->bytes, std::nullopt) << "the removal, which waits behind the file being written";
    EXPECT_EQ(*changes.finish().bytes, "2");
    EXPECT_EQ(changes.take()->name, "b");
    changes.finish();
    EXPECT_EQ(changes.take()->name, "a");
    changes.finish();
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(changes.newest("a"), nullptr);
}

}  // namespace
}  // namespace quorvash
