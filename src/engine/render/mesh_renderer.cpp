// World bounds of a placed mesh.
#include "engine/render/mesh_renderer.h"

#include "engine/core/game_object.h"

namespace engine {

Bounds MeshRenderer::worldBounds() const {
    Bounds world;
    if (!mesh) return world;
    const Bounds local = mesh->localBounds();
    if (local.empty) return world;
    const Mat4 m = gameObject().localToWorld();
    for (int i = 0; i < 8; ++i) {
        const Vec3 corner((i & 1) ? local.max.x : local.min.x, (i & 2) ? local.max.y : local.min.y,
                          (i & 4) ? local.max.z : local.min.z);
        world.encapsulate(Vec3(m * Vec4(corner, 1.0f)));
    }
    return world;
}

const MeshPtr& MeshRenderer::meshAt(float distance, float scale) const {
    const MeshPtr* shown = &mesh;
    // The last entry reached wins, hence the nearest-first order. With entries at 20 and 60 and
    // scale 2, distance 50 shows the first.
    for (const Lod& lod : lods)
        if (distance >= lod.distance * scale) shown = &lod.mesh;
    return *shown;
}

}  // namespace engine
