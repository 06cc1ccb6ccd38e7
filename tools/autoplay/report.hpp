#pragma once

#include <span>

#include "autoplay/run.hpp"

namespace quorvash {

void print_row(const Outcome& outcome);
/// "N of M runs finished". True when all did.
bool print_tally(std::span<const Outcome> outcomes);

void print_summary_heading();
/// One row for several runs of one level at one difficulty.
void print_summary(std::span<const Outcome> outcomes);

}  // namespace quorvash
