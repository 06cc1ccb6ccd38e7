#pragma once

#include "engine/core/math.hpp"

namespace quorvash {

/// What a renderer draws on. It keeps an OpenGL 3.3 context current for as long as it lives.
class Surface {
public:
    virtual ~Surface() = default;

    virtual Pixels size() const = 0;
    virtual void present() = 0;
};

}  // namespace quorvash
