// The autopilot's runs at the frame times of a window on a loaded machine: long and uneven frames
// (the window's loop holds none longer than a tenth of a second) give the same clean run as the
// headless fixed step.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "content/game_scenes.h"
#include "engine/backend/headless/headless_backend.h"
#include "engine/core/engine.h"
#include "engine/platform/temp_folder.h"
#include "game/autopilot/autopilot_player.h"
#include "game/autopilot/autopilot_run.h"
#include "game/driving/final_result.h"
#include "game/texts/text_translation_hub.h"

namespace {

// The headless backend with frames drawn at random from a range, and now and then a stall.
class UnevenFrames : public engine::HeadlessBackend {
public:
    UnevenFrames(float shortest, float longest, float stalls, unsigned seed)
        : frame_(shortest, longest), stalls_(stalls), rng_(seed) {}
    float frameTime() override { return chance_(rng_) < stalls_ ? kStall : frame_(rng_); }

private:
    static constexpr float kStall = 0.1f;
    std::uniform_real_distribution<float> frame_;
    std::uniform_real_distribution<float> chance_{0.0f, 1.0f};
    float stalls_;
    std::mt19937 rng_;
};

struct FrameCase {
    const char* name;
    const char* train;
    int line;
    float shortest, longest, stalls;
};

// The fifth line runs through six stations: its hint slides in and back out by a share of the way
// each frame, so at a low frame rate it is left short of its rest place, out of sight.
constexpr FrameCase kCases[] = {
    {"ten to twenty frames a second, line 5", "81-717", 5, 0.05f, 0.1f, 0.0f},
    {"5 to 60 ms with stalls, line 5", "R143", 5, 0.005f, 0.06f, 0.05f},
    {"8 to 30 ms with stalls, line 3", "81-720", 3, 0.008f, 0.03f, 0.05f},
};

TEST(AutopilotFrameTimes, LongAndUnevenFramesGiveEveryStopAndNoFines) {
    unsigned seed = 1;
    for (const FrameCase& c : kCases) {
        SCOPED_TRACE(c.name);
        engine::TempFolder folder("deepline-frame-times");
        engine::Engine engine(folder.path());
        engine.log().setEcho(false);
        engine.mixer().keepRendered = false;
        content::registerScenes(engine);
        engine.scenes().loadSceneNow(content::kFirstScene);
        const game::autopilot_player& player = game::addAutopilotPlayer(engine, c.train, c.line);
        UnevenFrames frames(c.shortest, c.longest, c.stalls, seed++);
        game::playUntilResult(engine, frames, player, 2'000'000);
        ASSERT_TRUE(player.finished()) << "stuck while " << player.doing();

        auto* hub = game::TextTranslationHub::find(engine);
        ASSERT_NE(hub, nullptr);
        const int stops = game::final_result::stopsOfLine(c.line);
        const auto& r = player.result();
        EXPECT_EQ(r.fines, hub->GetTextById("@fines_total") + "0");
        EXPECT_EQ(r.score, hub->GetTextById("@score") + std::to_string(stops * 100));
        EXPECT_EQ(r.mark, "5");
    }
}

}  // namespace
