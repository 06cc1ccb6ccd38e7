#pragma once

#include <vector>

#include "scenes/layout_record.hpp"

namespace quorvash {

/// What a check has found. Something found in several variants is told once.
class Findings {
public:
    /// What is found from now on is found in this variant.
    void enter_variant(int next) { variant = next; }

    void fail(const std::string& problem) { add(problem, /*fails=*/true); }
    void note(const std::string& remark) { add("note: " + remark, /*fails=*/false); }

    bool passed() const { return !failed; }
    std::vector<std::string> lines() const;

private:
    struct Finding {
        std::string text;
        Variants variants;
    };

    std::vector<Finding> found;
    std::optional<int> variant;
    bool failed = false;

    void add(const std::string& text, bool fails);
};

/// "(column, row)".
std::string cell_text(Vec2 position);

}  // namespace quorvash
