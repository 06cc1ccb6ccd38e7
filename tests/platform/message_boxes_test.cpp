/*
 * Draws a message box into a renderer that records its draws, and reads the places of the letters
 * back from the recorded triangles to see where lines break.
 */
#include "platform/desktop/message_boxes.hpp"

#include <gtest/gtest.h>

#include "platform/headless/recording_renderer.hpp"
#include "support/test_content.hpp"

namespace quorvash {
namespace {

// Two triangles of three corners each.
constexpr int corners_a_letter = 6;

/// The top of each letter of a message's text, as its box draws it.
std::vector<float> letter_tops(const std::string& message) {
    MessageBoxes boxes{test_content()};
    RecordingRenderer renderer;
    boxes.show_message(message);
    boxes.draw(renderer, {1280, 720});

    // Takes the first draw with a font texture as the whole text of the message.
    const auto text = std::ranges::find(renderer.draws, Texture::Kind::font,
                                        [](const RecordingRenderer::Draw& draw) { return draw.texture.kind; });
    std::vector<float> tops;
    for (std::size_t corner = 0; corner < text->triangles.size(); corner += corners_a_letter) {
        // A copy cut down to six corners, so that bounds() measures one letter and not the text.
        RecordingRenderer::Draw letter = *text;
        letter.triangles.assign(text->triangles.begin() + corner, text->triangles.begin() + corner + corners_a_letter);
        tops.push_back(letter.bounds().top);
    }
    return tops;
}

TEST(MessageBoxes, ShowTheLineBreaksOfTheirText) {
    const std::vector<float> one_break = letter_tops("TOP\nTOP");
    const std::vector<float> paragraph = letter_tops("TOP\n\nTOP");
    ASSERT_EQ(one_break.size(), 6);
    ASSERT_EQ(paragraph.size(), 6) << "a break is no letter";

    // Letters 0 and 3 are the T that starts each line. Comparing the same letter leaves its shape
    // out of the distance.
    const float line = one_break[3] - one_break[0];
    EXPECT_GT(line, 0);
    EXPECT_FLOAT_EQ(paragraph[3] - paragraph[0], 2 * line) << "a paragraph leaves an empty line";
}

}  // namespace
}  // namespace quorvash
