#pragma once

#include <vector>

#include "engine/graphics/model.hpp"
#include "meshes/catalogue.hpp"

namespace quorvash {

/// The catalogue's models on the graphics device.
class PropModels {
public:
    /// Frees the old ones, if any.
    void load_models(Renderer& renderer) {
        models.clear();
        for (const CatalogueEntry& entry : catalogue()) models.emplace_back(renderer, entry.build());
    }

    const Model& operator[](PropModel model) const { return models[static_cast<std::size_t>(model)]; }

private:
    std::vector<Model> models;
};

}  // namespace quorvash
