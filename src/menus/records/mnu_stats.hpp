#pragma once

#include "shell/ui/par_title.hpp"

namespace quorvash {

/// How far the slot has come, what is left to unlock, and at last the concept drawing.
class MnuStats final : public ParTitle {
public:
    struct Row {
        float line;
        Text label;
        std::string value;
    };

    void on_create() override;
    void draw(Canvas& canvas) const override;

    const std::vector<Row>& table() const { return rows; }

private:
    std::vector<Row> rows;
    bool all_complete = false;
    bool art_shown = false;

    void fill_table();
    float line_y(float line) const;
    void draw_hints(Canvas& canvas) const;
};

}  // namespace quorvash
