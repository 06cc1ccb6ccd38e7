#pragma once

#include "world/prop.hpp"

namespace quorvash {

/// A wreck of one of three makes, which burns for ever.
class Car final : public SolidProp {
public:
    using SolidProp::SolidProp;

    void on_create() override;
    void step() override;
};

}  // namespace quorvash
