/*
 * Merges equal findings from several variants into one line, and names the variants only where
 * they matter.
 */
#include "levels/checks/findings.hpp"

#include <fmt/format.h>

namespace quorvash {

void Findings::add(const std::string& text, bool fails) {
    // A later remark cannot clear an earlier failure.
    failed |= fails;
    auto known = std::ranges::find(found, text, &Finding::text);
    if (known == found.end()) known = found.insert(known, {text});
    if (variant) known->variants.set(*variant);
}

std::vector<std::string> Findings::lines() const {
    std::vector<std::string> lines;
    for (const auto& [text, variants] : found) {
        // No variant at all means that it was found before any was entered.
        const bool always = variants.none() || variants.all();
        lines.push_back(always ? text : fmt::format("{} (in variant {})", text, fmt::join(members_of(variants), ", ")));
    }
    return lines;
}

std::string cell_text(Vec2 position) { return fmt::format("({}, {})", cell_at(position).x, cell_at(position).y); }

}  // namespace quorvash
