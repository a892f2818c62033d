// Bogies, couplers, under-floor boxes and roof equipment.
#include "content/trains/car_running_gear.h"

#include <algorithm>
#include <cmath>

namespace content::trains::car {

using engine::Vec3;
using kit::Axis;
using kit::MeshBuilder;

namespace {

constexpr float kWheelZ = 0.78f;  // the wheels' middle planes from the car's middle
constexpr float kFrameZ = 1.0f;   // the bogie's side frames, outside the wheels
constexpr float kAxleY = kRail + kWheelRadius;

// The roof's height at a distance from the middle, read off the body's section.
float roofAt(const TrainLook& look, float z) {
    const std::vector<Vec2> side = sideProfile(look);
    const float w = std::abs(z);
    for (size_t i = side.size(); i-- > 1;) {
        const Vec2 a = side[i], b = side[i - 1];  // from the middle outward
        if (w >= a.x && w <= b.x && b.x > a.x) return a.y + (b.y - a.y) * (w - a.x) / (b.x - a.x);
    }
    return kRoofLine;
}

// A wheel turned with its flange on the inner side (the side towards the car's middle).
void wheel(MeshBuilder& mb, const Paints& p, Vec3 at, float side) {
    // (radius, offset along the axle): the inner face with its flange, the tread, the outer face.
    std::vector<Vec2> profile = {{0.1f, -0.07f},
                                 {kWheelRadius + 0.04f, -0.07f},
                                 {kWheelRadius, -0.03f},
                                 {kWheelRadius - 0.015f, 0.06f},
                                 {0.0f, 0.075f}};
    // Along +z the profile's offsets run outward on the left (+z) wheel; the right one is its mirror.
    if (side < 0) {
        std::reverse(profile.begin(), profile.end());
        for (auto& v : profile) v.y = -v.y;
    }
    mb.lathe(p.wheel, profile, at, Axis::Z, 10);
}

void bogie(MeshBuilder& mb, const Paints& p, float x) {
    const float y = kAxleY + 0.05f;
    for (float s : {-1.0f, 1.0f}) {
        // The side frame with its axle boxes, springs over them, and the brake units.
        mb.bevelledBox(p.under, {x, y, s * kFrameZ}, {kAxleSpacing + 0.75f, 0.26f, 0.14f}, 0.04f);
        for (float ax : {x - kAxleSpacing * 0.5f, x + kAxleSpacing * 0.5f}) {
            mb.box(p.dark, {ax - 0.13f, kAxleY - 0.12f, s * kFrameZ - 0.09f},
                   {ax + 0.13f, kAxleY + 0.12f, s * kFrameZ + 0.09f});
            mb.setDetail(MeshBuilder::Detail::NearOnly);
            mb.cylinder(p.metal, {ax, y + 0.23f, s * kFrameZ}, 0.075f, 0.2f, Axis::Y, 8);
            mb.box(p.dark, {ax - (ax < x ? -0.5f : 0.5f) - 0.08f, kAxleY - 0.1f, s * (kWheelZ + 0.02f) - 0.05f},
                   {ax - (ax < x ? -0.5f : 0.5f) + 0.08f, kAxleY + 0.1f, s * (kWheelZ + 0.02f) + 0.05f});
            mb.setDetail(MeshBuilder::Detail::Both);
        }
    }
    // The bolster across, carrying the body.
    mb.box(p.under, {x - 0.25f, y + 0.02f, -kFrameZ}, {x + 0.25f, y + 0.24f, kFrameZ});
    for (float ax : {x - kAxleSpacing * 0.5f, x + kAxleSpacing * 0.5f}) {
        mb.setDetail(MeshBuilder::Detail::NearOnly);
        for (float s : {-1.0f, 1.0f}) wheel(mb, p, {ax, kAxleY, s * kWheelZ}, s);
        mb.cylinder(p.metal, {ax, kAxleY, 0}, 0.07f, 2 * kWheelZ, Axis::Z, 6);
        mb.setDetail(MeshBuilder::Detail::FarOnly);
        for (float s : {-1.0f, 1.0f}) mb.cylinder(p.wheel, {ax, kAxleY, s * kWheelZ}, kWheelRadius, 0.12f, Axis::Z, 8);
        mb.setDetail(MeshBuilder::Detail::Both);
    }
}

void coupler(MeshBuilder& mb, const Paints& p, float from, float to) {
    const float s = to > from ? 1.0f : -1.0f;
    mb.box(p.under, {std::min(from, to - s * 0.2f), -1.4f, -0.09f}, {std::max(from, to - s * 0.2f), -1.26f, 0.09f});
    mb.bevelledBox(p.dark, {to - s * 0.1f, -1.33f, 0}, {0.2f, 0.26f, 0.34f}, 0.04f);
}

}  // namespace

std::vector<float> axlesOf(const TrainLook& look) {
    const float half = look.length * 0.5f;
    std::vector<float> xs;
    for (float b : {-half + kBogieFromEnd, half - kBogieFromEnd})
        for (float a : {b - kAxleSpacing * 0.5f, b + kAxleSpacing * 0.5f}) xs.push_back(a);
    return xs;
}

kit::MeshBuilder::Built bogieOf(const Paints& p) {
    MeshBuilder mb("bogie");
    bogie(mb, p, 0.0f);
    engine::OcclusionSettings ao;
    ao.radius = 0.3f;
    ao.groundY = kRail;
    kit::MeshBuilder::Built built = mb.finish(&ao);
    // About the pivot on the rail top.
    for (const engine::MeshPtr& m : {built.mesh, built.far})
        for (Vec3& v : m->positions) v.y -= kRail;
    return built;
}

void addRunningGear(MeshBuilder& mb, const TrainLook& look, const Paints& p) {
    const float half = look.length * 0.5f;
    coupler(mb, p, -half + 0.3f, -half - 0.3f);
    coupler(mb, p, half, half + noseLength(look) + 0.3f);
    // The boxes under the floor between the bogies: batteries, the compressor, the resistors.
    const float from = -half + kBogieFromEnd + 1.7f, to = half - kBogieFromEnd - 1.7f;
    const float lengths[] = {1.6f, 1.1f, 2.2f, 0.9f, 1.4f};
    for (float s : {-1.0f, 1.0f}) {
        float x = from + (s > 0 ? 0.3f : 0.0f);
        for (size_t i = 0; x < to; ++i) {
            const float l = std::min(lengths[i % std::size(lengths)], to - x);
            const float depth = 0.28f + 0.08f * static_cast<float>(i % 3);
            mb.box(i % 2 ? p.under : p.dark, {x, kShellBottom - 0.3f - depth, s * 0.3f},
                   {x + l, kShellBottom - 0.3f, s * (kHalfWidth - 0.32f)});
            x += l + 0.35f;
        }
    }
}

void addRoofEquipment(MeshBuilder& mb, const TrainLook& look, const Paints& p) {
    const float half = look.length * 0.5f;
    // Rain strips along the shoulders.
    for (float s : {-1.0f, 1.0f}) {
        const float z = s * (kHalfWidth - 0.1f);
        const float y = roofAt(look, z);
        mb.box(p.roof.tinted(look.roof * 0.8f), {-half, y - 0.01f, z - 0.02f}, {half, y + 0.035f, z + 0.02f});
    }
    const engine::Color unit = look.roof * 1.08f;
    if (look.roofUnits) {
        for (float x : {-half * 0.5f, half * 0.42f}) {
            const float y = roofAt(look, 0.8f);
            mb.roundedBox(p.roof.tinted(unit), {x, y + 0.14f, 0}, {2.4f, 0.36f, 1.6f}, 0.07f, 1);
            mb.setDetail(MeshBuilder::Detail::NearOnly);
            for (float fx : {x - 0.55f, x + 0.55f}) {
                mb.cylinder(p.dark, {fx, y + 0.325f, 0}, 0.32f, 0.02f, Axis::Y, 12);
                for (float gz : {-0.18f, 0.0f, 0.18f})
                    mb.box(p.under, {fx - 0.3f, y + 0.335f, gz - 0.01f}, {fx + 0.3f, y + 0.345f, gz + 0.01f});
            }
            for (float s : {-1.0f, 1.0f})
                mb.box(p.dark, {x - 0.9f, y + 0.05f, s * 0.8f - 0.005f}, {x + 0.9f, y + 0.23f, s * 0.8f + 0.005f});
            mb.setDetail(MeshBuilder::Detail::Both);
        }
    }
    for (int v = 0; v < look.roofVents; ++v) {
        const float x =
            -half + 2.0f + (look.length - 4.5f) * (static_cast<float>(v) + 0.5f) / static_cast<float>(look.roofVents);
        const float y = roofAt(look, 0.35f);
        mb.setDetail(MeshBuilder::Detail::NearOnly);
        mb.bevelledBox(p.roof.tinted(unit), {x, y + 0.05f, 0}, {0.55f, 0.14f, 0.7f}, 0.04f);
        mb.box(p.dark, {x - 0.2f, y + 0.05f, -0.352f}, {x + 0.2f, y + 0.09f, 0.352f});
        mb.setDetail(MeshBuilder::Detail::FarOnly);
        mb.box(p.roof.tinted(unit), {x - 0.275f, y - 0.02f, -0.35f}, {x + 0.275f, y + 0.12f, 0.35f});
        mb.setDetail(MeshBuilder::Detail::Both);
    }
    // The cab's horn and aerial.
    mb.setDetail(MeshBuilder::Detail::NearOnly);
    mb.cylinder(p.metal, {half - 1.2f, kRoofTop + 0.08f, 0.25f}, 0.04f, 0.16f, Axis::Y, 6);
    mb.cylinder(p.dark, {half - 1.0f, kRoofTop + 0.2f, -0.3f}, 0.012f, 0.4f, Axis::Y, 5);
    mb.setDetail(MeshBuilder::Detail::Both);
}

}  // namespace content::trains::car
