#pragma once

#include "shell/ui/par_title.hpp"

namespace quorvash {

/// Where each of the two players claims a device.
class MpSetup final : public ParTitle {
public:
    void on_create() override;
    void step() override;
    void draw(Canvas& canvas) const override;

private:
    void drop_lost_pads();
    void follow_claims();
    void enable_start();
    std::string readiness() const;
};

Layout mp_setup_layout();

}  // namespace quorvash
