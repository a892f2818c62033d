// The exchange's passengers: walking figures at their places on the platform and in the saloons, and
// the head cars' doorways they walk through.
#include <string>

#include "content/general/run/run_pieces.h"
#include "content/kit/person_figures.h"
#include "engine/render/mesh_renderer.h"
#include "game/driving/walking_figure.h"

namespace content::general::run {

namespace {

using engine::GameObject;
using engine::Vec3;

game::walking_figure::Pose poseOf(const kit::MeshBuilder::Built& built) {
    return {built.mesh, built.far};
}

}  // namespace

std::array<GameObject*, kPassengers> passengers(GameObject& holder, const RestPlaces& places,
                                                const std::array<bool, kPassengers>& shown,
                                                const engine::MeshRenderer* seenOnlyInside) {
    std::array<GameObject*, kPassengers> out{};
    engine::Engine& engine = holder.scene().engine();
    for (size_t i = 0; i < out.size(); ++i) {
        const RestPlace& place = places[i];
        GameObject& p = holder.createChild("passenger_" + std::to_string(i));
        p.setLocalPosition(place.at);
        p.setLocalEulerAngles({0, place.yaw, 0});
        // The one of each index on the platform and in the train is the same person.
        const int look = static_cast<int>(i);
        const kit::Pose rest{place.seated ? kit::PoseKind::Seated : kit::PoseKind::Standing, 0.0f};
        engine::MeshRenderer& figure = kit::addFigure(p, engine, look, rest);
        figure.seenOnlyInside = seenOnlyInside;
        auto& walker = p.addComponent<game::walking_figure>();
        walker.figure = &figure;
        walker.rest = poseOf(kit::personMesh(engine, look, rest));
        for (int step = 0; step < kit::kWalkFrames; ++step)
            walker.walkingCycle.push_back(poseOf(kit::personMesh(engine, look, kit::walkingStep(step))));
        walker.stride = kit::strideOf(kit::personLook(look));
        p.setActive(shown[i]);
        out[i] = &p;
    }
    return out;
}

std::vector<game::exchange_walk::Doorway> doorways(GameObject& modelFrame, const trains::TrainLook& look) {
    namespace car = trains::car;
    // Just inside the doors, clear of the leaves, and a step beyond them over the platform's edge.
    constexpr float kInside = car::kHalfWidth - 0.4f, kOutside = car::kHalfWidth + 1.3f;
    std::vector<game::exchange_walk::Doorway> out;
    GameObject& holder = modelFrame.createChild("doorways");
    int n = 0;
    for (float d : car::doorCentres(look))
        for (float side : {-1.0f, 1.0f}) {
            GameObject& in = holder.createChild("doorway_" + std::to_string(n) + "_in");
            in.setLocalPosition({d, car::kFloor, side * kInside});
            GameObject& outside = holder.createChild("doorway_" + std::to_string(n) + "_out");
            outside.setLocalPosition({d, car::kFloor, side * kOutside});
            out.push_back({&in, &outside});
            ++n;
        }
    return out;
}

}  // namespace content::general::run
