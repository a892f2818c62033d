// The procedural cars of the train table's trains.
//
// Each car is modelled in its own "model frame": +x towards the cab end, +y up, the right side at -z,
// the origin in the middle of the body, 2 units above the rail top. The car object itself carries
// the rotation and position that the depot gives it on the start position; a child transform undoes
// them, so every car shows upright and facing the train's way whatever the start position asks of it.
#include "content/trains/train_model.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "content/kit/scene_kit.h"
#include "content/trains/cab_desk.h"
#include "content/trains/cab_interior.h"
#include "content/trains/cab_layout.h"
#include "content/trains/car_body.h"
#include "content/trains/car_doors.h"
#include "content/trains/car_front.h"
#include "content/trains/car_interior.h"
#include "content/trains/car_running_gear.h"
#include "content/trains/car_shape.h"
#include "content/trains/saloon_interior.h"
#include "content/trains/saloon_maps.h"
#include "content/trains/train_looks.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/render/animator.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/drag_look.h"
#include "game/depot/control_angar.h"
#include "game/depot/zerkalo.h"
#include "game/driving/train_controller.h"
#include "game/shared/stored_quality.h"
#include "game/shared/train_scene_names.h"
#include "game/shared/train_table.h"

namespace content::trains {

using engine::Color;
using engine::GameObject;
using engine::MaterialPtr;
using engine::Quat;
using engine::Vec3;

namespace {

using namespace car;

constexpr float kDoorSlide = 0.62f;
// The controller handle's frames on the desk.
constexpr const char* kControllerMount = "controller_mount";
constexpr const char* kSlideFrame = "slide_frame";
constexpr float kDoorTime = 1.2f;
// The driver's eye in the cab, in the model frame, before it is fitted to the camera set-up's travel.
// What a cab camera keeps between its eye and the cab's walls and glass.
constexpr float kEyeMargin = 0.12f;
// From how far off (between the camera and a part's bounding sphere, at the quality's detail
// distance 1) the body is drawn in its simpler form, with the doors closed in its skin; the leaves,
// whose spheres are small, give way only when the whole car surely has, so that no doorway stands
// open; and the inside, hidden behind the glass from outside, is left out.
constexpr float kFarBodyDistance = 12.0f;
constexpr float kLeafDistance = kFarBodyDistance + 25.0f;
constexpr float kLeafNearDistance = 8.0f;  // a leaf's window is open both ways only this near
constexpr float kInteriorDistance = 4.0f;

// The materials of the parts that are objects of their own: the handle, the head light's pool.
struct Materials {
    MaterialPtr metal, under, glow;
};

Materials materialsFor(std::string_view id) {
    auto mat = [&](const char* part, Color c) { return kit::material(std::string(id) + "_" + part, c); };
    Materials m;
    m.metal = mat("metal", {0.75f, 0.76f, 0.78f, 1});
    m.metal->smoothness = 0.8f;
    m.under = mat("under", {0.12f, 0.12f, 0.13f, 1});
    m.glow = mat("glow", {1, 0.95f, 0.8f, 0.5f});
    m.glow->emission = {0.8f, 0.75f, 0.55f, 1};
    return m;
}

// The bogie centres along the car, in the model frame, nearer the cab end first.
std::array<float, 2> bogieCentres(const TrainLook& look) {
    const float half = look.length * 0.5f;
    return {half - kBogieFromEnd, -half + kBogieFromEnd};
}

// The meshes of a train's cars, built once and shared by both its cars and every later load: the body
// near and far, the inside, and the door leaves of each side.
struct CarMeshes {
    kit::MeshBuilder::Built body, interior, saloon, cab, maps, bogie, leaves[2];
};

const CarMeshes& carMeshesOf(engine::Engine& engine, std::string_view id, const TrainLook& look, Vec3 eye) {
    // The saloon in as much detail as the quality the depot will set asks for, built once for each.
    const SaloonDetail detail = saloonDetailFor(game::storedQual(engine.settings()));
    const std::string key = "train/" + std::string(id) + "/" + std::to_string(detail.straps) +
                            std::to_string(detail.seams) + std::to_string(detail.everyLamp);
    auto meshes = engine.resources().get<CarMeshes>(key, [&] {
        const Paints p = paintsOf(engine, look);
        auto out = std::make_shared<CarMeshes>();
        kit::MeshBuilder body(std::string(id) + "_body");
        addBody(body, look, p);
        addFront(body, look, p);
        addRunningGear(body, look, p);
        addRoofEquipment(body, look, p);
        body.setDetail(kit::MeshBuilder::Detail::FarOnly);
        addClosedDoors(body, look, p);
        engine::OcclusionSettings outside;
        outside.radius = 0.4f;
        outside.strength = 0.6f;
        outside.groundY = kRail;
        out->body = body.finish(&outside);
        kit::MeshBuilder inside(std::string(id) + "_interior"), saloon(std::string(id) + "_saloon"),
            cab(std::string(id) + "_cab"), maps(std::string(id) + "_maps");
        addInterior(inside, look, p);
        addSaloon(inside, saloon, maps, look, p, detail);
        addCab(cab, engine, look, p, eye);
        engine::OcclusionSettings room;
        room.radius = 0.45f;
        out->interior = inside.finish(&room);
        out->saloon = saloon.finish(&room);
        out->cab = cab.finish(&room);
        out->maps = maps.finish();
        out->bogie = bogieOf(p);
        out->leaves[0] = leafOf(look, p, -1);
        out->leaves[1] = leafOf(look, p, 1);
        return out;
    });
    return *meshes;
}

// One car's transform on the start position, and the model frame inside it.
struct CarFrames {
    Vec3 startPosition;  // of the car object, in the train root's frame
    Quat startRotation;
    Vec3 modelPosition;  // of the model frame, in the car object's frame
    Quat modelRotation;
};

CarFrames framesOf(std::string_view id, bool head) {
    const auto* p = game::Control_angar::placementOf(id);
    const float b = p ? p->b : 0.21f;
    const float c = p ? p->c : lookOf(id).length + 0.6f;
    const Vec3 parent = head ? Vec3(0, -b, 0) : Vec3(-c, -b, 0);
    Vec3 own(0.0f);
    Quat rot = engine::eulerDegrees(0, 180, 0);
    if (p) {
        const Quat tableRotation = engine::eulerDegrees(p->rotation);
        own = head ? p->headPosition : p->secondPosition;
        const auto& r = head ? p->headRotation : p->secondRotation;
        rot = r ? engine::eulerDegrees(*r) : tableRotation;
    }
    // Where the model should be in the root's frame: centred on its place, rail at the common height,
    // the second car turned round so that its cab closes the train at the back.
    const Vec3 modelInRoot = head ? Vec3(0, -0.21f, 0) : Vec3(-c, -0.21f, 0);
    const Quat modelRotInRoot = head ? Quat(1, 0, 0, 0) : engine::eulerDegrees(0, 180, 0);
    CarFrames f;
    f.startPosition = parent + own;
    f.startRotation = rot;
    const Quat inv = glm::inverse(rot);
    f.modelPosition = inv * (modelInRoot - f.startPosition);
    f.modelRotation = glm::normalize(inv * modelRotInRoot);
    return f;
}

GameObject& modelFrame(GameObject& car, const CarFrames& f, std::string name) {
    GameObject& o = car.createChild(std::move(name));
    o.setLocalPosition(f.modelPosition);
    o.setLocalRotation(f.modelRotation);
    return o;
}

// A named direct child of the car placed by model-frame coordinates.
GameObject& partAt(GameObject& car, const CarFrames& f, std::string name, Vec3 modelPos, Quat modelRot) {
    GameObject& o = car.createChild(std::move(name));
    o.setLocalPosition(f.modelPosition + f.modelRotation * modelPos);
    o.setLocalRotation(glm::normalize(f.modelRotation * modelRot));
    return o;
}

// Two door leaves per door along one side; the animator opens them by sliding them apart.
engine::Animator* doorSide(GameObject& car, const CarFrames& f, const kit::MeshBuilder::Built& leaf,
                           const TrainLook& look, std::string name, int side) {
    GameObject& doors = modelFrame(car, f, std::move(name));
    const float s = static_cast<float>(side);
    const float z = s * (kHalfWidth + kLeafOut + kLeafThickness * 0.5f);
    engine::AnimationState open, close;
    int n = 0;
    for (float d : doorCentres(look)) {
        for (int l = -1; l <= 1; l += 2) {
            const std::string leafName = "leaf_" + std::to_string(n++);
            const Vec3 shut(d + static_cast<float>(l) * kDoorWidth * 0.25f, (kFloor + kDoorTop) * 0.5f, z);
            const Vec3 wide = shut + Vec3(static_cast<float>(l) * kDoorSlide, 0, 0);
            GameObject& leafObject = doors.createChild(leafName);
            leafObject.setLocalPosition(shut);
            kit::attach(leafObject, leaf, kLeafNearDistance, kLeafDistance);
            open.tracks.push_back({leafName, {{0.0f, shut, {}}, {kDoorTime, wide, {}}}});
            close.tracks.push_back({leafName, {{0.0f, wide, {}}, {kDoorTime, shut, {}}}});
        }
    }
    auto& animator = doors.addComponent<engine::Animator>();
    animator.addState(std::string(game::kDoorsOpenState), std::move(open));
    animator.addState(std::string(game::kDoorsCloseState), std::move(close));
    return &animator;
}

// The driver's eye, moved from its usual place just as far as the camera set-up's two ends need to stay
// in the cab: the set-up moves the camera by the train's offsets along the car object's own axes.
Vec3 eyeIn(std::string_view id, const CarFrames& f) {
    Vec3 eye = usualEye(lookOf(id));
    const game::TrainInfo* t = game::trainInfo(id);
    if (!t) return eye;
    const CabSpace room = cabSpaceOf(id);
    const Quat toModel = glm::inverse(f.modelRotation);
    const Vec3 a = toModel * t->cameraToRight;
    const Vec3 b = toModel * t->cameraToLeft;
    for (int i = 0; i < 3; ++i) {
        const float lo = std::min({a[i], b[i], 0.0f});
        const float hi = std::max({a[i], b[i], 0.0f});
        if (eye[i] + hi > room.max[i]) eye[i] = room.max[i] - hi;
        if (eye[i] + lo < room.min[i]) eye[i] = room.min[i] - lo;
    }
    return eye;
}

engine::Camera& trainCamera(GameObject& o) {
    auto& cam = o.addComponent<engine::Camera>();
    cam.depth = kTrainCameraDepth;
    cam.fieldOfView = 70.0f;
    cam.nearClip = 0.05f;
    cam.background = {0.02f, 0.02f, 0.03f, 1};
    auto& look = o.addComponent<engine::DragLook>();
    look.minPitch = -35.0f;
    look.maxPitch = 35.0f;
    look.minYaw = -110.0f;
    look.maxYaw = 110.0f;
    look.setEnabled(false);
    o.setActive(false);
    return cam;
}

// The controller handle on the desk. Its parent frame is chosen so that the handle's poses of the
// motion component (rotations and positions along the car's x) land on the desk.
GameObject* controllerHandle(GameObject& car, const CarFrames& f, const Materials& m, const TrainLook& look,
                             std::string_view name, game::HandleKind kind) {
    if (kind == game::HandleKind::None) return nullptr;
    const Vec3 desk = handlePlace(look);
    // The car object's own axes, with the origin on the desk.
    GameObject& mount = car.createChild(kControllerMount);
    mount.setLocalPosition(f.modelPosition + f.modelRotation * desk);
    GameObject* handle = nullptr;
    auto lever = [&](GameObject& h, Vec3 stem) { addHandleArm(h, stem); };
    if (kind == game::HandleKind::TurnAboutZ) {
        handle = &mount.createChild(std::string(name));
        lever(*handle, {0, 0.22f, 0});
    } else if (kind == game::HandleKind::EulerAngles) {
        handle = &mount.createChild(std::string(name));
        handle->setLocalEulerAngles({-180, 32.3f, -14.691f});
        // Turned over by its pose, so the arm is built below the pivot.
        lever(*handle, {0.2f, -0.06f, 0});
    } else {
        // Sliding handles: the pose sets local x (and y) around -9.5; the model rests where neutral puts it.
        const engine::Vec2 neutral = game::train_controller::neutralSlide(kind);
        GameObject& slide = mount.createChild(kSlideFrame);
        slide.setLocalPosition({-neutral.x, -neutral.y, 0.0f});
        handle = &slide.createChild(std::string(name));
        handle->setLocalPosition({neutral.x, neutral.y, 0.0f});
        lever(*handle, {0, 0.18f, 0});
    }
    addHandleHousing(mount, kind == game::HandleKind::SlideXY || kind == game::HandleKind::SlideX);
    (void)m;
    return handle;
}

void lightsAndGlow(GameObject& car, const CarFrames& f, const Materials& m, const TrainLook& look) {
    const float half = look.length * 0.5f;
    const float face = half + noseLength(look);
    GameObject& cabLight = partAt(car, f, std::string(game::kCabLightName), {half - 1.1f, 1.4f, 0}, Quat(1, 0, 0, 0));
    auto& cl = cabLight.addComponent<engine::Light>();
    cl.type = engine::Light::Type::Point;
    cl.color = {1, 0.95f, 0.85f, 1};
    cl.intensity = 1.2f;
    cl.range = 3.0f;
    cl.setEnabled(false);
    // The head light shines ahead along the model's +x.
    GameObject& headLight =
        partAt(car, f, std::string(game::kHeadLightName), {face + 0.1f, -0.4f, 0}, engine::eulerDegrees(8, 90, 0));
    auto& hl = headLight.addComponent<engine::Light>();
    hl.type = engine::Light::Type::Spot;
    hl.color = {1, 0.96f, 0.85f, 1};
    hl.intensity = 2.0f;
    hl.range = 60.0f;
    hl.spotAngle = 50.0f;
    hl.setEnabled(false);
    // The pool of light on the track ahead.
    GameObject& glow =
        partAt(car, f, std::string(game::kHeadLightGlowName), {face + 5.0f, kRail + 0.03f, 0}, Quat(1, 0, 0, 0));
    glow.addComponent<engine::MeshRenderer>(engine::shapes::plane(8.0f, 2.6f), std::vector<MaterialPtr>{m.glow});
    glow.setActive(false);
}

// A side mirror by the cab: a small reflecting pane and the camera it reflects.
void sideMirror(GameObject& car, const CarFrames& f, const Materials& m, std::string_view id, const TrainLook& look) {
    const float half = look.length * 0.5f;
    GameObject& mirror = partAt(car, f, "cab_mirror", {half - 0.4f, 1.0f, kHalfWidth + 0.25f}, Quat(1, 0, 0, 0));
    kit::box(mirror, "arm", {0.05f, 0.05f, 0.25f}, m.under, {0, 0, -0.12f});
    auto cube = std::make_shared<engine::Cubemap>(64);
    auto pane = kit::material(std::string(id) + "_mirror_pane", {0.85f, 0.9f, 0.95f, 1});
    pane->smoothness = 1.0f;
    pane->reflection = cube;
    kit::box(mirror, "pane", {0.03f, 0.35f, 0.22f}, pane, {0, 0, 0});
    // Its housing, ahead of the pane, which looks back along the train.
    kit::box(mirror, "housing", {0.05f, 0.39f, 0.26f}, m.under, {0.03f, 0, 0});
    GameObject& eye = mirror.createChild("mirror_camera");
    eye.setLocalEulerAngles({0, -90, 0});
    auto& cam = eye.addComponent<engine::Camera>();
    cam.setEnabled(false);  // renders into the mirror only, never to the screen
    auto& z = mirror.addComponent<game::zerkalo>();
    z.main_camera = &cam;
    z.c_map = cube;
}

GameObject& buildCar(GameObject& parent, std::string_view id, bool head, Vec3 rootPosition, Quat rootRotation,
                     const Materials& m, const TrainLook& look, BuiltTrain& out) {
    const game::TrainInfo* names = game::trainInfo(id);
    const std::string carName =
        head ? std::string(names ? names->trainObject : id) : std::string(names ? names->trainObject : id) + "_car2";
    GameObject& car = parent.createChild(carName);
    const CarFrames f = framesOf(id, head);
    car.setLocalPosition(rootPosition + rootRotation * f.startPosition);
    car.setLocalRotation(glm::normalize(rootRotation * f.startRotation));

    // Both cars draw the same meshes: the body, near and far, and the inside.
    const CarMeshes& meshes = carMeshesOf(parent.scene().engine(), id, look, eyeIn(id, framesOf(id, true)));
    GameObject& frame = modelFrame(car, f, kModelFrameName);
    kit::attach(frame.createChild("body"), meshes.body, kFarBodyDistance);
    // The shell, and in it the saloon and the cab apart: from the one the other is behind the camera.
    kit::attach(frame.createChild(kInteriorName), meshes.interior, 0.0f, kInteriorDistance);
    kit::attach(frame.createChild("saloon"), meshes.saloon, 0.0f, kInteriorDistance);
    kit::attach(frame.createChild("cab"), meshes.cab, 0.0f, kInteriorDistance);
    kit::attach(frame.createChild("line_maps"), meshes.maps, 0.0f, kInteriorDistance).materials = {
        saloonMapMaterial(parent.scene())};
    // The bogies are objects of their own, turned through the bends about their pivots on the rail top.
    const auto centres = bogieCentres(look);
    for (size_t i = 0; i < centres.size(); ++i)
        kit::attach(partAt(car, f, std::string(game::kBogieNames[i]), {centres[i], kRail, 0}, Quat(1, 0, 0, 0)),
                    meshes.bogie, kFarBodyDistance);

    // The second car's doors open and close with the head car's, which the cab panel plays.
    const std::string left = head && names ? std::string(names->leftDoors) : "doors_left";
    const std::string right = head && names ? std::string(names->rightDoors) : "doors_right";
    out.leftDoors[head ? 0 : 1] = doorSide(car, f, meshes.leaves[1], look, left, 1);
    out.rightDoors[head ? 0 : 1] = doorSide(car, f, meshes.leaves[0], look, right, -1);
    if (!head) return car;
    lightsAndGlow(car, f, m, look);

    const float half = look.length * 0.5f;
    // The driver's eye, looking ahead through the windscreen.
    GameObject& cab =
        partAt(car, f, std::string(names ? names->cabCamera : "cab_cam"), eyeIn(id, f), engine::eulerDegrees(6, 90, 0));
    trainCamera(cab);
    // Standing in the saloon, looking down its length.
    GameObject& salon = partAt(car, f, std::string(names ? names->salonCamera : "salon_cam"),
                               {half - kCabLength - kSaloonEyeBehindCab, 0.85f, 0.0f}, engine::eulerDegrees(4, -90, 0));
    trainCamera(salon);
    out.cabCamera = &cab;
    out.salonCamera = &salon;
    out.handle = names ? controllerHandle(car, f, m, look, names->handle, names->handleKind) : nullptr;
    sideMirror(car, f, m, id, look);
    if (names) addCabDesk(modelFrame(car, f, std::string(game::kCabDeskName)), *names, eyeIn(id, f));
    return car;
}

}  // namespace

CabSpace cabSpaceOf(std::string_view id) {
    const float half = lookOf(id).length * 0.5f;
    const float inner = kHalfWidth - kWall - kEyeMargin;
    // From the partition to the saloon to the windscreen's inner face, floor to ceiling.
    return {{half - kCabLength + kEyeMargin, kFloor + kEyeMargin, -inner},
            {half - 0.08f - kEyeMargin, kRoofLine - kEyeMargin, inner}};
}

BuiltTrain buildTrain(GameObject& parent, std::string_view id, Vec3 rootPosition, Quat rootRotation) {
    const TrainLook& look = lookOf(id);
    const Materials m = materialsFor(id);
    BuiltTrain out;
    out.head = &buildCar(parent, id, true, rootPosition, rootRotation, m, look, out);
    out.second = &buildCar(parent, id, false, rootPosition, rootRotation, m, look, out);
    out.leftDoors[0]->linked.push_back(out.leftDoors[1]);
    out.rightDoors[0]->linked.push_back(out.rightDoors[1]);
    return out;
}

GameObject* controllerHandleOf(GameObject& headCar, const game::TrainInfo& train) {
    switch (train.handleKind) {
        case game::HandleKind::None:
            return nullptr;
        case game::HandleKind::TurnAboutZ:
        case game::HandleKind::EulerAngles:
            return headCar.find(std::string(kControllerMount) + "/" + std::string(train.handle));
        case game::HandleKind::SlideXY:
        case game::HandleKind::SlideX:
            return headCar.find(std::string(kControllerMount) + "/" + kSlideFrame + "/" + std::string(train.handle));
    }
    return nullptr;
}

}  // namespace content::trains
