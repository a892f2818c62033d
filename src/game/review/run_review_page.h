// The result window's details page: the fines by kind, a row per station and the run's plot, filled
// from the review once the window opens; the window's keys open it, close it and leave the run.
#pragma once

#include <array>
#include <string_view>

#include "engine/core/component.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

class TextTranslationHub;
class run_review;
struct Punctuality;
struct StationTiming;
struct TraceEvent;

class run_review_page : public engine::Component {
public:
    // Its actions are result_actions (game/controls/result_actions.h).
    // Station rows are shown in this many columns.
    static constexpr size_t kStationColumns = 2;

    run_review* review = nullptr;
    engine::GameObject* resultWindow = nullptr;
    engine::Button* okButton = nullptr;
    engine::Button* detailsButton = nullptr;
    engine::Button* backButton = nullptr;
    engine::GameObject* page = nullptr;
    engine::Image* plot = nullptr;
    engine::Text* fines = nullptr;
    // The stations' table: a caption over its halves, and in each half a cell a kind, a line a station
    // under its heading, so that a long line's rows stay one line each.
    struct StationCells {
        engine::Text* where = nullptr;  // the station's number, where the train stood and the bonus
        engine::Text* out = nullptr;
        engine::Text* in = nullptr;
        engine::Text* kept = nullptr;  // how the timetable was kept there
    };
    engine::Text* stationsCaption = nullptr;
    std::array<StationCells, kStationColumns> stations{};
    engine::Text* newBest = nullptr;
    engine::Text* punctuality = nullptr;  // on the result window, beside the score
    engine::Text* level = nullptr;        // on the result window, under the line's name

    void openDetails();
    void closeDetails();

protected:
    void start() override;
    void update() override;

private:
    void fill();
    std::string text(const char* id);
    struct StationRow {
        std::string where, out, in, kept;
    };
    StationRow stationRow(const TraceEvent& station, const StationTiming* timing);
    // How the timetable was kept over the run: stations on time, the worst lateness.
    std::string keptLine(const Punctuality& kept);
    // A number written with a point, with the language's decimal separator.
    std::string decimal(std::string number);

    bool filled_ = false;
    TextTranslationHub* hub_ = nullptr;
};

}  // namespace game
