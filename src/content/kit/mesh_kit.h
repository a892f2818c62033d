// Building one object's mesh from many parts: boxes plain, bevelled and rounded, cylinders and lathes,
// profiles extruded along paths, any mesh. Parts on the same surface share one sub-mesh whatever their
// colour (the tint goes into the vertex colours), so an object is a few draws however many parts it
// has; ambient occlusion is baked into the same colours when it is finished. Parts can be marked for
// the near view only or for the far view only: the far mesh, when there is one, is drawn instead from
// a distance.
#pragma once

#include <string>
#include <vector>

#include "content/kit/surfaces.h"
#include "engine/core/game_object.h"
#include "engine/render/ambient_occlusion.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"

namespace content::kit {

using engine::Mat4;
using engine::Vec2;
using engine::Vec3;

enum class Axis { X, Y, Z };

class MeshBuilder {
public:
    enum class Detail {
        Both,      // in the near mesh and the far one
        NearOnly,  // small parts nobody sees from afar
        FarOnly,   // a simpler stand-in for near-only parts
    };

    explicit MeshBuilder(std::string name = "mesh");
    // Parts go into sub-meshes by material, in the order the materials are first used; slots given
    // here come first, in their order, used or not, so that a component that dresses a mesh's
    // materials by index finds them where it looks.
    MeshBuilder(std::string name, std::vector<engine::MaterialPtr> fixedSlots);

    // The detail of the parts added from now on.
    void setDetail(Detail detail) { detail_ = detail; }
    Detail detail() const { return detail_; }

    // Any mesh as a part, placed by the transform. Texture coordinates are the part's own, scaled by
    // the paint; `projectUv` replaces them by the placed position seen along each face's main axis,
    // so that a textured box of any size shows its texture at the same scale.
    void add(const Paint& paint, const engine::Mesh& part, const Mat4& transform = Mat4(1.0f), bool projectUv = false);

    // A box given by two opposite corners.
    void box(const Paint& paint, Vec3 from, Vec3 to);
    // A box by centre and size, turned by Euler angles in degrees.
    void boxAt(const Paint& paint, Vec3 centre, Vec3 size, Vec3 euler = Vec3(0.0f));
    void bevelledBox(const Paint& paint, Vec3 centre, Vec3 size, float bevel, Vec3 euler = Vec3(0.0f));
    // A box given by two corners, its faces cut into cells no longer than maxEdge, so that a large
    // floor or ceiling takes its shade from what stands on it or hangs from it.
    void gridBox(const Paint& paint, Vec3 from, Vec3 to, float maxEdge);
    void roundedBox(const Paint& paint, Vec3 centre, Vec3 size, float radius, int segments = 2,
                    Vec3 euler = Vec3(0.0f));
    // A cylinder along an axis through its centre.
    void cylinder(const Paint& paint, Vec3 centre, float radius, float length, Axis axis, int segments = 12);
    // A profile of (radius, height) points turned about an axis; height 0 stands at base.
    void lathe(const Paint& paint, const std::vector<Vec2>& profile, Vec3 base, Axis axis, int segments = 12);
    // A flat quad with corners a, b, c, d in order round it, facing along the normal; its texture
    // coordinates are the placed positions' unless a rectangle of the texture is given (u0, v0 at a,
    // u1 at b, v1 at d).
    void quad(const Paint& paint, Vec3 a, Vec3 b, Vec3 c, Vec3 d, Vec3 normal);
    void quad(const Paint& paint, Vec3 a, Vec3 b, Vec3 c, Vec3 d, Vec3 normal, Vec2 uv0, Vec2 uv1);
    // A square beam of the given thickness from one point to another, open at its ends.
    void beam(const Paint& paint, Vec3 from, Vec3 to, float thickness);
    // A profile (x across, y up) swept along a path (see engine::shapes::extrudeProfile).
    void extrude(const Paint& paint, const std::vector<Vec2>& profile, const std::vector<Vec3>& path,
                 bool closed = true, bool capped = true);

    bool empty() const;
    size_t triangleCount() const;

    struct Built {
        engine::MeshPtr mesh;
        engine::MeshPtr far;  // nullptr: no far mesh
        std::vector<engine::MaterialPtr> materials;
    };
    // The merged meshes, with ambient occlusion baked when settings are given.
    Built finish(const engine::OcclusionSettings* occlusion = nullptr);

private:
    int slot(const engine::MaterialPtr& material);
    engine::Mesh& target();

    std::string name_;
    Detail detail_ = Detail::Both;
    engine::Mesh both_, near_, far_;
    std::vector<engine::MaterialPtr> materials_;
};

// Draws built meshes on an object: the far mesh from farDistance on, nothing from hideDistance on
// (0: always shown), both between the camera and the mesh's bounding sphere.
engine::MeshRenderer& attach(engine::GameObject& object, const MeshBuilder::Built& built, float farDistance = 0.0f,
                             float hideDistance = 0.0f);

}  // namespace content::kit
