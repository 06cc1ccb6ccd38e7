/*
 * Turns times and numbers into text for the player and holds two small string helpers, all without
 * shared state.
 */
#include "shell/text/formatting.hpp"

#include <fmt/core.h>

#include "engine/core/math.hpp"

namespace quorvash {

std::string format_time(std::optional<double> seconds, TimeForm form) {
    if (!seconds) return form == TimeForm::hours ? "--:--:--" : "--:--";
    // The tolerance keeps a time a hair under a whole second from losing that second. Then 3700
    // gives "01:01:40" with hours and "61:40" without, as minutes do not wrap there.
    const int whole = static_cast<int>(*seconds + tolerance);
    if (form == TimeForm::hours) return fmt::format("{:02}:{:02}:{:02}", whole / 3600, whole / 60 % 60, whole % 60);
    return fmt::format("{:02}:{:02}", whole / 60, whole % 60);
}

std::string format_number(double number, Language language) {
    if (about(number, rounded(number))) return std::to_string(rounded(number));
    // 3.14159 becomes 314, then "3.14", or "3,14" in Spanish.
    const std::string text = fmt::format("{:.2f}", rounded(number * 100) / 100.0);
    return language == Language::spanish ? replace_first(text, ".", ",") : text;
}

std::string trim_spaces(std::string_view text) {
    // With nothing but spaces the search gives npos, which min cuts to the full size; below, npos
    // + 1 wraps to 0 and the result is empty.
    text.remove_prefix(std::min(text.size(), text.find_first_not_of(' ')));
    return std::string{text.substr(0, text.find_last_not_of(' ') + 1)};
}

std::string replace_first(std::string text, std::string_view old_part, std::string_view new_part) {
    if (const auto at = text.find(old_part); at != std::string::npos) text.replace(at, old_part.size(), new_part);
    return text;
}

}  // namespace quorvash
