#pragma once

#include "world/piece.hpp"

namespace quorvash {

struct WallKind;

/// A stretch of wall, or a block. Merged pieces stay in the scene, hidden, to be collided with.
class Wall final : public Piece<ParSolid> {
public:
    /// A row of `wall_kinds`.
    explicit Wall(const WallKind* kind);

    void on_create() override;
    /// Walls merge this late so that the blocks of sealed passages count too.
    void on_scene_start() override;
    void draw(Canvas& canvas) const override;

private:
    const WallKind& kind;
    Model merged;

    void add_to_block_model(Mesh& mesh) const;
    bool hitting_invisible_wall() const;
};

}  // namespace quorvash
