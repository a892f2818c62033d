// Merges many boxes and cylinders into one mesh with a sub-mesh per material, so a car draws in few calls.
#pragma once

#include <vector>

#include "engine/core/game_object.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace content::trains {

class MeshBuilder {
public:
    // Returns the sub-mesh index of a material, adding it on first use.
    int slot(const engine::MaterialPtr& material);

    // A box given by its two opposite corners.
    void box(const engine::MaterialPtr& material, engine::Vec3 from, engine::Vec3 to);
    // A box by centre and size, turned by Euler angles in degrees.
    void boxAt(const engine::MaterialPtr& material, engine::Vec3 centre, engine::Vec3 size,
               engine::Vec3 euler = engine::Vec3(0.0f));
    // A cylinder along the axis (0 x, 1 y, 2 z) through the centre.
    void cylinder(const engine::MaterialPtr& material, engine::Vec3 centre, float radius, float length, int axis,
                  int segments = 12);

    bool empty() const { return mesh_->positions.empty(); }
    // Puts the merged mesh on a new child of parent.
    engine::GameObject& build(engine::GameObject& parent, std::string name);
    // Puts the merged mesh on the object itself.
    void attachTo(engine::GameObject& object);

private:
    void add(const engine::MaterialPtr& material, const engine::Mesh& part, const engine::Mat4& transform);

    engine::MeshPtr mesh_ = std::make_shared<engine::Mesh>("car");
    std::vector<engine::MaterialPtr> materials_;
};

}  // namespace content::trains
