/*
 * Draws small scenes on an offscreen display and compares single pixels with colours worked out
 * beforehand. The fixture writes its images to a scratch folder as real files, which the renderer
 * reads through the content. A test begins a frame with begin() or begin_3d(), draws on the
 * canvas, and calls finish(), which ends the frame and returns its picture; pixels can be checked
 * only after that.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "content_names.hpp"
#include "engine/graphics/canvas.hpp"
#include "platform/desktop/offscreen_display.hpp"
#include "platform/scratch_folder.hpp"
#include "support/test_content.hpp"

namespace quorvash {

void PrintTo(Colour colour, std::ostream* out) { *out << fmt::format("({}, {}, {})", colour.r, colour.g, colour.b); }

namespace {

// Allows 3 steps of 255 in each channel for rounding, and leaves alpha out.
MATCHER_P(LooksLike, wanted, testing::PrintToString(wanted)) {
    return std::abs(arg.r - wanted.r) <= 3 && std::abs(arg.g - wanted.g) <= 3 && std::abs(arg.b - wanted.b) <= 3;
}

Colour shade(double share) { return black.towards(white, share); }

constexpr Colour lime{0, 255, 0};
constexpr Image sheet{0};    // Two frames: red above blue, and lime.
constexpr Image cut_out{1};  // White on the left, and on the right a red that is wholly clear.

/// A screen of 200 by 200 pixels. In 3D, a unit on the floor is a pixel too, and the origin is in the middle.
class Drawing : public testing::Test {
protected:
    // Has to come first: the initialiser of content already saves pictures into this folder, and
    // display and canvas are built from content in turn.
    ScratchFolder folder;
    Content content{
        .images = {image("sheet", {14, 6}, 2, [](int x, int y) { return x >= 7  ? lime
                                                                        : y < 3 ? red
                                                                                : blue; }),
                   image("cut_out", {8, 8}, 1, [](int x, int) { return x < 4 ? white : red.faded(0); })},
        .fonts = test_content().fonts};
    OffscreenDisplay display{content, {200, 200}};
    Canvas canvas{display.renderer(), content, 0};

    // Saves the painted picture and returns its entry, with the frames side by side in one row.
    // Calling it again with the same name replaces the file on disk.
    ImageInfo image(const std::string& name, Pixels size, int frames, Colour (*paint)(int, int)) {
        Picture picture{size};
        for (int y = 0; y < size.y; ++y) {
            for (int x = 0; x < size.x; ++x) picture.at(x, y) = paint(x, y);
        }
        picture.save_png(folder / name);
        return {.file = folder / name, .frames = frames, .columns = frames};
    }

    void begin(const Rect& port = {0, 0, 200, 200}) {
        display.renderer().begin_frame();
        // The pass is as large as its port, so a unit is a pixel, counted from the port's corner.
        canvas.begin_pass(0, port, port.size());
    }

    void begin_3d(const Lights& lights = {.ambient = white}) {
        begin();
        // From 100 above the floor, a view of 90 degrees reaches 100 units to either side, which
        // makes 200 units on 200 pixels. Up is -y, so y grows downwards as in the picture.
        canvas.look_through({.eye = {0, 0, 100}, .forward = {0, 0, -1}, .up = {0, -1, 0}, .field_of_view = 90}, lights);
    }

    Picture finish() {
        display.renderer().end_frame();
        return display.last_frame();
    }

    /// A square of side 2 round the origin, cut into strips.
    Model square(int strips = 1, float repeats = 1) {
        Mesh mesh;
        for (int strip = 0; strip < strips; ++strip)
            add_floor(mesh, Rect::at({2.f * strip / strips - 1, -1}, {2.f / strips, 2}), 0, {0, 0, repeats, repeats});
        return {display.renderer(), mesh};
    }
};

TEST_F(Drawing, LightsSmallAndLargeMeshesAlike) {
    // It fades with the square of distance over its range of 100. Pixel (150, 50) lies right below
    // it, 30 away, and gets 1 - 0.09. Pixel (110, 49) is 49.6 away: the slant leaves 30 / 49.6,
    // about 0.604, and the distance 1 - 0.246. Pixel (20, 180) is out of reach and keeps the
    // ambient light.
    const Light lamp = Light::point({50, -50, 30}, 100, white);
    const struct {
        Lights lights;
        Pixels at;
        // In the first case the light falls at a slope of 3 in 5: 0.2 + 0.6 gives 0.8 of red,
        // which is 204, and 0.2 of the rest, 51.
        Colour seen;
    } cases[]{
        {{shade(0.2), {Light::directional({0, 4, -3}, red)}}, {100, 100}, {204, 51, 51}},
        {{shade(0.2), {Light::directional({0, 0, 1}, white)}}, {100, 100}, shade(0.2)},
        {{black, {lamp}}, {150, 50}, shade(1 - 0.09)},
        {{black, {lamp}}, {110, 49}, shade(0.604 * (1 - 0.246))},
        {{shade(0.2), {lamp}}, {20, 180}, shade(0.2)},
        {{black, {Light::point({-50, 50, 30}, 100, blue), lamp}}, {50, 150}, {0, 0, 232}},
    };
    // One strip has corners only far outside the picture, so light worked out at corners and
    // spread between them would differ from that on fifty strips.
    for (const int strips : {1, 50}) {
        const Model floor = square(strips);
        for (const auto& [lights, at, seen] : cases) {
            begin_3d(lights);
            // Turned, mirrored by the negative scale and stretched unevenly: the floor must still
            // face the light for the numbers to hold.
            canvas.model(floor, {}, placed_at({}, 30, {-2000, 900, 1}));
            EXPECT_THAT(finish().at(at.x, at.y), LooksLike(seen)) << strips << " strips, x = " << at.x;
        }
    }
}

TEST_F(Drawing, NearThingsHideFarOnesExceptThroughTheirHoles) {
    begin_3d();
    // At 50 from the eye, a half side of 20 covers 40 pixels, so the square spans 60 to 140, white
    // on the left and clear on the right. The blue floor, drawn later, must show through the clear
    // half.
    canvas.model(square(), cut_out, placed_at({0, 0, 50}, 0, Vec3{20}));  // Its mesh is gone before the frame ends.
    canvas.rectangle({-100, -100, 100, 100}, blue);
    canvas.rectangle({-100, -100, 0, -50}, red.faded(0.6));
    canvas.rectangle({0, -100, 100, -50}, red.faded(0.4));
    const Picture picture = finish();
    EXPECT_THAT(picture.at(80, 100), LooksLike(white));
    EXPECT_THAT(picture.at(120, 100), LooksLike(blue));
    EXPECT_THAT(picture.at(50, 20), LooksLike(blue.towards(red, 0.6))) << "level with the floor, and drawn later";
    EXPECT_THAT(picture.at(150, 20), LooksLike(blue)) << "below the alpha test";
}

TEST_F(Drawing, FramesTileAndShrinkWithoutBleeding) {
    begin_3d();
    const auto tiling = canvas.with({.repeat = true});
    canvas.model(square(1, 2), {sheet, 0}, placed_at({-50, 0, 0}, 0, Vec3{50}));
    canvas.model(square(1, 500), {sheet, 0}, placed_at({50, -50, 0}, 0, Vec3{50}));
    canvas.model(square(1, 500), {sheet, 1}, placed_at({50, 50, 0}, 0, Vec3{50}));
    const Picture picture = finish();
    // Each tile is 50 pixels high, so these rows are the middles of the bands. Column 49 is the
    // last of a tile, where the lime frame beside it in the sheet would bleed in first.
    for (const auto& [y, seen] : {std::pair{62, red}, {87, blue}, {112, red}, {137, blue}})
        EXPECT_THAT(picture.at(49, y), LooksLike(seen)) << y;
    // Five tiles fall on one pixel here, so it shows the mean of the frame: half red and half
    // blue, with no lime.
    EXPECT_THAT(picture.at(150, 50), LooksLike(red.towards(blue, 0.5)));
    EXPECT_THAT(picture.at(150, 150), LooksLike(lime));
}

TEST_F(Drawing, ClearPixelsLeaveNoFringeAndPortsKeepTheirBounds) {
    display.resize({300, 100});
    begin({100, 0, 300, 40});
    // Larger than the port on every side, so the edges checked below are the port's own.
    canvas.stretched(cut_out, {-50, -50, 250, 250});
    const Picture picture = finish();
    // The pixel's centre is 0.5 past the middle of the image, where a texel is 37.5 pixels wide,
    // so white has 0.5 - 0.5 / 37.5, about 0.49. Grey and not pink: the red of the clear half adds
    // nothing.
    EXPECT_THAT(picture.at(200, 20), LooksLike(shade(0.49)));
    EXPECT_THAT(picture.at(101, 39), LooksLike(white));
    EXPECT_THAT(picture.at(99, 39), LooksLike(black));
    EXPECT_THAT(picture.at(101, 40), LooksLike(black));
}

// Only the last of the scenes begun expects the image, so seen_after(2) leaves one scene without
// it, and seen_after(3) two. The file turns blue in between, which tells a fresh read from a kept
// image.
TEST_F(Drawing, AnImageIsHeldThroughOneSceneThatDoesNotUseItAndThenReadAnew) {
    const auto seen_after = [&](int scenes) {
        for (int scene = 0; scene < scenes; ++scene) display.renderer().begin_scene();
        display.renderer().expect(cut_out);
        begin();
        canvas.stretched(cut_out, {0, 0, 200, 200});
        return finish().at(20, 100);
    };
    EXPECT_THAT(seen_after(1), LooksLike(white));
    image("cut_out", {8, 8}, 1, [](int, int) { return blue; });
    EXPECT_THAT(seen_after(2), LooksLike(white));
    EXPECT_THAT(seen_after(3), LooksLike(blue));
}

TEST_F(Drawing, SmallTextReachesItsFullColour) {
    begin();
    canvas.text("Hill", {10, 10}, {.font = Font::fnt_text, .colour = lime, .scale = 0.75});
    const auto bright = [](Colour pixel) { return pixel.g > 240 && pixel.r == 0; };
    // The lower bound asks that thin strokes reach the full colour, and the upper one that they do
    // not swell into blocks.
    EXPECT_THAT(std::ranges::count_if(finish().pixels, bright), testing::AllOf(testing::Gt(30), testing::Lt(150)));
}

}  // namespace
}  // namespace quorvash
