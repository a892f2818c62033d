// The depot hall: a roundhouse whose tracks point at the turntable, one train on each, the depot
// camera, light and reflection probe, and the train's start position on the line.
#include <cmath>
#include <string>

#include "content/general/depot/depot_layout.h"
#include "content/kit/scene_kit.h"
#include "content/kit/wiring.h"
#include "content/trains/mesh_builder.h"
#include "content/trains/train_model.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/reflection_probe.h"
#include "engine/ui/drag_look.h"
#include "game/depot/refl_update.h"
#include "game/depot/settings_reset_helper.h"
#include "game/depot/trains_rotator.h"
#include "game/frontend/follow_active.h"
#include "game/shared/scene_object_names.h"
#include "game/shared/train_id.h"
#include "game/shared/train_table.h"

namespace content::general::depot {

using engine::GameObject;
using engine::Quat;
using engine::Vec3;

namespace {

constexpr float kNoseDistance = 7.5f;  // from the carousel's viewpoint to the train's front
constexpr float kHallRadius = 64.0f;
constexpr float kHallHeight = 14.0f;

// Where the train of a carousel entry stands, in world coordinates: on a track that points at the
// turntable, its front in the middle of the entry's view.
struct TrackPose {
    Vec3 outward;  // along the track, away from the turntable
    Vec3 root;     // the train root
    Quat rotation;
};

TrackPose poseOf(int carouselIndex) {
    const Vec3 eye = game::trains_rotator::viewpointOf(carouselIndex);
    const Quat look = game::trains_rotator::viewRotationOf(carouselIndex);
    const Vec3 nose = eye + engine::forwardOf(look) * kNoseDistance;
    Vec3 outward = nose - kHallCentre;
    outward.y = 0.0f;
    outward = glm::normalize(outward);
    const float carLength = game::kTrains[static_cast<size_t>(carouselIndex)].look.length;
    TrackPose p;
    p.outward = outward;
    p.root = nose + outward * (carLength * 0.5f);
    p.root.y = kRailTopY + trains::kRootAboveRail;
    // The train's front (+x of the root) faces the turntable.
    p.rotation = engine::eulerDegrees(0, glm::degrees(std::atan2(outward.z, -outward.x)), 0);
    return p;
}

void hallShell(GameObject& depo) {
    using content::kit::material;
    namespace tex = content::kit::textures;
    auto floor = material("depot_floor", {0.62f, 0.62f, 0.60f, 1},
                          tex::noisy("depot_concrete", {0.55f, 0.55f, 0.53f, 1}, 0.05f, 3));
    auto wall = material("depot_wall", {0.72f, 0.50f, 0.40f, 1},
                         tex::tiles("depot_brick", {0.66f, 0.40f, 0.30f, 1}, {0.8f, 0.78f, 0.74f, 1}, 6));
    auto roof = material("depot_roof", {0.30f, 0.32f, 0.35f, 1});
    auto steel = material("depot_steel", {0.35f, 0.38f, 0.42f, 1});
    auto rail = material("depot_rail", {0.55f, 0.56f, 0.58f, 1});
    rail->smoothness = 0.8f;
    auto sleeper = material("depot_sleeper", {0.30f, 0.24f, 0.18f, 1});
    auto safety = material("depot_safety", {0.95f, 0.78f, 0.10f, 1});
    auto lamp = material("depot_lamp", {1, 1, 0.95f, 1});
    lamp->emission = {0.95f, 0.93f, 0.85f, 1};
    auto pit = material("depot_pit", {0.18f, 0.18f, 0.19f, 1});
    auto window = material("depot_window", {0.55f, 0.70f, 0.85f, 1});
    window->emission = {0.25f, 0.32f, 0.4f, 1};

    trains::MeshBuilder mb;
    // All coordinates below are local to "depo", whose origin is the turntable centre.
    const float y0 = kFloorY;
    mb.box(floor, {-kHallRadius, y0 - 0.3f, -kHallRadius}, {kHallRadius, y0, kHallRadius});
    // The turntable: a sunken disc with its bridge.
    mb.cylinder(pit, {0, y0 + 0.01f, 0}, 7.0f, 0.02f, 1, 40);
    mb.box(steel, {-7.0f, y0, -0.9f}, {7.0f, y0 + 0.12f, 0.9f});
    // Walls: a sixteen-sided ring with high windows, and the roof over it.
    const int sides = 16;
    for (int s = 0; s < sides; ++s) {
        const float a = 6.2831853f * (static_cast<float>(s) + 0.5f) / static_cast<float>(sides);
        const float width = 2.0f * kHallRadius * std::tan(3.14159265f / static_cast<float>(sides)) + 0.2f;
        const Vec3 at(std::cos(a) * kHallRadius, y0 + kHallHeight * 0.5f, std::sin(a) * kHallRadius);
        const float yaw = -glm::degrees(a) + 90.0f;
        mb.boxAt(wall, at, {width, kHallHeight, 0.6f}, {0, yaw, 0});
        mb.boxAt(window, at - Vec3(std::cos(a), 0, std::sin(a)) * 0.32f + Vec3(0, 3.0f, 0), {width * 0.6f, 3.0f, 0.05f},
                 {0, yaw, 0});
    }
    mb.box(roof, {-kHallRadius, y0 + kHallHeight, -kHallRadius}, {kHallRadius, y0 + kHallHeight + 0.5f, kHallRadius});
    // Roof trusses with lamps, in rings round the turntable.
    for (float r : {10.0f, 24.0f, 40.0f, 56.0f}) {
        const int lamps = static_cast<int>(r / 2.5f);
        for (int l = 0; l < lamps; ++l) {
            const float a = 6.2831853f * static_cast<float>(l) / static_cast<float>(lamps);
            const Vec3 at(std::cos(a) * r, y0 + kHallHeight - 0.4f, std::sin(a) * r);
            mb.boxAt(lamp, at, {1.4f, 0.12f, 0.35f}, {0, -glm::degrees(a), 0});
        }
    }
    // Columns between the tracks.
    for (int c = 0; c < 12; ++c) {
        const float a = 6.2831853f * (static_cast<float>(c) + 0.25f) / 12.0f;
        for (float r : {30.0f, 48.0f})
            mb.cylinder(steel, {std::cos(a) * r, y0 + kHallHeight * 0.5f, std::sin(a) * r}, 0.35f, kHallHeight, 1, 10);
    }
    // A track for each train: rails, sleepers, an inspection pit and safety lines.
    for (int i = 0; i < game::kTrainCount; ++i) {
        const TrackPose p = poseOf(i);
        const Vec3 side(-p.outward.z, 0, p.outward.x);
        const Vec3 start = p.root - kHallCentre - p.outward * 14.0f;
        const float length = kHallRadius - 6.0f - glm::length(Vec3(start.x, 0, start.z));
        const float yaw = glm::degrees(std::atan2(p.outward.z, -p.outward.x));
        const Vec3 mid = start + p.outward * (length * 0.5f);
        for (float g : {-0.76f, 0.76f})
            mb.boxAt(rail, {mid.x + side.x * g, kRailTopY - 0.07f, mid.z + side.z * g}, {length, 0.14f, 0.08f},
                     {0, yaw, 0});
        for (float g : {-2.2f, 2.2f})
            mb.boxAt(safety, {mid.x + side.x * g, y0 + 0.005f, mid.z + side.z * g}, {length, 0.01f, 0.12f},
                     {0, yaw, 0});
        mb.boxAt(pit, {mid.x, y0 + 0.004f, mid.z}, {length, 0.01f, 1.1f}, {0, yaw, 0});
        for (float d = 0.5f; d < length; d += 1.2f) {
            const Vec3 at = start + p.outward * d;
            mb.boxAt(sleeper, {at.x, kRailTopY - 0.17f, at.z}, {0.26f, 0.08f, 2.5f}, {0, yaw, 0});
        }
        // A buffer stop at the track's far end.
        const Vec3 end = start + p.outward * (length + 0.3f);
        mb.boxAt(safety, {end.x, kRailTopY + 0.5f, end.z}, {0.4f, 1.0f, 2.6f}, {0, yaw, 0});
    }
    // The renderer sits on "depo" itself, so turning the model turns the hall with its trains.
    mb.attachTo(depo);
}

}  // namespace

void buildHall(engine::Scene& scene, DepotObjects& out) {
    const kit::Wiring w(scene, "depot");
    GameObject& depo = scene.createObject(game::scene_names::kDepot);
    depo.setLocalPosition(kHallCentre);
    out.depo = &depo;

    // The cars in the model's order, two per train, head car first: the depot takes a train's
    // cars from the child index its placement names.
    for (std::string_view id : game::kDepotOrder) {
        const int carousel = *game::carouselIndexOf(id);
        const TrackPose p = poseOf(carousel);
        const trains::BuiltTrain t = trains::buildTrain(depo, id, p.root - kHallCentre, p.rotation);
        const game::TrainInfo& info = game::kTrains[static_cast<size_t>(carousel)];
        if (depo.child(static_cast<size_t>(info.placement.k)) != t.head)
            w.fail("the head car of " + std::string(id) + " is not child " + std::to_string(info.placement.k) +
                   " (relative to " + depo.path() + ")");
        out.cabCameras[static_cast<size_t>(carousel)] = t.cabCamera;
        out.salonCameras[static_cast<size_t>(carousel)] = t.salonCamera;
    }
    hallShell(depo);
    auto& look = depo.addComponent<engine::DragLook>();
    look.sensitivity = 0.08f;
    look.minPitch = 0.0f;
    look.maxPitch = 0.0f;
    look.minYaw = -25.0f;
    look.maxYaw = 25.0f;
    look.setEnabled(false);

    // The depot camera starts at the first entry's viewpoint.
    const Vec3 eye = game::trains_rotator::viewpointOf(0);
    // Shown exactly while the depot is, so it stops drawing once the train is on the line.
    GameObject& view = scene.createObject("depot_view");
    view.addComponent<game::FollowActive>().target = &depo;
    GameObject& camera = view.createChild("depot_camera");
    camera.setPosition(eye);
    camera.setRotation(game::trains_rotator::viewRotationOf(0));
    auto& cam = camera.addComponent<engine::Camera>();
    cam.depth = 0.0f;
    cam.fieldOfView = 60.0f;
    cam.background = {0.05f, 0.06f, 0.08f, 1};
    out.mainCamera = &camera;

    GameObject& light = scene.createObject("depot_light");
    light.setEulerAngles({55.0f, -30.0f, 0.0f});
    auto& sun = light.addComponent<engine::Light>();
    sun.type = engine::Light::Type::Directional;
    sun.color = {1.0f, 0.96f, 0.9f, 1};
    sun.intensity = 0.9f;
    out.directLight = &sun;
    scene.environment().ambientColor = {0.42f, 0.43f, 0.47f, 1};
    scene.environment().ambientIntensity = 1.0f;

    // A real-time reflection of the hall for the trains' paint, refreshed now and then.
    GameObject& probe = scene.createObject("depot_reflection");
    probe.setPosition(kHallCentre + Vec3(0, 1.0f, 0));
    auto& rp = probe.addComponent<engine::ReflectionProbe>();
    rp.size = {120.0f, 20.0f, 120.0f};
    probe.addComponent<game::refl_update>().mainComponent = &rp;

    // A development aid: set its flag in a debugger or a test to start from a clean settings store.
    scene.createObject("settings_reset").addComponent<game::SettingsResetHelper>();

    // The train on the line: its root, the places of its two cars, and its front marker.
    GameObject& head = scene.createObject(game::scene_names::kTrainRoot);
    head.setPosition(kStartRootPosition);
    head.createChild(game::scene_names::kHeadCarAnchor);
    head.createChild(game::scene_names::kCarAnchor);
    GameObject& front = head.createChild(game::scene_names::kFrontRadar);
    front.setLocalPosition({7.773f, 0.0f, 0.0f});

    // The light that runs ahead of the train out of the depot.
    GameObject& effect = scene.createObject(game::scene_names::kDepotLightEffect);
    effect.setPosition(kLightEffectPosition);
    auto& glow = effect.addComponent<engine::Light>();
    glow.type = engine::Light::Type::Point;
    glow.color = {1.0f, 0.85f, 0.55f, 1};
    glow.intensity = 1.6f;
    glow.range = 9.0f;
    auto lampMat = kit::material("angar_light_lamp", {1, 0.9f, 0.6f, 1});
    lampMat->emission = {1, 0.85f, 0.5f, 1};
    kit::shape(effect, "lamp", engine::shapes::sphere(0.18f, 10), lampMat);
}

}  // namespace content::general::depot
