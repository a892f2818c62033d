// The bends each bogie turns through, and the points that set the cars straight after them.
#include "content/general/line/line_articulation.h"

#include <cmath>
#include <string>

#include "content/general/line/line_layout.h"
#include "game/driving/rotation.h"
#include "game/driving/rotation_point.h"
#include "game/shared/scene_object_names.h"
#include "game/shared/train_id.h"
#include "game/shared/train_scene_names.h"

namespace content::line {

namespace {

using engine::GameObject;

// A bend of the line: from its start point to its end point, each turned to the track's heading there,
// and the point beyond it where the train's steering has it straight on the track again.
struct Bend {
    GameObject* start;
    GameObject* end;
    GameObject* straight;
};

// The track's heading at a point, in degrees about +y (0 along +x, 90 along −z).
float headingOf(const GameObject& point) {
    const engine::Vec3 along = point.rotation() * engine::Vec3(1.0f, 0.0f, 0.0f);
    return glm::degrees(std::atan2(-along.z, along.x));
}

// What a bend turns, the short way round.
float angleOf(const Bend& bend) {
    float a = headingOf(*bend.end) - headingOf(*bend.start);
    while (a > 180.0f) a -= 360.0f;
    while (a <= -180.0f) a += 360.0f;
    return a;
}

}  // namespace

void wireArticulation(const kit::Wiring& w, GameObject& trainRoot, GameObject& depotExit, GameObject& curvedTunnel) {
    // The depot exit's S-bend is two bends with a straight between them (points 0-1 and 2-3), which the
    // steering follows point to point; the curved tunnel's right bend runs from its point 0 to point 8 and
    // the steering settles the train onto the middle by point 9, the left bend from its point 0 to point 9
    // and the train is settled onto the track beyond by point 10.
    const GameObject& exitPoints = w.child(depotExit, kDepotExitPoints);
    const GameObject& right = w.child(curvedTunnel, kTurnRightPoints);
    const GameObject& left = w.child(curvedTunnel, kTurnLeftPoints);
    const Bend bends[] = {{&w.child(exitPoints, 0), &w.child(exitPoints, 1), &w.child(exitPoints, 1)},
                          {&w.child(exitPoints, 2), &w.child(exitPoints, 3), &w.child(exitPoints, 3)},
                          {&w.child(right, 0), &w.child(right, 8), &w.child(right, 9)},
                          {&w.child(left, 0), &w.child(left, 9), &w.child(left, 10)}};

    // The hall holds two cars of each train, as the depot's order lists the trains.
    GameObject& depot = w.object(game::scene_names::kDepot);
    for (size_t c = 0; c < 2 * game::kDepotOrder.size(); ++c) {
        const GameObject& car = w.child(depot, c);
        for (std::string_view name : game::kBogieNames) {
            GameObject& bogie = w.child(car, name);
            for (const Bend& bend : bends) {
                auto& turn = bogie.addComponent<game::rotation>();
                turn.wayPointStart = bend.start;
                turn.wayPointEnd = bend.end;
                turn.curveAngle = angleOf(bend);
            }
        }
    }
    // The head car hangs on the train's root, which the controller steers, so the point sets the root
    // straight: an anchor set straight under a root still turning would stay turned once the root is.
    // The point stands where the steering has brought the train onto the straight track beyond the
    // bend: handing the heading over nearer the bend would jerk the view by the steering's lag.
    GameObject& secondCar = w.child(trainRoot, kCarAnchor);
    for (const Bend& bend : bends) {
        auto& straight = bend.straight->addComponent<game::rotation_point>();
        straight.firstCar = &trainRoot;
        straight.secondCar = &secondCar;
    }
}

}  // namespace content::line
