#pragma once

#include <array>

#include "world/piece.hpp"

namespace quorvash {

struct FloorKind;

/// The first piece of a kind destroys the others as it merges them.
class Floor : public Piece<LevelObject> {
public:
    /// A row of `floor_kinds`.
    explicit Floor(const FloorKind* kind);

    void on_create() override;
    void draw(Canvas& canvas) const override;

protected:
    virtual float height() const;
    virtual int frame_in_view(int /*view*/) const { return 0; }

private:
    const FloorKind& kind;
    Model merged;
    bool hides_things = false;

    Rect texture_area() const;
};

/// The main floor, whose sheen moves as the view's player walks.
class FloorTile final : public Floor {
public:
    using Floor::Floor;

    void end_step() override;

private:
    std::array<float, 2> img_number{};

    int frame_in_view(int view) const override;
};

/// Planks, which become a jetty where they meet water.
class WoodFloor final : public Floor {
public:
    using Floor::Floor;

    void on_create() override;

    /// The height of this piece, the only one that outlives the merge.
    float z = 0;

private:
    float height() const override;
};

}  // namespace quorvash
