#pragma once

#include "world/piece.hpp"

namespace quorvash {

/// What open water and its edge share. Neither is solid: levels close deep water with invisible walls.
class WaterSurface : public Piece<LevelObject> {
public:
    static constexpr float side = 64;

    void draw(Canvas& canvas) const override;

protected:
    explicit WaterSurface(Image texture);

    Model merged;

private:
    Image texture;
};

/// Merged pieces stay in the scene, hidden, for the wooden floors to find.
class Water final : public WaterSurface {
public:
    Water();

    void on_create() override;
};

/// Surf, with the land on the side that its direction points to. A placed angle only gives it that direction.
class WaterEdge final : public WaterSurface {
public:
    WaterEdge();

    void on_create() override;
    /// Edges merge this late so that every one has its direction, and the wooden floors have found them.
    void on_scene_start() override;

private:
    void add_to(Mesh& mesh) const;
};

}  // namespace quorvash
