#pragma once

#include "gameplay/play_object.hpp"

namespace quorvash {

/// The camera and the lights of each view. It also settles the weather, times the power-ups and groans for the horde.
class Cam final : public PlayObject {
public:
    static constexpr float north = 90;

    void on_create() override;
    void on_scene_end() override;
    void draw(Canvas& canvas) const override;

    /// A pad's player walks relative to his aim, so his view turns with it.
    bool rotating(int view = 0) const;
    /// The direction on the map that is up in a view, as it is drawn.
    float heading(int view) const;

    void start_one_shot_kills(int frames);
    void start_penetration(int frames);

private:
    Timer one_shot_ends{*this, [this] { state().level.one_shot = false; }};
    Timer penetration_ends{*this, [this] { state().level.penetration = false; }};
    Timer groan{*this, &Cam::on_groan};

    void on_groan();
    Lights lights(float aspect) const;
};

}  // namespace quorvash
