// The looks' meshes, built once per engine and kept in its resource cache.
#include "content/kit/person_figures.h"

#include <cmath>
#include <memory>
#include <string>

#include "engine/core/engine.h"

namespace content::kit {

namespace {

// The same looks in every run, so that a benchmark's runs compare.
constexpr uint32_t kLookSeed = 20'260'101;

int wrapped(int look) {
    return ((look % kPersonLooks) + kPersonLooks) % kPersonLooks;
}

}  // namespace

PersonLook personLook(int look) {
    engine::Random random;
    random.seed(kLookSeed + static_cast<uint32_t>(wrapped(look)));
    PersonLook l = randomLook(random);
    // Every other one in the darker tops a metro crowd wears, so that the bright ones stand out.
    if (wrapped(look) % 2 == 1) l.top = {l.top.r * 0.55f, l.top.g * 0.55f, l.top.b * 0.6f, 1};
    return l;
}

Pose walkingStep(int step) {
    return {PoseKind::Walking, static_cast<float>(((step % kWalkFrames) + kWalkFrames) % kWalkFrames) / kWalkFrames};
}

const MeshBuilder::Built& personMesh(engine::Engine& engine, int look, const Pose& pose) {
    const int index = wrapped(look);
    int step = 0;
    if (pose.kind == PoseKind::Walking)
        step = static_cast<int>(std::floor((pose.phase - std::floor(pose.phase)) * kWalkFrames)) % kWalkFrames;
    const char* kind = pose.kind == PoseKind::Standing ? "standing"
                       : pose.kind == PoseKind::Seated ? "seated"
                                                       : "walking";
    const std::string key = "person/" + std::to_string(index) + "/" + kind + "/" + std::to_string(step);
    auto built = engine.resources().get<MeshBuilder::Built>(key, [&] {
        MeshBuilder mb(key);
        addPerson(mb, engine, personLook(index), pose.kind == PoseKind::Walking ? walkingStep(step) : pose);
        engine::OcclusionSettings shade;
        shade.radius = 0.12f;
        shade.strength = 0.5f;
        shade.groundY = 0.0f;
        return std::make_shared<MeshBuilder::Built>(mb.finish(&shade));
    });
    return *built;
}

engine::MeshRenderer& addFigure(engine::GameObject& object, engine::Engine& engine, int look, const Pose& pose) {
    return attach(object, personMesh(engine, look, pose), kFigurePlainDistance, kFigureHideDistance);
}

}  // namespace content::kit
