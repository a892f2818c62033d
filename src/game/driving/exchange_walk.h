// The passengers of the exchange walk through the train's doors.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/math/math.h"
#include "game/driving/stop_ctrl_and_ppl.h"
#include "game/shared/train_table.h"

namespace game {

class walking_figure;

// The exchange shows and hides its passengers, a platform's and a train's of the same index at a
// time. Whoever it shows walks in: one shown in the train walks from where it hid the one on the
// platform (at their place, or on their way if they were walking), through the doorway nearest both
// places, to their place in the saloon; one shown on the platform walks out the other way. Nobody
// crosses the car's side but in the doorway, whichever way a walk turns back. Who is shown stays the exchange's alone:
// the walk moves and poses the figures it shows, in game time, and nothing else. Once the doors close or the train
// moves, whoever is still walking is at their place.
class exchange_walk : public engine::Component {
public:
    // A doorway of a head car: a point on its floor just inside and one just outside the doors.
    struct Doorway {
        engine::GameObject* inside = nullptr;
        engine::GameObject* outside = nullptr;
    };

    stop_ctrl_and_ppl* stop = nullptr;
    // Each train's doorways on both sides of its head car, in the train table's order.
    std::array<std::vector<Doorway>, kTrainCount> doorways{};

protected:
    void start() override;
    void update() override;

private:
    // The walking figure of a passenger (each one has one: start checks).
    walking_figure& figureOf(engine::GameObject& passenger) const;
    // The doorway that makes the shortest way from a place on the platform to one in the train.
    const Doorway& doorwayBetween(const std::vector<Doorway>& doors, engine::Vec3 onPlatform,
                                  engine::Vec3 inTrain) const;
    void walkIn(size_t i, const stop_ctrl_and_ppl::Passengers& inTrain, const std::vector<Doorway>& doors,
                bool platformShown, bool trainShown);
    void remember(const stop_ctrl_and_ppl::Passengers& inTrain);

    std::string train_;
    std::array<bool, 8> platformShown_{};
    std::array<bool, 8> trainShown_{};
};

}  // namespace game
