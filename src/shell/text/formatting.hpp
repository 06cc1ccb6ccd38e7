#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "shell/modes.hpp"

namespace quorvash {

enum class TimeForm { minutes, hours };

/// "02:13" or "00:02:13", and dashes for no time.
std::string format_time(std::optional<double> seconds, TimeForm form = TimeForm::minutes);

/// A whole number plainly, any other with two decimals.
std::string format_number(double number, Language language);

std::string trim_spaces(std::string_view text);

std::string replace_first(std::string text, std::string_view old_part, std::string_view new_part);

}  // namespace quorvash
