#pragma once

#include "world/floor.hpp"

namespace quorvash {

/// Grass or snow that spills over another ground. It is whole where it meets its own, and frays away from there.
class Fringe final : public Floor {
public:
    using Floor::Floor;

private:
    void add_floor_to_model(Mesh& mesh) const override;
};

}  // namespace quorvash
