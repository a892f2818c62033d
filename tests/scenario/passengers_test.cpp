// The exchange's passengers on the real driving scene: the people drawn on the platform and in the
// saloon are the ones the exchange shows, frame by frame, and each one it shows walks through the
// doors from where the one it hid was last seen.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "content/general/line/line_layout.h"
#include "content/general/run/passenger_places.h"
#include "engine/render/mesh_renderer.h"
#include "game/autopilot/autopilot_player.h"
#include "game/autopilot/autopilot_run.h"
#include "game/depot/control_angar.h"
#include "game/driving/exchange_walk.h"
#include "game/driving/final_result.h"
#include "game/driving/walking_figure.h"
#include "game/shared/train_id.h"
#include "hand_driver.h"

namespace {

using engine::GameObject;
using engine::Vec3;
using game::stop_ctrl_and_ppl;

// The people a camera could draw under a holder: active figures with a mesh.
int drawnUnder(const GameObject& holder) {
    int n = 0;
    for (size_t i = 0; i < holder.childCount(); ++i) {
        const GameObject* p = holder.child(i);
        const auto* figure = p->getComponent<engine::MeshRenderer>();
        if (p->activeInHierarchy() && figure && figure->enabled() && figure->mesh) ++n;
    }
    return n;
}

int shownOf(const stop_ctrl_and_ppl::Passengers& people) {
    int n = 0;
    for (const GameObject* p : people) n += p->activeSelf();
    return n;
}

bool walking(const GameObject* p) {
    return p->getComponent<game::walking_figure>()->isWalking();
}

// Watches the exchange's passengers frame by frame: what is drawn against what it shows, and the
// walk of everyone it shows, from their first frame to their place.
class Watch {
public:
    explicit Watch(stop_ctrl_and_ppl& stop) : stop_(stop) { remember(); }

    void frame() {
        const auto& aboard = *stop_.trainPassengers(game::Control_angar::currentTrain);
        EXPECT_EQ(drawnUnder(*stop_.pipl_station[0]->parent()), shownOf(stop_.pipl_station)) << "on the platform";
        EXPECT_EQ(drawnUnder(*aboard[0]->parent()), shownOf(aboard)) << "in the saloon";
        for (size_t i = 0; i < kN; ++i) {
            follow(i, stop_.pipl_station[i], aboard[i], platform_[i], aboard_[i], lastAboard_[i], walks_[i][0]);
            follow(i, aboard[i], stop_.pipl_station[i], aboard_[i], platform_[i], lastOnPlatform_[i], walks_[i][1]);
        }
        remember();
    }
    bool anyoneWalking() const {
        const auto& aboard = *stop_.trainPassengers(game::Control_angar::currentTrain);
        for (size_t i = 0; i < kN; ++i)
            if (walking(stop_.pipl_station[i]) || walking(aboard[i])) return true;
        return false;
    }

    int shown = 0, walked = 0;
    float longest = 0.0f;

private:
    static constexpr size_t kN = content::general::run::kPassengers;
    struct Walk {
        float length;
        Vec3 last;
    };

    const std::vector<game::exchange_walk::Doorway>& doorways() const {
        const auto* walk = stop_.gameObject().getComponentInChildren<game::exchange_walk>(true);
        return walk->doorways[static_cast<size_t>(*game::carouselIndexOf(game::Control_angar::currentTrain))];
    }

    // One passenger: shown from where its partner was last seen, then walking to its place, across the
    // car's side only in a doorway.
    void follow(size_t i, GameObject* person, GameObject* partner, bool wasShown, bool partnerWasShown,
                const Vec3& partnerLast, std::optional<Walk>& walk) {
        if (person->activeSelf() && !wasShown) {
            ++shown;
            if (partnerWasShown && !partner->activeSelf()) {
                EXPECT_LT(glm::length(person->position() - partnerLast), 1e-3f) << i << " starts where its partner was";
            }
            walk = Walk{0.0f, person->position()};
        }
        if (!walk || !person->activeSelf()) return;
        walk->length += glm::length(person->position() - walk->last);
        walk->last = person->position();
        const GameObject& car = *doorways().front().inside->parent()->parent();
        const Vec3 inCar = car.inverseTransformPoint(person->position());
        if (std::abs(std::abs(inCar.z) - content::trains::car::kHalfWidth) < 0.1f) {
            bool inDoorway = false;
            for (const auto& d : doorways())
                inDoorway |= std::abs(inCar.x - car.inverseTransformPoint(d.inside->position()).x) < 0.1f;
            EXPECT_TRUE(inDoorway) << i << " walks through the car's side at " << inCar.x << ", " << inCar.z;
        }
        if (walking(person)) return;
        // A walk that the closing doors cut short ends at once at its place.
        if (!stop_.hault) {
            ++walked;
            longest = std::max(longest, walk->length);
        }
        walk.reset();
    }

    void remember() {
        const auto& aboard = *stop_.trainPassengers(game::Control_angar::currentTrain);
        for (size_t i = 0; i < kN; ++i) {
            platform_[i] = stop_.pipl_station[i]->activeSelf();
            aboard_[i] = aboard[i]->activeSelf();
            lastOnPlatform_[i] = stop_.pipl_station[i]->position();
            lastAboard_[i] = aboard[i]->position();
        }
    }

    stop_ctrl_and_ppl& stop_;
    std::array<bool, kN> platform_{}, aboard_{};
    std::array<Vec3, kN> lastOnPlatform_{}, lastAboard_{};
    // Each index's walk on the platform [0] and in the train [1].
    std::array<std::array<std::optional<Walk>, 2>, kN> walks_{};
};

class Passengers : public ::testing::Test {
protected:
    void SetUp() override {
        driving_test::loadGeneral(h);
        ASSERT_TRUE(driving_test::chooseLineAndGo(h, 1));
        ASSERT_TRUE(driving_test::startTrain(h));
        hands.emplace(h);
        stop = h.engine().scenes().findObjectOfType<stop_ctrl_and_ppl>(true);
        watch.emplace(*stop);
    }
    // Runs frames, each watched, until the condition holds.
    bool watchUntil(const std::function<bool()>& condition, float seconds) {
        return h.stepUntil(
            [&] {
                watch->frame();
                return condition();
            },
            seconds);
    }
    // Drives on to the next station, stands in the band and opens the doors; the exchange runs until
    // its last change.
    void exchangeAtTheNextStation() {
        ASSERT_TRUE(watchUntil(
            [&] {
                if (hands->barShown()) return true;
                hands->hold(30);
                return false;
            },
            400.0f));
        ASSERT_TRUE(hands->stopAtBar(0.49f));
        watch->frame();
        ASSERT_TRUE(h.click(hands->doors()));
        ASSERT_TRUE(watchUntil([&] { return stop->sp; }, 30.0f));
    }
    // Closes the doors, which leaves nobody walking, and drives out of the station.
    void leaveTheStation() {
        ASSERT_TRUE(h.click(hands->doors()));
        watch->frame();
        EXPECT_FALSE(watch->anyoneWalking());
        ASSERT_TRUE(watchUntil(
            [&] {
                hands->hold(30);
                return !hands->barShown();
            },
            60.0f));
    }

    engine::Harness h;
    std::optional<driving_test::HandDriver> hands;
    stop_ctrl_and_ppl* stop = nullptr;
    std::optional<Watch> watch;
};

TEST_F(Passengers, WhoeverTheExchangeShowsWalksInThroughTheDoorsAndNobodyElseIsDrawn) {
    // Closing the doors at once after the last change: whoever still walks is at their place.
    exchangeAtTheNextStation();
    EXPECT_EQ(watch->shown, stop_ctrl_and_ppl::kChanges) << "every change shows one person, boarding or alighting";
    EXPECT_TRUE(watch->anyoneWalking()) << "the last one shown is on the way";
    leaveTheStation();

    // At the next station the doors stay open a while: everyone walks all the way to their place, in a
    // few steps.
    const int walkedBefore = watch->walked;
    exchangeAtTheNextStation();
    ASSERT_TRUE(watchUntil([&] { return !watch->anyoneWalking(); }, 10.0f));
    EXPECT_GT(watch->walked, walkedBefore);
    EXPECT_LT(watch->longest, 8.5f);
    leaveTheStation();
}

// Shown, hidden half-way and shown again, as a quick run of the exchange's changes may do to one pair:
// each walk turns back where the last one was, and still crosses the car's side only in the doorway.
TEST_F(Passengers, AWalkTurnedBackTwiceStillCrossesOnlyInTheDoorway) {
    exchangeAtTheNextStation();
    ASSERT_TRUE(watchUntil([&] { return !watch->anyoneWalking(); }, 10.0f));
    auto& aboard = *stop->trainPassengers(game::Control_angar::currentTrain);
    for (size_t i = 0; i + 1 < content::general::run::kPassengers; ++i) {
        SCOPED_TRACE(i);
        // The exchange's change: the pair's one on the platform and one aboard swap, taken in by a
        // frame before the watch looks.
        auto change = [&] {
            stop->pipl_station[i]->setActive(!stop->pipl_station[i]->activeSelf());
            aboard[i]->setActive(!aboard[i]->activeSelf());
            h.step();
        };
        const int shownBefore = watch->shown;
        for (float wait : {1.2f, 0.6f, 0.2f}) {
            change();
            watchUntil([] { return false; }, wait);
        }
        ASSERT_TRUE(watchUntil([&] { return !watch->anyoneWalking(); }, 10.0f));
        EXPECT_EQ(watch->shown, shownBefore + 3);
    }
    leaveTheStation();
}

// Through a whole run the autopilot plays, station after station: the people drawn are the exchange's.
TEST(PassengersThroughARun, ThePeopleDrawnAreAlwaysTheOnesTheExchangeShows) {
    engine::Harness h;
    driving_test::prepareScenes(h);
    h.load("menu");
    h.step();
    game::addAutopilotPlayer(h.engine(), "R143", 3);
    stop_ctrl_and_ppl* stop = nullptr;
    std::optional<Watch> watch;
    game::final_result* end = nullptr;
    int exchanges = 0;
    bool exchanging = false;
    ASSERT_TRUE(h.stepUntil(
        [&] {
            if (!stop) {
                stop = h.engine().scenes().findObjectOfType<stop_ctrl_and_ppl>(true);
                end = h.engine().scenes().findObjectOfType<game::final_result>(true);
                if (!stop || !end) return false;
                watch.emplace(*stop);
            }
            watch->frame();
            exchanges += !exchanging && stop->passangersCanMove;
            exchanging = stop->passangersCanMove;
            return end->resultWindow->activeSelf();
        },
        2000.0f));
    EXPECT_EQ(exchanges, 7) << "line 3 has seven stations";
    EXPECT_EQ(watch->shown, 7 * stop_ctrl_and_ppl::kChanges);
}

// The lowest quality thins the platform's crowd to the four the line builder shuffles; the exchange's
// people are the same sixteen at every level.
TEST(PassengersAtEveryQuality, TheLowestThinsTheCrowdAndKeepsTheExchangesPeople) {
    for (const auto& [qual, crowd] : {std::pair{1, 4}, std::pair{2, 6}, std::pair{4, 6}}) {
        SCOPED_TRACE(qual);
        engine::Harness h;
        h.engine().settings().setInt("qual", qual);
        driving_test::loadGeneral(h);
        EXPECT_EQ(h.get(content::line::kStandingPeople).childCount(), static_cast<size_t>(crowd));
        auto* stop = h.engine().scenes().findObjectOfType<stop_ctrl_and_ppl>(true);
        ASSERT_NE(stop, nullptr);
        EXPECT_EQ(shownOf(stop->pipl_station), 4);
        for (const game::TrainInfo& t : game::kTrains) EXPECT_EQ(shownOf(*stop->trainPassengers(t.id)), 4) << t.id;
    }
}

}  // namespace
