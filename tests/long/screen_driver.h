// A test driver that knows only what the driving screen shows: it reads the texts and indicators a player
// reads (speed, limit, distances, signal, messages, stop bar, door button, controller), drives with the
// cab's keys, and brakes to stop at the mark from the shown distance and speed.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Button;
class GameObject;
class Harness;
class Image;
class Scrollbar;
class Text;
}  // namespace engine

namespace screen_test {

// A distance as the driver reads it: the words before the figure (what it is the distance to) and the figure.
struct ScreenDriverReading {
    std::string to;
    float metres = 0.0f;
};

class ScreenDriver {
public:
    // Finds the driving screen of a run whose train stands on the line, and the keys in force.
    explicit ScreenDriver(engine::Harness& h);

    // After each frame: one look at the screen, and at most one key pressed for the next.
    void look();

    // The result window is up; its figures as shown.
    bool finished() const { return finished_; }
    std::string resultFines() const;
    std::string resultMark() const;

    // Each stand at a station's stop mark: what the screen said, and whether the doors opened there.
    struct Stop {
        std::string shown;
        bool doorsOpened = false;
    };
    const std::vector<Stop>& stops() const { return stops_; }

    // A stretch over which the same distance was read at both ends: what it is the distance to, how far it
    // fell, how far the shown speed says the train ran meanwhile, and the driver's frames it spans.
    struct Window {
        std::string to;
        float fell = 0.0f;
        float run = 0.0f;
        uint64_t firstFrame = 0, lastFrame = 0;
    };
    const std::vector<Window>& windows() const { return windows_; }

    // What went wrong, as the driver saw it: a distance that disagrees with the speed, an overspeed, a
    // missed stop, a stand out of the band.
    const std::vector<std::string>& complaints() const { return complaints_; }
    // Looks taken so far (one a frame).
    uint64_t frame() const { return frame_; }

    // How it drives, as a careful new driver: the speed it keeps on the open line, how far under a limit,
    // how hard it plans to brake (metres per second squared) and how far short of a red signal it stands.
    static constexpr float kCruise = 60.0f;
    static constexpr float kMargin = 4.0f;
    static constexpr float kPlannedBraking = 0.45f;
    static constexpr float kSignalStandOff = 40.0f;
    static constexpr float kStopShort = 0.5f;
    // A window of reckoning is this long by the shown speed; the driver distrusts a distance that falls
    // by a tenth more or less than that.
    static constexpr float kWindowRun = 100.0f;
    static constexpr float kTrust = 0.1f;

private:
    using Reading = ScreenDriverReading;
    struct Reckoning {
        std::optional<Reading> start;
        float last = 0.0f;
        float run = 0.0f;
        uint64_t firstFrame = 0;
    };
    enum class Phase { Preparing, Driving, Exchange, Leaving };
    // One look at the screen: the speed and the three distances.
    struct Seen {
        float kmh = 0.0f;
        std::optional<Reading> stop, limit, signal;
    };

    void reckon(Reckoning& r, const std::optional<Reading>& now, float metresRun);
    void drive(const Seen& seen, float dt);
    void steerTowards(int position);
    void press(const std::string& key);
    bool showing(const std::string& message) const;
    void complain(const std::string& what);

    engine::Harness& h_;
    // The screen.
    engine::Text* speed_ = nullptr;
    engine::Text* limit_ = nullptr;
    engine::Text* stopDistance_ = nullptr;
    engine::Text* limitDistance_ = nullptr;
    engine::Text* signal_ = nullptr;
    engine::GameObject* infoPanel_ = nullptr;
    engine::Text* infoMessage_ = nullptr;
    engine::GameObject* stopWindow_ = nullptr;
    engine::Image* stopHandle_ = nullptr;
    engine::Button* doors_ = nullptr;
    engine::Button* controllerUp_ = nullptr;
    engine::Text* controller_ = nullptr;
    engine::GameObject* startButton_ = nullptr;
    engine::GameObject* resultWindow_ = nullptr;
    engine::Text* fines_ = nullptr;
    engine::Text* mark_ = nullptr;
    // The words it reads them by, in the screen's language.
    std::string stopMark_, stoodShort_, stoodPast_, nextLimit_, red_, overspeed_, missedStop_;
    // The keys in force.
    std::string up_, down_, start_, doorsKey_;

    Phase phase_ = Phase::Preparing;
    std::string held_;
    bool finished_ = false;
    bool served_ = false;    // the station ahead is done with (or lost) until its stop text goes
    float standing_ = 0.0f;  // seconds standing at the mark without the doors answering
    bool overspeed_seen_ = false;
    bool missed_seen_ = false;
    Reckoning toStop_, toLimit_, toSignal_;
    std::vector<Stop> stops_;
    std::vector<Window> windows_;
    std::vector<std::string> complaints_;
    uint64_t frame_ = 0;
};

}  // namespace screen_test
