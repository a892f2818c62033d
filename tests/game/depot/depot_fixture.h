// The driving scene "general" loaded for a depot test, with the depot's controls by path.
#pragma once

#include <string>

#include "content/game_scenes.h"
#include "content/translations/translation_setup.h"
#include "engine/audio/audio_source.h"
#include "engine/backend/headless/harness.h"
#include "engine/core/scene.h"
#include "engine/ui/image.h"
#include "game/depot/control_angar.h"
#include "game/depot/trains_rotator.h"

namespace depot_test {

inline const std::string kRoot = "depot_canvas/Control_angar";
inline const std::string kNext = kRoot + "/train_card/next_train";
inline const std::string kPrev = kRoot + "/train_card/prev_train";
inline const std::string kSelector = kRoot + "/selector_btn";
inline const std::string kCabButton = kRoot + "/cab_cam";
inline const std::string kSalonButton = kRoot + "/salon_cam";
inline const std::string kCabBack = kRoot + "/cabToAngar";
inline const std::string kSalonBack = kRoot + "/salonToAngar";
inline const std::string kPanel = kRoot + "/line_panel";
inline const std::string kBack = kPanel + "/route_controls/back";
inline const std::string kGo = kPanel + "/route_controls/go";
inline const std::string kHeading = kRoot + "/top_bar/line_heading";
inline const std::string kOverlay = "fade_canvas/go_to_line_bg";

inline std::string lineEntry(int line) {
    return kPanel + "/line_list/viewport/content/line_" + std::to_string(line);
}

struct Depot {
    engine::Harness h;
    game::Control_angar* depot = nullptr;
    game::trains_rotator* carousel = nullptr;

    // The train the depot opens on; the other process-wide values are a new process's (see tests/support).
    explicit Depot(const std::string& train = "81-717") {
        game::Control_angar::currentTrain = train;
        content::registerScenes(h.engine());
        // A hub lives on from the front end, as in the game: the card's texts are translated.
        content::translations::prepareLanguage(h.engine(), "en");
        h.build("hub_host", [](engine::Scene& s) { content::translations::addTranslationHub(s); });
        h.step();
        h.load("general");
        h.step();
        depot = h.scene()->findObjectOfType<game::Control_angar>(true);
        carousel = h.scene()->findObjectOfType<game::trains_rotator>(true);
    }

    float volume() const { return depot->clickSoundSource->volume; }
    float panelAlpha() { return h.get(kPanel).getComponent<engine::Image>()->color.a; }
    float overlayAlpha() { return h.get(kOverlay).getComponent<engine::Image>()->color.a; }
    float entryAlpha(int line) { return h.get(lineEntry(line)).getComponent<engine::Image>()->color.a; }
    engine::GameObject& ownChild(size_t i) { return *depot->gameObject().child(i); }
    // Cars placed on the start position so far.
    size_t placedCars() {
        return h.get("start_position_head_car").childCount() + h.get("start_position_car").childCount();
    }
    void openLinePanel() {
        h.click(kSelector);
        h.advance(1.0f);
    }
    // Chooses a line and goes, then waits for the whole fade.
    void goToLine(int line) {
        openLinePanel();
        h.click(lineEntry(line));
        h.click(kGo);
        h.advance(4.5f);
    }
};

}  // namespace depot_test
