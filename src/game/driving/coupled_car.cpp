// The second car placed on the root's own path, a coupling distance back.
#include "game/driving/coupled_car.h"

#include "engine/core/game_object.h"
#include "game/depot/control_angar.h"
#include "game/shared/train_table.h"

namespace game {

namespace {
// A mark every half unit keeps the car within a thousandth of a unit of the path on the tightest bend.
constexpr float kMarkSpacing = 0.5f;
// The root moves at most 15 units a second; a longer step in one frame is a placement, not travel.
constexpr float kLongestStep = 5.0f;

engine::Vec3 flat(const engine::Vec3& v) {
    return {v.x, 0.0f, v.z};
}
}  // namespace

// Standing still there is no path yet: the car hangs straight behind, as the depot places it.
void coupled_car::startTrail(float coupling) {
    const engine::GameObject& root = gameObject();
    const engine::Vec3 back = root.rotation() * engine::Vec3(-1.0f, 0.0f, 0.0f);
    trail_.clear();
    trail_.push_back({root.position() + back * (coupling + kMarkSpacing), root.rotation()});
    trail_.push_back({root.position(), root.rotation()});
    coupling_ = coupling;
}

void coupled_car::start() {
    requireLinks({{"car", car}});
}

void coupled_car::update() {
    // The carousel names only the table's trains: any other is a fault, named in the log.
    const TrainInfo& train =
        require(trainInfo(Control_angar::currentTrain), "the train table's row of Control_angar::currentTrain");
    const engine::GameObject& root = gameObject();
    const float coupling = train.placement.c;
    const float drop = train.placement.b;

    // The path grows by the root's travel; a new train or a jump starts it afresh.
    if (trail_.empty() || coupling != coupling_ ||
        glm::length(flat(root.position() - trail_.back().position)) > kLongestStep)
        startTrail(coupling);
    if (glm::length(flat(root.position() - trail_.back().position)) >= kMarkSpacing)
        trail_.push_back({root.position(), root.rotation()});

    // Walk back from the root along the path until one coupling distance is covered.
    Mark at = trail_.front();
    engine::Vec3 newer = root.position();
    engine::Quat newerRotation = root.rotation();
    float left = coupling;
    size_t used = 0;
    for (size_t i = trail_.size(); i-- > 0;) {
        const Mark& older = trail_[i];
        const float span = glm::length(flat(newer - older.position));
        if (span >= left && span > 0.0f) {
            const float t = left / span;
            at = {newer + (older.position - newer) * t, engine::slerpClamped(newerRotation, older.rotation, t)};
            used = i;
            break;
        }
        left -= span;
        newer = older.position;
        newerRotation = older.rotation;
    }
    // Marks older than the one the car stands on are no longer needed.
    while (used > 0 && trail_.size() > 2) {
        trail_.pop_front();
        --used;
    }

    car->setPosition(at.position + at.rotation * engine::Vec3(0.0f, -drop, 0.0f));
    car->setRotation(at.rotation);
}

}  // namespace game
