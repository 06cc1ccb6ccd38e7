#pragma once

#include <utility>

#include "engine/platform/renderer.hpp"

namespace quorvash {

/// A mesh frozen on the graphics device, for as long as this value lives. The default is no model, and draws nothing.
class Model {
public:
    Model() = default;
    Model(Renderer& renderer, const Mesh& mesh) : renderer{&renderer}, mesh{renderer.create_mesh(mesh)} {}

    Model(Model&& other) noexcept : renderer{std::exchange(other.renderer, nullptr)}, mesh{other.mesh} {}
    Model& operator=(Model&& other) noexcept {
        std::swap(renderer, other.renderer);
        std::swap(mesh, other.mesh);
        return *this;
    }
    ~Model() {
        if (renderer) renderer->destroy_mesh(mesh);
    }

    explicit operator bool() const { return renderer != nullptr; }
    MeshId id() const { return mesh; }

private:
    Renderer* renderer = nullptr;
    MeshId mesh{};
};

}  // namespace quorvash
