// The depot hall: a roundhouse whose tracks point at the turntable, one train on each, the depot
// camera, light and reflection probe, and the train's start position on the line.
#include <cmath>
#include <string>

#include "content/general/depot/depot_hall_shell.h"
#include "content/general/depot/depot_layout.h"
#include "content/general/depot/depot_tracks.h"
#include "content/kit/scene_kit.h"
#include "content/kit/wiring.h"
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
    buildHallShell(depo);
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
