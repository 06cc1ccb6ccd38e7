#pragma once

#include "world/prop.hpp"

namespace quorvash {

/// An outcrop that reaches right and down from its position, over 216 by 135 at scale 1.
class BigRock final : public SolidProp {
public:
    using SolidProp::SolidProp;

    void on_create() override;
    void on_scene_start() override;
    void on_destroy() override;
    void end_step() override;

private:
    /// The rock's outline has two hollows, so its lower right half is a solid of its own.
    Handle<ParSolid> spur;
};

}  // namespace quorvash
