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

    // Simpler stand-ins for a view from afar, nearest first: from `distance` between the camera and
    // the mesh's bounding sphere on (scaled by the quality's detail distance), `mesh` is drawn instead,
    // with the same materials; an entry without a mesh draws nothing from there on.
    struct Lod {
        float distance;
        MeshPtr mesh;
    };
    std::vector<Lod> lods;
    // A room closed all round (a hall with its gates shut): a camera inside its bounds sees nothing
    // that lies wholly outside them, so that is not drawn.
    bool closedRoom = false;
    // What stands behind walls that cannot be seen through from outside (the people in a car behind
    // its one-way glass): drawn only for a camera inside this room's box in the world. Not owned;
    // the room belongs to the same scene.
    const MeshRenderer* seenOnlyInside = nullptr;
    // The mesh drawn at a distance from the camera, with the detail distances scaled by `scale`;
    // nullptr when nothing is drawn there.
    const MeshPtr& meshAt(float distance, float scale = 1.0f) const;

    MaterialPtr material(size_t index = 0) const { return index < materials.size() ? materials[index] : nullptr; }
    // The axis-aligned box around the mesh as placed in the world.
    Bounds worldBounds() const;
};

}  // namespace engine
