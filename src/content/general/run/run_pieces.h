// The pieces of the run part of the driving scene: the run's screen widgets, its objects on the line and
// the exchange's passengers.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "content/general/run/passenger_places.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "game/driving/exchange_walk.h"

namespace engine {
class MeshRenderer;
}

namespace content::general::run {

// The stop-position window: a panel with the indicator (a scrollbar whose handle shows the verdict).
struct StopWindow {
    engine::GameObject* window = nullptr;
    engine::GameObject* handle = nullptr;
};
StopWindow stopWindow(engine::GameObject& canvas);

// The train's passenger count on the driving screen; returns its text object.
engine::GameObject& passengerCount(engine::GameObject& canvas);
// The sign that the autopilot has the train, hidden until it takes it.
engine::GameObject& autopilotSign(engine::GameObject& canvas);

// The signal display in the cab: a lamp and a text.
struct SignalDisplay {
    engine::GameObject* display = nullptr;
    engine::GameObject* lamp = nullptr;
    engine::GameObject* text = nullptr;
};
SignalDisplay signalDisplay(engine::GameObject& canvas);

// The race against the best run under the stop and limit distances: a panel (hidden) and its text.
struct RacePanel {
    engine::GameObject* panel = nullptr;
    engine::GameObject* text = nullptr;
};
RacePanel racePanel(engine::GameObject& canvas);
// The vigilance device's lamp in a button of its own, which answers it; hidden until the level has it.
struct VigilanceDisplay {
    engine::GameObject* display = nullptr;
    engine::GameObject* lamp = nullptr;
};
VigilanceDisplay vigilanceDisplay(engine::GameObject& canvas);

// The result window (hidden) with its background, texts and the button out of the run.
struct ResultWindow {
    engine::GameObject* window = nullptr;
    engine::GameObject* background = nullptr;
    engine::GameObject* lineName = nullptr;
    engine::GameObject* level = nullptr;  // the run's challenge level, under the line's name
    engine::GameObject* fines = nullptr;
    engine::GameObject* passengers = nullptr;
    engine::GameObject* score = nullptr;
    engine::GameObject* punctuality = nullptr;  // beside the score: how the timetable was kept
    engine::GameObject* perCent = nullptr;
    engine::GameObject* mark = nullptr;
    engine::GameObject* toMenu = nullptr;
    // The way to the details page, the run's best announced, and the page itself over the window.
    engine::GameObject* details = nullptr;
    engine::GameObject* newBest = nullptr;
    engine::GameObject* page = nullptr;
    engine::GameObject* plot = nullptr;
    engine::GameObject* fineRows = nullptr;
    // The stations' table: its caption, and each half's cells (see run_review_page::StationCells).
    engine::GameObject* stationsCaption = nullptr;
    struct StationCells {
        engine::GameObject *where = nullptr, *out = nullptr, *in = nullptr, *kept = nullptr;
    };
    std::array<StationCells, 2> stations{};
    engine::GameObject* back = nullptr;
};
ResultWindow resultWindow(engine::GameObject& canvas);

// The block signal: its post, green light and red light at the children sign_layout gives.
engine::GameObject& blockSignal(engine::GameObject& parent);

// The exchange's passengers under a holder: a walking person at each place, of the look of its index,
// shown as given; with a room, drawn only for a camera inside it.
std::array<engine::GameObject*, kPassengers> passengers(engine::GameObject& holder, const RestPlaces& places,
                                                        const std::array<bool, kPassengers>& shown,
                                                        const engine::MeshRenderer* seenOnlyInside = nullptr);

// A head car's doorways on both sides, as markers in its model frame.
std::vector<game::exchange_walk::Doorway> doorways(engine::GameObject& modelFrame, const trains::TrainLook& look);

}  // namespace content::general::run
