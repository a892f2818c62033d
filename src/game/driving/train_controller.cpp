// The seven-position controller and the train's motion along the line.
#include "game/driving/train_controller.h"

#include <algorithm>
#include <array>

#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "game/cab/camera_effects.h"
#include "game/depot/control_angar.h"
#include "game/driving/way_builder.h"
#include "game/shared/controller_position.h"
#include "game/shared/train_table.h"

namespace game {

namespace {

// The share of a segment already run; a segment of no length counts as run.
float fraction(float run, float length) {
    // Stays positive when run and length are both negative, as on the left bend where z falls. A
    // zero length would divide by zero, so it gives 1 and the turn counts as finished.
    return length != 0.0f ? run / length : 1.0f;
}

// One row of the controller table: the command and the pose of each kind of handle.
struct PositionPose {
    const char* position;
    float starterValue;
    float turnZ;           // HandleKind::TurnAboutZ
    bool turns;            // the turned handle rests where it is in the brake positions
    engine::Vec2 slideXY;  // HandleKind::SlideXY
    engine::Vec3 euler;    // HandleKind::EulerAngles
    float slideX;          // HandleKind::SlideX
};

// starterValue is multiplied by 0.2 in update to give the change of speed per second: X3 adds 0.4,
// N loses 0.04 and T3 loses 0.8. The turnZ of the brake rows is not applied, because their turns
// flag is false.
constexpr std::array<PositionPose, 7> kPositions = {{
    {"X3", 2.0f, 39.2f, true, {-9.605f, -0.035f}, {-180.0f, 6.5f, -14.691f}, -9.7f},
    {"X2", 1.5f, 22.79f, true, {-9.581f, -0.044f}, {-180.0f, 16.6f, -14.691f}, -9.676f},
    {"X1", 0.5f, 12.5f, true, {-9.554f, -0.054f}, {-180.0f, 21.2f, -14.691f}, -9.654f},
    {"N", -0.2f, 0.0f, true, {-9.529257f, -0.0629f}, {-180.0f, 32.3f, -14.691f}, -9.6273f},
    {"T1", -1.5f, 0.0f, false, {-9.503f, -0.072f}, {-180.0f, 41.4f, -14.691f}, -9.6f},
    {"T2", -2.5f, 0.0f, false, {-9.484f, -0.079f}, {-180.0f, 49.0f, -14.691f}, -9.581f},
    {"T3", -4.0f, 0.0f, false, {-9.463f, -0.085f}, {-180.0f, 59.4f, -14.691f}, -9.554f},
}};

// Gives a pointer into the constant table, or null for a name it lacks. Callers test for null
// wherever the name may come from outside.
const PositionPose* poseOf(const std::string& position) {
    for (const auto& p : kPositions)
        if (position == p.position) return &p;
    return nullptr;
}

float clamp01(float s) {
    return std::clamp(s, 0.0f, 1.0f);
}

}  // namespace

// An unknown position returns false and leaves value as the caller had it.
bool train_controller::starterValueOf(const std::string& position, float& value) {
    const PositionPose* p = poseOf(position);
    if (!p) return false;
    value = p->starterValue;
    return true;
}

engine::Vec2 train_controller::neutralSlide(HandleKind kind) {
    // Dereferenced without a test, so the table must keep its "N" row.
    const PositionPose& n = *poseOf("N");
    // The one-axis slide keeps the y its model gives it, the two-axis slide's y in neutral.
    return kind == HandleKind::SlideX ? engine::Vec2(n.slideX, n.slideXY.y) : n.slideXY;
}

// Empty when the train is not in the train table.
std::string_view train_controller::cabCameraName(const std::string& train) {
    const TrainInfo* t = trainInfo(train);
    return t ? t->cabCamera : std::string_view();
}

// One handle field per kind of handle: two trains of one kind would share it, and only one of their
// handles would follow the controller.
static_assert(
    [] {
        // Compares each pair once while compiling. HandleKind::None is exempt because trains
        // without a handle share no field.
        for (size_t i = 0; i < kTrains.size(); ++i)
            for (size_t j = 0; j < i; ++j)
                if (kTrains[i].handleKind != HandleKind::None && kTrains[i].handleKind == kTrains[j].handleKind)
                    return false;
        return true;
    }(),
    "each kind of handle belongs to one train of the train table");

// Returns the field's address, not its content, so poseHandle can tell a kind without a handle
// (null here) from a handle that was never wired (a null inside the field).
engine::GameObject** train_controller::handleField(HandleKind kind) {
    switch (kind) {
        case HandleKind::TurnAboutZ:
            return &handle;
        case HandleKind::SlideXY:
            return &handle720;
        case HandleKind::EulerAngles:
            return &handle707;
        case HandleKind::SlideX:
            return &handle8p6;
        case HandleKind::None:
            break;
    }
    return nullptr;
}

// The handle fields are not demanded here: poseHandle requires just the one that the selected
// train uses.
void train_controller::start() {
    requireLinks({{"audioUnit", audioUnit},
                  {"engineSound", engineSound},
                  {"runSound", runSound},
                  {"startMove", startMove},
                  {"engine717", engine717},
                  {"motorStart", motorStart},
                  {"w_build", w_build}});
}

// The order matters. The command is taken over before the speed is worked out, and the start clips
// are tested while the speed is still zero; step 3 then lifts it above zero in "X1", which keeps
// the clips from repeating on the next frame. Leaving standstill directly in "X2" or "X3" plays no
// clips.
void train_controller::update() {
    const float dt = engine().time().deltaTime();

    // 1. A new controller position sets the command and poses the handle.
    if (memPosition != controllerPosition) applyPosition();
    // 2. Starting from standstill in "X1".
    if (expFloat <= 0.0f && memPosition == "X1") playStartClips();
    // 3. Speed.
    expFloat += starterValue * 0.2f * dt;
    // The lower limit lets braking and neutral end at a standstill instead of running the train
    // backwards.
    if (expFloat >= kTopSpeed)
        expFloat = kTopSpeed;
    else if (expFloat <= 0.0f)
        expFloat = 0.0f;
    // 4. Engine hum and running noise.
    driveSounds(dt);
    // 5. Motion along the train's own x axis.
    auto& train = gameObject();
    // The heading comes from the train's rotation, so what steps 7-10 turn in this frame steers
    // the move of the next one.
    train.setPosition(train.position() + train.rotation() * engine::Vec3(1, 0, 0) * (expFloat * dt));
    // 6. Cab camera sway.
    if (canSearchCam) feedCameraSway();
    // 7-10. Steering wherever the track bends.
    followDepotExit();
    settleOntoMainTrack(dt);
    if (w_build->lastTunnel == "tunnelTurn") followRightBendAndMiddle(dt);
    if (w_build->lastTunnel == "tunnelTurn") followLeftBendAndExit(dt);
}

void train_controller::applyPosition() {
    // Remembered even when the table lacks the name, so an unknown position is looked up once and
    // not every frame. The previous command and pose then stay in force.
    memPosition = controllerPosition;
    const PositionPose* p = poseOf(memPosition);
    if (!p) return;
    starterValue = p->starterValue;
    poseHandle();
}

// memPosition must name a row of the table, since p is used untested below; applyPosition returns
// early for other names.
void train_controller::poseHandle() {
    const PositionPose* p = poseOf(memPosition);
    const TrainInfo* train = trainInfo(Control_angar::currentTrain);
    if (!train) return;
    engine::GameObject** field = handleField(train->handleKind);
    if (!field) return;  // a train without a handle to pose
    // The handle field of the train's kind (handle, handle720, handle707 or handle8p6).
    engine::GameObject* h = &require(*field, "the handle of the selected train's kind");
    switch (train->handleKind) {
        case HandleKind::TurnAboutZ:
            if (p->turns) {
                // Only z is replaced, the model's other two angles stay. Going from "X2" straight
                // to "T1" skips this and leaves the handle at 22.79; passing through "N" brings it
                // to 0.
                engine::Vec3 e = h->localEulerAngles();
                e.z = p->turnZ;
                h->setLocalEulerAngles(e);
            }
            break;
        case HandleKind::SlideXY: {
            const engine::Vec3 at = h->localPosition();
            h->setLocalPosition({p->slideXY.x, p->slideXY.y, at.z});
            break;
        }
        case HandleKind::EulerAngles:
            h->setLocalEulerAngles(p->euler);
            break;
        case HandleKind::SlideX: {
            // Only x follows the controller; y and z stay as the model has them.
            const engine::Vec3 at = h->localPosition();
            h->setLocalPosition({p->slideX, at.y, at.z});
            break;
        }
        case HandleKind::None:
            break;
    }
}

void train_controller::playStartClips() {
    audioUnit->playOneShot(startMove);
    const TrainInfo* train = trainInfo(Control_angar::currentTrain);
    if (train && train->motorStart) audioUnit->playOneShot(motorStart);
}

void train_controller::driveSounds(float dt) {
    const TrainInfo* train = trainInfo(Control_angar::currentTrain);
    const bool hasEngineHum = train && train->engineHum;
    if (hasEngineHum) {
        // audio_ctrl makes sure the hum is started once and not restarted every frame.
        if (!audio_ctrl) {
            engineSound->clip = engine717;
            engineSound->play();
            audio_ctrl = true;
        }
        // The brake positions count as not neutral, so the hum swells under braking too. The
        // volume changes by 1 a second, a full fade taking about one second. Trains without a hum
        // skip this whole block, so their running noise follows the speed in neutral as well.
        if (memPosition != "N") {
            if (engineSound->volume < 1.0f) engineSound->volume += dt;
        } else {
            // In neutral the hum fades and the running noise keeps what it last had.
            if (engineSound->volume > 0.0f) engineSound->volume -= dt;
            return;
        }
    }
    // At speed 5, sm is 0.5: the hum's pitch and the running noise's volume become 0.5, while the
    // running noise keeps its earlier pitch. At speed 12 its pitch is 1.2 and its volume is held
    // at 1.
    sm = expFloat / 10.0f;
    if (hasEngineHum) engineSound->pitch = sm;
    if (sm >= 0.7f) runSound->pitch = sm;
    runSound->volume = sm;
    if (runSound->volume >= 1.0f) runSound->volume = 1.0f;
}

void train_controller::feedCameraSway() {
    // Looked up by name on each call, so the sway goes to the camera of whichever train is
    // selected now.
    engine::GameObject& cam = requireObject(cabCameraName(Control_angar::currentTrain));
    require(cam.getComponent<camera_effects>(), "the sway of the selected train's cab camera").effects_spd =
        expFloat / 3.0f;
}

void train_controller::followDepotExit() {
    if (wayPoints.size() < 4) return;
    const float x = gameObject().position().x;
    // The four points must stand in order of rising x. Outside their span this step leaves the
    // rotation alone, and settleOntoMainTrack takes over from the fourth point.
    if (!(wayPoints[0]->position().x <= x && x <= wayPoints[3]->position().x)) return;
    // currentPoint is the point being steered towards. On reaching it, the next segment is
    // measured first and the index raised afterwards, because calculateDist looks at currentPoint
    // + 1; the limit of 3 keeps that index inside the four points.
    if (x >= wayPoints[currentPoint]->position().x && currentPoint < 3) {
        calculateDist();
        currentPoint += 1;
    }
    // The part of the segment already run. With the next point at x 10 and the segment begun at
    // 0.2, journeyLength is 9.8; at x 5.1 the run is 9.8 - 4.9 = 4.9, so half the turn is made.
    fracJourney = journeyLength - (wayPoints[currentPoint]->position().x - gameObject().position().x);
    gameObject().setRotation(engine::slerpClamped(currentTrainRotation, wayPoints[currentPoint]->rotation(),
                                                  fraction(fracJourney, journeyLength)));
}

void train_controller::settleOntoMainTrack(float dt) {
    if (wayPoints.size() < 4 || !w_build || !w_build->startPositionStation || onceCorrect) return;
    auto& train = gameObject();
    const float x = train.position().x;
    if (!(wayPoints[3]->position().x <= x && x <= w_build->startPositionStation->position().x)) return;
    // Grows by 0.1 for each unit travelled, so it reaches 1 after about 10 units at any speed.
    // Each frame closes that share of the gap still left, which brings the train in gradually.
    special_float += expFloat * 0.1f * dt;
    engine::Vec3 p = train.position();
    p.z = p.z + (kMainTrackZ - p.z) * clamp01(special_float);
    train.setPosition(p);
    if (special_float >= 1.0f) {
        // Snapping to the unturned rotation points the train along +x exactly; a leftover angle
        // would carry it off the track's z again. The counters are cleared because the tunnel
        // steps share currentPoint and special_float, and onceCorrect keeps this step from running
        // again.
        train.setRotation(engine::Quat(1.0f, 0.0f, 0.0f, 0.0f));
        p = train.position();
        p.z = kMainTrackZ;
        train.setPosition(p);
        currentPoint = 0;
        onceCorrect = true;
        special_float = 0.0f;
    }
}

void train_controller::followRightBendAndMiddle(float dt) {
    const auto& R = wayPointsTurnRight;
    const auto& L = wayPointsTurnLeft;
    if (R.size() < 10 || L.size() < 11) return;
    auto& train = gameObject();
    // 9.1 The right bend, followed by x.
    if (train.position().x > R[0]->position().x && train.position().z > R[8]->position().z) {
        // The size test comes first because calculateDist_two reads the point after currentPoint.
        // At the last point the index stays and the train keeps turning towards it.
        if (currentPoint + 1 < static_cast<int32_t>(R.size()) && train.position().x > R[currentPoint]->position().x) {
            calculateDist_two();
            currentPoint += 1;
        }
        fracJourney = journeyLength - (R[currentPoint]->position().x - train.position().x);
        spect = fraction(fracJourney, journeyLength);
        train.setRotation(engine::slerpClamped(currentTrainRotation, R[currentPoint]->rotation(), spect));
    }
    // 9.2 The straight middle section, pulled onto its line.
    const float z = train.position().z;
    // The bend above needs z greater than that of R[8], so for one z only one of the two parts
    // applies. z falls through this section until the left bend begins at L[0].
    if (R[8]->position().z >= z && z >= L[0]->position().z) {
        if (special_float < 1.0f) {
            // Grows by 0.02 per unit travelled, so the pull ends after about 50 units.
            special_float += expFloat * 0.02f * dt;
            engine::Vec3 p = train.position();
            p.x = p.x + (R[9]->position().x - p.x) * clamp01(special_float);
            train.setPosition(p);
            train.setRotation(engine::slerpClamped(train.rotation(), R[9]->rotation(), special_float));
        }
        // The left bend counts its own points from 0 with the same index. special_float stays at 1
        // or more, so the pull does not start again, until the exit clears it.
        if (special_float >= 1.0f) currentPoint = 0;
    }
}

void train_controller::followLeftBendAndExit(float dt) {
    const auto& L = wayPointsTurnLeft;
    if (wayPointsTurnRight.size() < 10 || L.size() < 11) return;
    auto& train = gameObject();
    // 10.1 The left bend, followed by z.
    if (train.position().z < L[0]->position().z && train.position().x < L[9]->position().x) {
        if (currentPoint + 1 < static_cast<int32_t>(L.size()) && train.position().z < L[currentPoint]->position().z) {
            calculateDist_tree();
            currentPoint += 1;
        }
        // Both values are negative here as z falls. From z 0 to a point at z -12, journeyLength is
        // -12; at z -3 the run is -12 - (-9) = -3, and -3 / -12 gives a quarter of the turn.
        fracJourney = journeyLength - (L[currentPoint]->position().z - train.position().z);
        spect = fraction(fracJourney, journeyLength);
        train.setRotation(engine::slerpClamped(currentTrainRotation, L[currentPoint]->rotation(), spect));
    }
    // 10.2 The exit, pulled onto the track beyond the tunnel.
    const float x = train.position().x;
    const float exitX = L[10]->position().x;
    // The pull ends at the latest 20 units past the exit point, while the counters are cleared
    // from 30 units on. Keep that gap: if the two overlapped, the cleared special_float_tree would
    // start the pull anew.
    if (L[9]->position().x <= x && x <= exitX + 20.0f && special_float_tree < 1.0f) {
        special_float_tree += expFloat * 0.02f * dt;
        engine::Vec3 p = train.position();
        p.z = p.z + (L[10]->position().z - p.z) * clamp01(special_float_tree);
        train.setPosition(p);
        train.setRotation(engine::slerpClamped(train.rotation(), L[10]->rotation(), special_float_tree));
    }
    // 10.3 Past the tunnel: the next curved tunnel is followed from its first point again.
    if (train.position().x >= exitX + 30.0f) {
        currentPoint = 0;
        special_float = 0.0f;
        special_float_tree = 0.0f;
    }
}

// Measures from where the train stands, not from the waypoint, and keeps its present rotation as
// the start. A frame that overshoots the point therefore still begins the new turn at 0, without a
// jump. Must run before currentPoint is raised.
void train_controller::calculateDist() {
    currentTrainRotation = gameObject().rotation();
    journeyLength = wayPoints[currentPoint + 1]->position().x - gameObject().position().x;
}

void train_controller::calculateDist_two() {
    currentTrainRotation = gameObject().rotation();
    journeyLength = wayPointsTurnRight[currentPoint + 1]->position().x - gameObject().position().x;
}

// Measured along z, because the left bend is followed by z; the length comes out negative when the
// next point has the lower z.
void train_controller::calculateDist_tree() {
    currentTrainRotation = gameObject().rotation();
    journeyLength = wayPointsTurnLeft[currentPoint + 1]->position().z - gameObject().position().z;
}

}  // namespace game
