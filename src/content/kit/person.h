// A low-poly person built from parts: head with hair, neck, torso, upper and lower arms with hands,
// thighs, shins and shoes. Height, build and the colours of skin, hair and clothes vary; the pose is
// standing, a step of the walking cycle, or seated. The person faces +z, the middle between the feet
// (seated: under the front of the seat) at the origin, the floor at y 0.
#pragma once

#include "content/kit/mesh_kit.h"
#include "engine/core/random.h"

namespace content::kit {

struct PersonLook {
    float height = 1.72f;  // to the top of the head
    float build = 1.0f;    // breadth of shoulders and hips, about 0.85 to 1.2
    engine::Color skin{0.86f, 0.67f, 0.55f, 1};
    engine::Color hair{0.25f, 0.17f, 0.10f, 1};
    engine::Color top{0.25f, 0.35f, 0.55f, 1};     // coat, jacket or shirt
    engine::Color bottom{0.18f, 0.19f, 0.22f, 1};  // trousers or skirt
    engine::Color shoes{0.08f, 0.08f, 0.09f, 1};
    bool longCoat = false;  // the top reaches down over the thighs
};

enum class PoseKind { Standing, Walking, Seated };

struct Pose {
    PoseKind kind = PoseKind::Standing;
    // Where in the walking cycle, 0 to 1: at 0 the left foot is ahead, at 0.5 the right one.
    float phase = 0.0f;
};

// The height of the seat a seated person sits on.
inline constexpr float kSeatHeight = 0.45f;

// A look drawn from the palettes of skin, hair and clothes, with a varied height and build.
PersonLook randomLook(engine::Random& random);

// The joints a pose puts a person's limbs at, in the person's frame (x to the person's left).
struct Skeleton {
    Vec3 hip[2], knee[2], ankle[2];  // [0] left, [1] right
    Vec3 shoulder[2], elbow[2], wrist[2];
    Vec3 neck, headTop;
};
Skeleton skeletonOf(const PersonLook& look, const Pose& pose);

// The ground one walking cycle covers (two steps): a figure that moves on by this much per cycle
// keeps the foot it stands on where it is.
float strideOf(const PersonLook& look);

// Adds the person's parts to a mesh, placed by the transform. Into a mesh that draws both near and
// far, the far mesh gets a plainer person (a box for each limb, the torso and the head).
void addPerson(MeshBuilder& mb, engine::Engine& engine, const PersonLook& look, const Pose& pose,
               const Mat4& place = Mat4(1.0f));

}  // namespace content::kit
