/*
 * Checks how saved records are turned into percentages, awards and badges. The tests write records
 * to slot 1, open the screen that shows them, and read either its table or the images drawn.
 * Whether an image counts as lit is judged by the colour it was drawn in, so an unlit one still
 * has its place in the result.
 */
#include "menus/menu_test.hpp"
#include "menus/records/mnu_stats.hpp"

namespace quorvash {
namespace {

std::string stat(Driver& driver, std::string_view label) {
    // Opens the screen again on every call, so the table takes in records stored since the last
    // one.
    for (const auto& row : driver.jump_to(SceneId::stats).scene().first<MnuStats>()->table()) {
        if (row.label.english == label) return row.value;
    }
    return "no such row";
}

/// For each draw of the image, whether it is in its colours.
std::vector<bool> lit(Driver& driver, Image image) {
    std::vector<bool> result;
    for (const auto& draw : driver.draw().platform.renderer.draws_with(image)) {
        // One corner stands for the whole draw: white leaves the image's own colours as they are.
        result.push_back(draw.triangles[0].colour == white);
    }
    return result;
}

TEST(Stats, PercentagesRoundDownButShowTheFirstMark) {
    MenuDriver driver;
    driver.launch_at(SceneId::stats);
    EXPECT_EQ(stat(driver, "Missions"), "0%");
    // The time has to be below the limit of 126 seconds: exactly 126 earns nothing, 125.9 does.
    driver.store(slot_file_name(1), save_key::best_time(2, false), 126);
    EXPECT_EQ(stat(driver, "Missions"), "0%");
    driver.store(slot_file_name(1), save_key::best_time(2, false), 125.9);
    EXPECT_EQ(stat(driver, "Missions"), "1%");

    // Missions now have eight marks, the time and seven levels without a hit, and show 7%, so a
    // mark is worth less than 1% if all weigh the same; the first still showed as 1%. In Onslaught
    // Co-op, 7 of 8 levels are 87.5%, shown as 87%.
    for (int level = 1; level <= 7; ++level) {
        driver.store(slot_file_name(1), save_key::not_hit(level, false), 1);
        driver.store(slot_file_name(1), save_key::map_complete(GameMode::onslaught, level, true), 1);
    }
    EXPECT_EQ(stat(driver, "Missions"), "7%");
    EXPECT_EQ(stat(driver, "Missions Co-op"), "0%");
    EXPECT_EQ(stat(driver, "Onslaught Co-op"), "87%");
    EXPECT_EQ(stat(driver, "Survival"), "no such row");
}

TEST(Stats, TheDrawingNeedsEveryLevelAndEverySkull) {
    MenuDriver driver;
    store_finished_slot(driver);
    driver.launch_at(SceneId::stats);
    EXPECT_EQ(stat(driver, "Survival"), "1873");
    EXPECT_EQ(stat(driver, "Total Gameplay Time"), "100:00:00");
    // The slot is finished but lacks the gold skulls, so the drawing is not there at all, not even
    // unlit.
    EXPECT_TRUE(lit(driver, Image::spr_concept_art).empty());

    store_all_gold(driver);
    EXPECT_EQ(stat(driver, "Awards"), "3/9");
    // The size counts the draws, lit or not. The three lit awards below agree with the 3/9 in the
    // table.
    EXPECT_EQ(lit(driver, Image::spr_concept_art).size(), 1u);
    EXPECT_THAT(lit(driver.jump_to(SceneId::awards), Image::spr_aw_award),
                testing::ElementsAre(0, 1, 0, 1, 0, 0, 1, 0, 0));
}

TEST(Badges, EachRecordLightsOnlyItsOwn) {
    MenuDriver driver;
    driver.store(slot_file_name(1), save_key::mission_complete(Difficulty::hard_life, 1, true), 1);
    driver.store(slot_file_name(1), save_key::gold_skull(1, true), 1);
    // The time is the one set for playing alone, and the record without a hit was made alone; on
    // the co-op screen neither lights a badge.
    driver.store(slot_file_name(1), save_key::best_time(1, true), time_challenge(1, false));
    driver.store(slot_file_name(1), save_key::not_hit(1, false), 1);
    open_menu(driver, SceneId::mission_select, Language::english, true);

    std::vector<bool> badges = lit(driver, Image::spr_badges);
    // Four missions are open, with seven badges each; the first seven belong to mission 1.
    ASSERT_EQ(badges.size(), 4u * 7);
    badges.resize(7);
    EXPECT_THAT(badges, testing::ElementsAre(0, 0, 1, 0, 0, 0, 1));
}

}  // namespace
}  // namespace quorvash
