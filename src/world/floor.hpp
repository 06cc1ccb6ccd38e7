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

    const FloorKind& kind;

    /// Its own area, and those of the pieces that it has merged.
    std::vector<Rect> areas() const { return merged_areas.empty() ? std::vector{area()} : merged_areas; }

protected:
    virtual float height() const;
    virtual void add_floor_to_model(Mesh& mesh) const;
    virtual int frame_in_view(int /*view*/) const { return 0; }

private:
    Model merged;
    std::vector<Rect> merged_areas;

    void add_border(Mesh& mesh) const;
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
