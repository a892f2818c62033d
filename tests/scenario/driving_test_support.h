// Shared steps of the driving scenario tests: "general" with a translation hub, a line chosen in the
// depot, and the train driven by the controller position the cab panel writes.
#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "content/game_scenes.h"
#include "content/general/cab/cab_names.h"
#include "content/general/line/line_layout.h"
#include "content/general/line/line_sections.h"
#include "content/translations/translation_setup.h"
#include "engine/backend/headless/harness.h"
#include "engine/core/scene.h"
#include "game/depot/control_angar.h"
#include "game/driving/train_controller.h"
#include "game/driving/way_builder.h"
#include "game/shared/line_table.h"
#include "game/shared/metre.h"
#include "game/shared/process_values.h"
#include "game/texts/text_translation_hub.h"

namespace driving_test {

// The game's scenes registered and a kept-alive translation hub, as after the front end.
inline void prepareScenes(engine::Harness& h, const std::string& language = "en") {
    content::translations::prepareLanguage(h.engine(), language);
    content::registerScenes(h.engine());
    h.build("hub_host", [](engine::Scene& s) {
        auto& hub = content::translations::addTranslationHub(s);
        s.engine().scenes().keepAlive(hub.gameObject());
    });
    h.step();
}

// Loads "general" beside a kept-alive translation hub, as after the front end.
inline engine::Scene& loadGeneral(engine::Harness& h, const std::string& train = "81-717",
                                  const std::string& language = "en") {
    prepareScenes(h, language);
    game::resetProcessValues();
    game::Control_angar::currentTrain = train;
    engine::Scene& scene = h.load("general");
    h.step();
    return scene;
}

inline game::Control_angar& depot(engine::Harness& h) {
    return *h.engine().scenes().findObjectOfType<game::Control_angar>(true);
}
inline game::way_builder& builder(engine::Harness& h) {
    return *h.engine().scenes().findObjectOfType<game::way_builder>(true);
}
inline game::train_controller& controller(engine::Harness& h) {
    return *h.engine().scenes().findObjectOfType<game::train_controller>(true);
}
inline engine::GameObject& train(engine::Harness& h) {
    return controller(h).gameObject();
}
inline float frontX(engine::Harness& h) {
    return h.get(content::line::kFrontRadar).position().x;
}
// Puts the train's front at x on the main track, heading along it, as once it has left the depot.
inline void placeFrontOnMainTrack(engine::Harness& h, float x) {
    engine::GameObject& root = train(h);
    root.setRotation(engine::Quat(1, 0, 0, 0));
    const engine::Vec3 front = h.get(content::line::kFrontRadar).position();
    root.setPosition(root.position() + engine::Vec3(x - front.x, 0, content::line::kMainTrackZ - front.z));
}
// A distance the screen shows, in metres, as scene units of the selected train.
inline float unitsOf(float metres) {
    return metres / game::metresPerUnit(game::Control_angar::currentTrain);
}

// How far a point lies, across the ground, from the curved tunnel's track; nothing while it lies outside
// the tunnel's x range.
inline std::optional<float> offCurvedTrack(const engine::GameObject& tunnel, const engine::Vec3& at) {
    static const std::vector<engine::Vec3> centreline = content::line::curvedTunnelShape().centreline;
    const auto world = [&](const engine::Vec3& p) { return tunnel.position() + tunnel.rotation() * p; };
    if (!(world(centreline.front()).x < at.x && at.x < world(centreline.back()).x)) return std::nullopt;
    float nearest = 1e9f;
    for (size_t i = 1; i < centreline.size(); ++i) {
        const engine::Vec3 a = world(centreline[i - 1]), b = world(centreline[i]);
        const engine::Vec2 ab(b.x - a.x, b.z - a.z), ap(at.x - a.x, at.z - a.z);
        const float t = std::clamp(glm::dot(ap, ab) / glm::dot(ab, ab), 0.0f, 1.0f);
        nearest = std::min(nearest, glm::length(ap - ab * t));
    }
    return nearest;
}

// Chooses the line in the depot's line panel and goes, as the player does; returns once the train stands
// on the start position and the screen has cleared.
inline bool chooseLineAndGo(engine::Harness& h, int line) {
    auto& d = depot(h);
    if (!game::lineInfo(line)) return false;
    (d.*game::kLevelClicks[static_cast<size_t>(line - 1)])();
    d.showLineBgInit();
    return h.stepUntil(
        [&] {
            return !d.canStartShowLineBg && d.counter_lineBg == 0.0f && d.lineIndex == line && h.find("depo") &&
                   !h.find("depo")->activeSelf();
        },
        10.0f);
}

// The cab panel's controller buttons.
inline std::string controllerButton(const char* button) {
    namespace cab = content::general::cab;
    return std::string(cab::kCanvas) + "/" + cab::kUi + "/" + cab::kControllerBg + "/" + button;
}

// Presses the cab's start button and waits for the air, until the controller buttons take presses.
inline bool startTrain(engine::Harness& h) {
    namespace cab = content::general::cab;
    if (!h.click(std::string(cab::kCanvas) + "/" + cab::kUi + "/" + cab::kStartButton)) return false;
    return h.stepUntil([&] { return h.interactable(controllerButton(cab::kControllerUp)); }, 60.0f);
}

// Steps the controller with the panel's up and down buttons until it shows the position.
inline bool setController(engine::Harness& h, const std::string& position) {
    namespace cab = content::general::cab;
    static const std::string order[] = {"T3", "T2", "T1", "N", "X1", "X2", "X3"};
    const auto index = [](const std::string& p) {
        for (int i = 0; i < 7; ++i)
            if (order[i] == p) return i;
        return -1;
    };
    const int target = index(position);
    for (int presses = 0; presses < 8; ++presses) {
        const int now = index(game::train_controller::controllerPosition);
        if (now == target) return true;
        if (!h.click(controllerButton(now < target ? cab::kControllerUp : cab::kControllerDown))) return false;
    }
    return game::train_controller::controllerPosition == position;
}

}  // namespace driving_test
