/*
 * Checks the text helpers on plain values, without a running game: times, numbers, trimming and
 * mission names, mostly at the edges where rounding, carrying or an empty input could go wrong.
 */
#include <gtest/gtest.h>

#include "shell/text/formatting.hpp"
#include "shell/text/shared_texts.hpp"

namespace quorvash {
namespace {

TEST(Formatting, TimesDropTheirFractionsAndNeverWrap) {
    const std::tuple<std::optional<double>, const char*, const char*> cases[]{
        {std::nullopt, "--:--", "--:--:--"}, {0, "00:00", "00:00:00"},    {59.7, "00:59", "00:00:59"},
        {3599.9, "59:59", "00:59:59"},       {3725, "62:05", "01:02:05"}, {360000, "6000:00", "100:00:00"},
    };
    // The largest unit grows instead of wrapping: 3725 seconds are 62:05 in minutes and 01:02:05
    // in hours. A missing time gives dashes, unlike a time of zero.
    for (const auto& [seconds, in_minutes, in_hours] : cases) {
        EXPECT_EQ(format_time(seconds), in_minutes);
        EXPECT_EQ(format_time(seconds, TimeForm::hours), in_hours);
    }
}

TEST(Formatting, NumbersHaveTwoDecimalsOrNone) {
    EXPECT_EQ(format_number(4, Language::spanish), "4");
    EXPECT_EQ(format_number(2.5, Language::english), "2.50");
    // 2.125 is exact in binary, so this is a true tie, and it must round up.
    EXPECT_EQ(format_number(2.125, Language::spanish), "2,13");
}

TEST(Formatting, TrimmingTakesOnlyOuterBlanks) {
    // A tab is no blank here, so it stays and also ends the trimming on its side.
    for (const auto& [text, trimmed] : {std::pair{"  MAX 2  ", "MAX 2"}, {"   ", ""}, {"", ""}, {"\tA ", "\tA"}}) {
        EXPECT_EQ(trim_spaces(text), trimmed);
    }
}

TEST(SharedTexts, MissionsAreNamedAfterTheirMaps) {
    EXPECT_EQ(get_map_string(8, Language::english), "Beach");
    EXPECT_EQ(get_map_string(9, Language::spanish), "Complejo 2");
    EXPECT_EQ(get_map_string(0, Language::english), "");
}

}  // namespace
}  // namespace quorvash
