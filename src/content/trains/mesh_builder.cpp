// Merging shapes into one mesh.
#include "content/trains/mesh_builder.h"

#include <algorithm>
#include <cmath>

#include "engine/render/mesh_renderer.h"

namespace content::trains {

using engine::Mat4;
using engine::Vec3;

// Materials are matched by pointer, so two separate ones with equal colours get separate slots.
// The index is also the sub-mesh number given to the mesh, so entries must never be reordered or
// removed.
int MeshBuilder::slot(const engine::MaterialPtr& material) {
    const auto it = std::find(materials_.begin(), materials_.end(), material);
    if (it != materials_.end()) return static_cast<int>(it - materials_.begin());
    materials_.push_back(material);
    return static_cast<int>(materials_.size()) - 1;
}

void MeshBuilder::add(const engine::MaterialPtr& material, const engine::Mesh& part, const Mat4& transform) {
    const int s = slot(material);
    mesh_->append(part, transform, s);
}

void MeshBuilder::box(const engine::MaterialPtr& material, Vec3 from, Vec3 to) {
    // Callers mirror a part by flipping the sign of z, so corners come in either order: z from
    // 1.35 to 1.29 still gives centre 1.32 and size 0.06, not -0.06.
    const Vec3 lo = glm::min(from, to), hi = glm::max(from, to);
    boxAt(material, (lo + hi) * 0.5f, hi - lo);
}

void MeshBuilder::boxAt(const engine::MaterialPtr& material, Vec3 centre, Vec3 size, Vec3 euler) {
    // The rotation applies first, so the box turns about its own centre and not the model's
    // origin.
    const Mat4 t = glm::translate(Mat4(1.0f), centre) * glm::mat4_cast(engine::eulerDegrees(euler));
    add(material, *engine::shapes::box(size), t);
}

void MeshBuilder::cylinder(const engine::MaterialPtr& material, Vec3 centre, float radius, float length, int axis,
                           int segments) {
    Mat4 t = glm::translate(Mat4(1.0f), centre);
    // The shape stands along y, so axis 1 needs no turn.
    if (axis == 0) t = t * glm::mat4_cast(engine::eulerDegrees(0, 0, 90));
    if (axis == 2) t = t * glm::mat4_cast(engine::eulerDegrees(90, 0, 0));
    add(material, *engine::shapes::cylinder(radius, length, segments), t);
}

engine::GameObject& MeshBuilder::build(engine::GameObject& parent, std::string name) {
    engine::GameObject& o = parent.createChild(std::move(name));
    attachTo(o);
    return o;
}

void MeshBuilder::attachTo(engine::GameObject& object) {
    // The list is in slot order, matching the sub-mesh numbers.
    object.addComponent<engine::MeshRenderer>(mesh_, materials_);
}

}  // namespace content::trains
