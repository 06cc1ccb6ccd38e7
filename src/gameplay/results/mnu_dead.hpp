/*
 * Declares the results screen, whose texts are worked out once in on_create and kept, so that draw
 * has nothing left to decide but their places.
 */
#pragma once

#include "gameplay/results/record_level.hpp"
#include "shell/ui/drawing.hpp"
#include "shell/ui/par_title.hpp"

namespace quorvash {

/// The results screen. It records the level as it opens.
class MnuDead final : public ParTitle {
public:
    void on_create() override;
    void on_scene_end() override;
    void draw(Canvas& canvas) const override;

private:
    struct Row {
        std::string text;
        // Empty for a row without a mark, and `earned` is then ignored.
        std::optional<Badge> badge;
        bool earned = false;
    };

    std::string level_name;
    std::vector<Row> rows;

    void list_scores(const LevelOutcome& outcome);
    void list_mission(const LevelOutcome& outcome);
};

Layout results_layout();

}  // namespace quorvash
