/*
 * Checks the lettering of the front-end screens from what the renderer recorded, not from the
 * layout the menus meant. The triangles of a text are cut into one box per letter, and the boxes
 * are held against the screen, the texts before them and the buttons. This is repeated on a 1024
 * by 768 window in two languages, with plain and with crowded slots.
 */
#include "menus/menu_test.hpp"
#include "menus/slots/slot_names.hpp"

namespace quorvash {
namespace {

/// The clear border of a letter's quad, and a hair more.
constexpr float letter_margin = 1.25;

/// The box of each letter, for each text on the screen.
std::vector<std::vector<Rect>> drawn_texts(Driver& driver) {
    std::vector<std::vector<Rect>> texts;
    for (const Font font : {Font::fnt_header, Font::fnt_header_2, Font::fnt_text}) {
        for (RecordingRenderer::Draw& text : driver.draw().platform.renderer.draws_with(font)) {
            // A copy, because the loop overwrites text.triangles with one letter at a time to
            // measure it, which would invalidate iterators into the original.
            const Mesh letters = text.triangles;
            auto& boxes = texts.emplace_back();
            // A letter is a quad of two triangles, hence six corners at a time.
            for (auto letter = letters.begin(); letter != letters.end(); letter += 6) {
                text.triangles.assign(letter, letter + 6);
                // Growing by a negative margin shrinks the box, so neighbours whose clear borders
                // touch do not count as overlapping.
                boxes.push_back(text.bounds().grown(-letter_margin));
            }
        }
    }
    return texts;
}

bool encloses(const Rect& outer, const Rect& inner) {
    return outer.contains(inner.corner()) && outer.contains({inner.right, inner.bottom});
}

void expect_clean_lettering(Driver& driver) {
    std::vector<Rect> earlier;
    for (const auto& letters : drawn_texts(driver)) {
        const auto any_over = [&](const Rect& area) {
            return std::ranges::any_of(letters, [&](const Rect& letter) { return letter.overlaps(area); });
        };
        const auto all_within = [&](const Rect& area) {
            return std::ranges::all_of(letters, [&](const Rect& letter) { return encloses(area, letter); });
        };
        SCOPED_TRACE(testing::Message{} << "the text at " << letters[0].left << ", " << letters[0].top);
        EXPECT_TRUE(all_within(Rect::at({}, driver.scene().size))) << "leaves the screen";
        // Letters are compared with those of earlier texts, not with others of their own text.
        EXPECT_TRUE(std::ranges::none_of(earlier, any_over)) << "runs into another";
        for (const ParButton& button : driver.scene().all<ParButton>()) {
            // A text must be clear of a button (both false) or wholly inside it (both true). One
            // letter inside and another outside gives true and false, and fails.
            EXPECT_EQ(any_over(button.bounds()), all_within(button.bounds()))
                << "crosses the edge of " << button.my_text;
        }
        earlier.insert(earlier.end(), letters.begin(), letters.end());
    }
    // Without this, a screen that drew no text would pass.
    EXPECT_FALSE(earlier.empty());
}

TEST(Lettering, NoTextIsClippedOverlapsOrLeavesItsButtonOnTheNarrowestScreen) {
    // The longest name a slot may have, in a wide letter, is the hardest to fit.
    const std::string widest_name(SaveFile::longest_name, 'W');
    for (const Language language : {Language::english, Language::spanish}) {
        for (const bool crowded : {false, true}) {
            for (const SceneId scene : front_end_scenes) {
                SCOPED_TRACE(scene_name(scene) + (language == Language::spanish ? " in Spanish" : ""));
                MenuDriver driver{crowded ? Os::android : Os::gnu_linux};
                driver.platform.window.pixels = {1024, 768};
                if (crowded) {
                    store_finished_slot(driver);
                    store_slot(driver, 2, widest_name);
                }
                open_menu(driver, scene, language, crowded);
                if (crowded) {
                    // The name can be set only once the game is running, so the screen is then
                    // opened a second time to be laid out with it.
                    name_slot_in_play(driver.state(), widest_name);
                    driver.state().slots.user_p2 = 2;
                    driver.jump_to(scene);
                }
                expect_clean_lettering(driver);
            }
        }
    }
}

}  // namespace
}  // namespace quorvash
