/*
 * Saves a picture, has ImageDecoder take it for a screen of some height, and checks the first and
 * last mipmap levels that come back.
 */
#include "platform/desktop/gl/image_decoder.hpp"

#include <gtest/gtest.h>

#include "engine/content/content.hpp"
#include "platform/scratch_folder.hpp"

namespace quorvash {
namespace {

struct Case {
    const char* what;
    Vec2 units;
    // Empty when the height is unknown, and then no level may be dropped.
    std::optional<int> screen_height;
    int largest_kept;
};

void PrintTo(const Case& case_, std::ostream* out) { *out << case_.what; }

/// A picture of 64 pixels square, four times as fine as a 480 pixel screen shows a 16 unit sprite.
class Decoding : public testing::TestWithParam<Case> {};

TEST_P(Decoding, KeepsTheLargestLevelThatTheScreenCanShow) {
    const Case& wanted = GetParam();
    ScratchFolder folder;
    Picture{{64, 64}}.save_png(folder / "picture.png");
    const Content content{.images = {{.file = folder / "picture.png", .area = Rect::at({}, wanted.units)}}};

    const std::vector<Mipmaps> frames = ImageDecoder{content, wanted.screen_height}.take(Image{0});

    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0].levels.front().size, Pixels(wanted.largest_kept));
    EXPECT_EQ(frames[0].levels.back().size, Pixels(1));
}

// The heights fit a view 480 units tall: at 1920 pixels a 16 unit sprite covers 64 pixels, at 960
// it covers 32. At 300 it covers 10, so the 16 pixel level stays, as 8 would be too coarse. The
// last case would cover one pixel by that rule, yet keeps everything.
INSTANTIATE_TEST_SUITE_P(Screens, Decoding,
                         testing::Values(Case{"on an unknown screen, all", {16, 16}, {}, 64},
                                         Case{"on a screen that shows it pixel for pixel, all", {16, 16}, 1920, 64},
                                         Case{"on a screen half as tall, one level less", {16, 16}, 960, 32},
                                         Case{"on a screen a quarter as tall, two less", {16, 16}, 480, 16},
                                         Case{"down to the level that still covers the screen", {16, 16}, 300, 16},
                                         Case{"a texture that its model sizes, all", {1, 1}, 480, 64}));

}  // namespace
}  // namespace quorvash
