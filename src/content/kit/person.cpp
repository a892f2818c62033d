// People from boxes and rounded boxes, posed by the angles of their hips, knees, shoulders and elbows.
#include "content/kit/person.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "engine/render/modelling.h"

namespace content::kit {

using engine::Color;

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
// Proportions as parts of the height.
constexpr float kShin = 0.245f, kThigh = 0.245f, kUpperArm = 0.17f, kForearm = 0.16f;
constexpr float kShoulderY = 0.815f, kNeckY = 0.865f;
constexpr float kAnkle = 0.08f;      // above the sole
constexpr float kStepSwing = 24.0f;  // degrees each way of a thigh in the walking cycle

// clang-format off
constexpr std::array<Color, 5> kSkins = {{{0.93f, 0.76f, 0.64f, 1}, {0.86f, 0.67f, 0.55f, 1}, {0.72f, 0.52f, 0.38f, 1},
                                          {0.55f, 0.38f, 0.26f, 1}, {0.38f, 0.26f, 0.18f, 1}}};
constexpr std::array<Color, 6> kHairs = {{{0.08f, 0.07f, 0.06f, 1}, {0.25f, 0.17f, 0.10f, 1}, {0.45f, 0.30f, 0.16f, 1},
                                          {0.78f, 0.64f, 0.40f, 1}, {0.62f, 0.62f, 0.62f, 1}, {0.52f, 0.22f, 0.10f, 1}}};
constexpr std::array<Color, 10> kTops = {{{0.20f, 0.28f, 0.48f, 1}, {0.55f, 0.12f, 0.14f, 1}, {0.22f, 0.40f, 0.28f, 1},
                                          {0.75f, 0.72f, 0.66f, 1}, {0.15f, 0.15f, 0.17f, 1}, {0.62f, 0.45f, 0.22f, 1},
                                          {0.42f, 0.22f, 0.45f, 1}, {0.85f, 0.55f, 0.15f, 1}, {0.35f, 0.55f, 0.70f, 1},
                                          {0.50f, 0.50f, 0.52f, 1}}};
constexpr std::array<Color, 5> kBottoms = {{{0.14f, 0.16f, 0.22f, 1}, {0.22f, 0.22f, 0.24f, 1}, {0.30f, 0.40f, 0.55f, 1},
                                            {0.40f, 0.33f, 0.25f, 1}, {0.08f, 0.08f, 0.09f, 1}}};
constexpr std::array<Color, 3> kShoes = {{{0.06f, 0.06f, 0.07f, 1}, {0.30f, 0.18f, 0.10f, 1}, {0.80f, 0.80f, 0.82f, 1}}};
// clang-format on

template <class Array>
const Color& pick(engine::Random& random, const Array& a) {
    return a[static_cast<size_t>(random.range(0, static_cast<int>(a.size()) - 1))];
}

// A direction down a limb turned forward by pitch and outward by spread (degrees).
Vec3 down(float pitch, float spread, float side) {
    const float p = glm::radians(pitch), s = glm::radians(spread);
    return glm::normalize(Vec3(side * std::sin(s), -std::cos(p) * std::cos(s), std::sin(p) * std::cos(s)));
}

struct Angles {
    float thigh[2], knee[2], upperArm[2], elbow[2];
};

Angles anglesOf(const Pose& pose) {
    Angles a{};
    switch (pose.kind) {
        case PoseKind::Standing:
            for (int s = 0; s < 2; ++s) a.thigh[s] = 0, a.knee[s] = 2, a.upperArm[s] = 3, a.elbow[s] = 10;
            break;
        case PoseKind::Walking:
            for (int s = 0; s < 2; ++s) {
                // The left thigh leads at phase 0, the right one half a cycle later.
                const float phi = 2.0f * kPi * pose.phase + 0.5f * kPi + (s ? kPi : 0.0f);
                a.thigh[s] = kStepSwing * std::sin(phi);
                // The knee bends most as the leg swings through under the body.
                const float swing = std::max(0.0f, std::cos(phi));
                a.knee[s] = 5.0f + 45.0f * swing * swing;
                a.upperArm[s] = -0.7f * a.thigh[s];
                a.elbow[s] = 15.0f;
            }
            break;
        case PoseKind::Seated:
            for (int s = 0; s < 2; ++s) a.thigh[s] = 90, a.knee[s] = 90, a.upperArm[s] = 12, a.elbow[s] = 65;
            break;
    }
    return a;
}

}  // namespace

PersonLook randomLook(engine::Random& random) {
    PersonLook look;
    look.height = random.range(1.55f, 1.92f);
    look.build = random.range(0.86f, 1.18f);
    look.skin = pick(random, kSkins);
    look.hair = pick(random, kHairs);
    look.top = pick(random, kTops);
    look.bottom = pick(random, kBottoms);
    look.shoes = pick(random, kShoes);
    look.longCoat = random.range(0, 3) == 0;
    return look;
}

Skeleton skeletonOf(const PersonLook& look, const Pose& pose) {
    const float h = look.height;
    const Angles a = anglesOf(pose);
    const float hipHalf = 0.055f * h * look.build, shoulderHalf = 0.118f * h * look.build;
    Skeleton k{};
    // The legs hang from the hips; the lowest ankle rests on the sole's height.
    Vec3 thighDir[2], shinDir[2];
    float hipY = 0.0f;
    for (int s = 0; s < 2; ++s) {
        thighDir[s] = down(a.thigh[s], 0.0f, 0.0f);
        shinDir[s] = down(a.thigh[s] - a.knee[s], 0.0f, 0.0f);
        hipY = std::max(hipY, kAnkle - (thighDir[s].y * kThigh + shinDir[s].y * kShin) * h);
    }
    // Seated, the thighs run forward to the seat's front edge over the origin.
    const float hipZ = pose.kind == PoseKind::Seated ? -kThigh * h : 0.0f;
    for (int s = 0; s < 2; ++s) {
        const float side = s ? -1.0f : 1.0f;
        k.hip[s] = {side * hipHalf, hipY, hipZ};
        k.knee[s] = k.hip[s] + thighDir[s] * (kThigh * h);
        k.ankle[s] = k.knee[s] + shinDir[s] * (kShin * h);
    }
    // The body above the hips keeps its standing proportions.
    const float rise = hipY - (kAnkle + (kThigh + kShin) * h);
    k.neck = {0, kNeckY * h + rise, hipZ};
    k.headTop = {0, h + rise, hipZ};
    for (int s = 0; s < 2; ++s) {
        const float side = s ? -1.0f : 1.0f;
        k.shoulder[s] = {side * shoulderHalf, kShoulderY * h + rise, hipZ};
        k.elbow[s] = k.shoulder[s] + down(a.upperArm[s], 7.0f, side) * (kUpperArm * h);
        k.wrist[s] = k.elbow[s] + down(a.upperArm[s] + a.elbow[s], 3.0f, side) * (kForearm * h);
    }
    return k;
}

float strideOf(const PersonLook& look) {
    // At phase 0 the left foot leads by the step; half a cycle later the right one does.
    const Skeleton k = skeletonOf(look, {PoseKind::Walking, 0.0f});
    return 2.0f * (k.ankle[0].z - k.ankle[1].z);
}

void addPerson(MeshBuilder& mb, engine::Engine& engine, const PersonLook& look, const Pose& pose, const Mat4& place) {
    const MeshBuilder::Detail detail = mb.detail();
    const bool standIn = detail == MeshBuilder::Detail::Both;
    const Skeleton k = skeletonOf(look, pose);
    const float h = look.height, b = look.build;
    const Paint skin = paint(engine, Surface::Skin, look.skin);
    const Paint hair = paint(engine, Surface::Skin, look.hair);
    const Paint top = paint(engine, Surface::Fabric, look.top);
    const Paint bottom = paint(engine, Surface::Fabric, look.bottom);
    // Shoes on the skin's surface: both matte and untextured, so that a person is two draws near.
    const Paint shoes = paint(engine, Surface::Skin, look.shoes);
    if (standIn) mb.setDetail(MeshBuilder::Detail::NearOnly);
    // A limb: a box from one joint to the next.
    auto limb = [&](const Paint& p, Vec3 from, Vec3 to, float width, float depth) {
        const Vec3 d = to - from;
        const float length = glm::length(d);
        if (length < 1e-4f) return;
        const engine::Quat turn(Vec3(0, 1, 0), d / length);
        const Mat4 t = place * glm::translate(Mat4(1.0f), (from + to) * 0.5f) * glm::mat4_cast(turn);
        mb.add(p, *engine::shapes::box({width, length + width * 0.4f, depth}), t, true);
    };
    for (int s = 0; s < 2; ++s) {
        limb(bottom, k.hip[s], k.knee[s], 0.085f * h * b, 0.09f * h);
        limb(bottom, k.knee[s], k.ankle[s], 0.065f * h * b, 0.07f * h);
        // The shoe reaches forward from the ankle.
        const Vec3 shoe = k.ankle[s] + Vec3(0, -kAnkle * 0.5f, 0.045f);
        mb.add(shoes, *engine::shapes::bevelledBox({0.058f * h, kAnkle, 0.155f * h}, 0.015f),
               place * glm::translate(Mat4(1.0f), shoe), true);
        limb(top, k.shoulder[s], k.elbow[s], 0.055f * h, 0.06f * h);
        limb(top, k.elbow[s], k.wrist[s], 0.045f * h, 0.05f * h);
        const Vec3 hand = k.wrist[s] + (k.wrist[s] - k.elbow[s]) * 0.22f;
        limb(skin, k.wrist[s], hand, 0.03f * h, 0.05f * h);
    }
    // The torso from the hips to the shoulders; a long coat hangs on over the thighs.
    const float hipY = k.hip[0].y, shoulderY = k.shoulder[0].y;
    const float torsoBottom = hipY - 0.03f * h;
    const Vec3 torsoSize(0.245f * h * b, shoulderY + 0.035f * h - torsoBottom, 0.135f * h);
    const Vec3 torsoAt(0, (torsoBottom + shoulderY + 0.035f * h) * 0.5f, k.hip[0].z);
    mb.add(top, *engine::shapes::roundedBox(torsoSize, 0.04f * h, 1), place * glm::translate(Mat4(1.0f), torsoAt),
           true);
    mb.add(bottom, *engine::shapes::box({torsoSize.x * 0.96f, 0.07f * h, torsoSize.z * 0.96f}),
           place * glm::translate(Mat4(1.0f), Vec3(0, hipY, k.hip[0].z)), true);
    if (look.longCoat && pose.kind != PoseKind::Seated) {
        const float hem = k.knee[0].y + 0.03f * h;
        mb.add(top, *engine::shapes::box({torsoSize.x * 1.04f, hipY - hem, torsoSize.z * 1.1f}),
               place * glm::translate(Mat4(1.0f), Vec3(0, (hipY + hem) * 0.5f, k.hip[0].z)), true);
    }
    // Neck, head and hair.
    const float headH = k.headTop.y - k.neck.y;
    mb.add(skin, *engine::shapes::box({0.05f * h, 0.04f * h, 0.05f * h}),
           place * glm::translate(Mat4(1.0f), Vec3(0, k.neck.y - 0.005f * h, k.neck.z)), true);
    const Vec3 headSize(0.09f * h, headH * 0.92f, 0.11f * h);
    const Vec3 headAt(0, k.neck.y + headH * 0.46f, k.neck.z + 0.005f * h);
    mb.add(skin, *engine::shapes::roundedBox(headSize, 0.03f * h, 1), place * glm::translate(Mat4(1.0f), headAt), true);
    mb.add(hair, *engine::shapes::roundedBox({headSize.x * 1.08f, headH * 0.42f, headSize.z * 1.06f}, 0.028f * h, 1),
           place * glm::translate(Mat4(1.0f), headAt + Vec3(0, headH * 0.3f, -0.012f * h)), true);
    if (!standIn) return;

    // From afar: a box for each leg and arm, the torso, the head and its hair, all on the untextured
    // skin (no weave shows at that distance), so that a person is one draw.
    mb.setDetail(MeshBuilder::Detail::FarOnly);
    const Paint farTop = skin.tinted(look.top), farBottom = skin.tinted(look.bottom);
    for (int s = 0; s < 2; ++s) {
        // The leg reaches down to the sole (a limb's box runs on past its joints by a fifth of its width).
        const float legWidth = 0.08f * h * b;
        limb(farBottom, k.hip[s], k.ankle[s] - Vec3(0, kAnkle - 0.2f * legWidth, 0), legWidth, 0.09f * h);
        limb(farTop, k.shoulder[s], k.wrist[s], 0.05f * h, 0.055f * h);
    }
    mb.add(farTop, *engine::shapes::box(torsoSize), place * glm::translate(Mat4(1.0f), torsoAt), true);
    mb.add(skin, *engine::shapes::box(headSize), place * glm::translate(Mat4(1.0f), headAt), true);
    mb.add(hair, *engine::shapes::box({headSize.x * 1.06f, headH * 0.4f, headSize.z * 1.04f}),
           place * glm::translate(Mat4(1.0f), headAt + Vec3(0, headH * 0.32f, -0.01f * h)), true);
    mb.setDetail(detail);
}

}  // namespace content::kit
