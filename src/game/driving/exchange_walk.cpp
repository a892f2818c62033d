// The passengers of the exchange walk through the train's doors.
#include "game/driving/exchange_walk.h"

#include <limits>
#include <vector>

#include "engine/core/game_object.h"
#include "game/depot/control_angar.h"
#include "game/driving/train_controller.h"
#include "game/driving/walking_figure.h"
#include "game/shared/train_id.h"

namespace game {

namespace {

bool shown(const engine::GameObject* passenger) {
    return passenger && passenger->activeSelf();
}

}  // namespace

walking_figure& exchange_walk::figureOf(engine::GameObject& passenger) const {
    // Asked for every passenger every frame the train runs: the message is made only when it is missing.
    if (walking_figure* figure = passenger.getComponent<walking_figure>()) return *figure;
    return require<walking_figure>(nullptr, "the walking_figure of " + passenger.name());
}

void exchange_walk::start() {
    requireLinks({{"stop", stop}});
    auto check = [&](const stop_ctrl_and_ppl::Passengers& people, const std::string& whose) {
        for (engine::GameObject* p : people) figureOf(require(p, "a passenger of " + whose));
    };
    check(stop->pipl_station, "the platform (stop.pipl_station)");
    for (const TrainInfo& t : kTrains) {
        check(*stop->trainPassengers(t.id), std::string(t.id));
        if (doorways[static_cast<size_t>(*carouselIndexOf(t.id))].empty())
            require<Doorway>(nullptr, "doorways of " + std::string(t.id));
    }
}

const exchange_walk::Doorway& exchange_walk::doorwayBetween(const std::vector<Doorway>& doors, engine::Vec3 onPlatform,
                                                            engine::Vec3 inTrain) const {
    const Doorway* best = &doors.front();
    float shortest = std::numeric_limits<float>::max();
    for (const Doorway& d : doors) {
        const float way = glm::length(d.outside->position() - onPlatform) +
                          glm::length(d.inside->position() - d.outside->position()) +
                          glm::length(inTrain - d.inside->position());
        if (way < shortest) shortest = way, best = &d;
    }
    return *best;
}

void exchange_walk::remember(const stop_ctrl_and_ppl::Passengers& inTrain) {
    for (size_t i = 0; i < platformShown_.size(); ++i) {
        platformShown_[i] = shown(stop->pipl_station[i]);
        trainShown_[i] = shown(inTrain[i]);
    }
}

void exchange_walk::walkIn(size_t i, const stop_ctrl_and_ppl::Passengers& inTrain, const std::vector<Doorway>& doors,
                           bool platformShown, bool trainShown) {
    walking_figure& onPlatform = figureOf(*stop->pipl_station[i]);
    walking_figure& aboard = figureOf(*inTrain[i]);
    const engine::Vec3 platformPlace = onPlatform.placeInWorld(), trainPlace = aboard.placeInWorld();
    const Doorway& door = doorwayBetween(doors, platformPlace, trainPlace);
    // Outside the doors the way keeps to the platform's floor.
    engine::Vec3 outside = door.outside->position();
    outside.y = platformPlace.y;
    const engine::Vec3 inside = door.inside->position();
    const bool platformHidden = platformShown_[i] && !platformShown;
    const bool trainHidden = trainShown_[i] && !trainShown;
    // Each walks in from where the one hidden was last seen, else from the doors, and crosses the
    // car's side only through the doorway: where the start lies across it (below 0 inside the car,
    // above 1 out on the platform) says which of its two points the way still takes.
    auto across = [&](engine::Vec3 p) {
        engine::Vec3 span = outside - inside, off = p - inside;
        span.y = off.y = 0.0f;
        return glm::dot(off, span) / glm::dot(span, span);
    };
    if (trainShown && !trainShown_[i]) {
        const engine::Vec3 from = platformHidden ? onPlatform.gameObject().position() : outside;
        std::vector<engine::Vec3> way{from};
        if (across(from) > 1.0f) way.push_back(outside);
        if (across(from) > 0.0f) way.push_back(inside);
        aboard.walk(way);
    }
    if (platformShown && !platformShown_[i]) {
        const engine::Vec3 from = trainHidden ? aboard.gameObject().position() : inside;
        std::vector<engine::Vec3> way{from};
        if (across(from) < 0.0f) way.push_back(inside);
        if (across(from) < 1.0f) way.push_back(outside);
        onPlatform.walk(way);
    }
    // Whoever is hidden is back at their place for the next time they are shown.
    if (platformHidden) onPlatform.finishWalk();
    if (trainHidden) aboard.finishWalk();
}

void exchange_walk::update() {
    const auto index = carouselIndexOf(Control_angar::currentTrain);
    if (!index) return;
    stop_ctrl_and_ppl::Passengers& inTrain = *stop->trainPassengers(Control_angar::currentTrain);
    if (train_ != Control_angar::currentTrain) {
        // Another train was chosen: its passengers are where they stand.
        train_ = Control_angar::currentTrain;
        remember(inTrain);
        return;
    }
    const std::vector<Doorway>& doors = doorways[static_cast<size_t>(*index)];
    for (size_t i = 0; i < platformShown_.size(); ++i) {
        const bool platformShown = shown(stop->pipl_station[i]), trainShown = shown(inTrain[i]);
        if (platformShown != platformShown_[i] || trainShown != trainShown_[i])
            walkIn(i, inTrain, doors, platformShown, trainShown);
    }
    remember(inTrain);

    // The doors closed or the train moves: nobody is left in the doorway.
    if (stop->hault || (stop->tr_ctrl_script && stop->tr_ctrl_script->expFloat > 0.0f))
        for (size_t i = 0; i < platformShown_.size(); ++i) {
            figureOf(*stop->pipl_station[i]).finishWalk();
            figureOf(*inTrain[i]).finishWalk();
        }
}

}  // namespace game
