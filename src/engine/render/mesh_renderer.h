// Draws a mesh on its object with a list of materials, one per sub-mesh.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace engine {

class MeshRenderer : public Component {
public:
    MeshRenderer() = default;
    MeshRenderer(MeshPtr mesh, std::vector<MaterialPtr> materials)
        : mesh(std::move(mesh)), materials(std::move(materials)) {}

    MeshPtr mesh;
    std::vector<MaterialPtr> materials;
    bool castShadows = true;

    MaterialPtr material(size_t index = 0) const { return index < materials.size() ? materials[index] : nullptr; }
    // The axis-aligned box around the mesh as placed in the world.
    Bounds worldBounds() const;
};

}  // namespace engine
