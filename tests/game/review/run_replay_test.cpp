// What a record keeps to play its run again: written and read back, frame times joined into runs, records
// from before it kept them, and damaged replay data refused with a message saying what is wrong.
#include "game/review/run_replay.h"

#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>

#include "game/review/run_record.h"

namespace {

using nlohmann::json;

game::RunReplay someReplay() {
    game::RunReplay r;
    // The seed lies above 2147483647, so it comes back right only if it is written and read as an
    // unsigned 32-bit number.
    r.seed = 4000000000u;
    // These eight frames make four runs: 5 of 1/60 s, then 1 of 0.05 s, 1 of 0 s and 1 of 1/60 s.
    // Only neighbours are joined, so the last frame starts a run of its own although its time
    // equals the first run's. The frames are numbered from 0, and the input in frame 6 falls on
    // the one that lasts 0 s.
    for (int i = 0; i < 5; ++i) r.addFrame(1.0f / 60.0f);
    r.addFrame(0.05f);
    r.addFrame(0.0f);
    r.addFrame(1.0f / 60.0f);
    r.inputs = {{0, "autopilot", true}, {1, "autopilot", false}, {6, "cab.controller_up", true}};
    return r;
}

// A null replay gives a record without replay data, which stands for the older records.
std::string recordText(const game::RunReplay* replay) {
    game::RunResult result;
    result.train = "81-717";
    result.line = 1;
    result.mark = 5;
    return game::recordJson("2026-12-31T10:00:00Z", result, {}, {}, {}, replay);
}

TEST(RunReplay, ReadsBackWhatWasWrittenWithEqualFrameTimesAsOneRun) {
    const game::RunReplay written = someReplay();
    ASSERT_EQ(written.frameTimes.size(), 4u);
    EXPECT_EQ(written.frameTimes[0].frames, 5u);
    EXPECT_EQ(written.frameCount(), 8u);

    const std::string text = recordText(&written);
    const auto read = game::readReplayText(text);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->seed, written.seed);
    ASSERT_EQ(read->frameTimes.size(), written.frameTimes.size());
    for (size_t i = 0; i < written.frameTimes.size(); ++i) {
        // The comparison is exact, with no tolerance: a frame time must come through the text as
        // the same float.
        EXPECT_EQ(read->frameTimes[i].seconds, written.frameTimes[i].seconds) << i;
        EXPECT_EQ(read->frameTimes[i].frames, written.frameTimes[i].frames) << i;
    }
    ASSERT_EQ(read->inputs.size(), 3u);
    EXPECT_EQ(read->inputs[2].frame, 6u);
    EXPECT_EQ(read->inputs[2].action, "cab.controller_up");
    EXPECT_FALSE(read->inputs[1].down);
    // The summary reads as before beside it.
    EXPECT_EQ(game::readRecordText(text).result.train, "81-717");
}

TEST(RunReplay, ARecordWrittenBeforeRecordsKeptInputsLoadsButHasNoReplay) {
    const std::string old = recordText(nullptr);
    EXPECT_EQ(game::readRecordText(old).result.line, 1);
    // Replay data that is absent gives an empty result, while damaged data throws, as the next
    // test shows.
    EXPECT_FALSE(game::readReplayText(old));
}

TEST(RunReplay, DamagedReplayDataIsRefusedSayingWhatIsWrong) {
    const game::RunReplay replay = someReplay();
    const json good = json::parse(recordText(&replay));
    struct Case {
        const char* what;
        std::function<void(json&)> damage;
        const char* message;
    };
    // The messages count inputs and frame times from 1 but frames from 0: index 2 of the inputs is
    // "input 3", while the last of 8 frames is frame 7.
    const std::vector<Case> cases = {
        {"a log cut short",
         [](json& j) {
             // The last run goes from both lists, so their lengths still agree and only the total
             // tells: 5 + 1 + 1 = 7 frames against 8. The input in frame 6 is still within them.
             j["frame_times_s"].erase(3);
             j["frame_runs"].erase(3);
         },
         "cover 7 frames of the run's 8"},
        {"frame times without their runs", [](json& j) { j["frame_runs"].erase(0); }, "are not as many"},
        {"inputs cut short", [](json& j) { j["input_down"].erase(2); }, "cut short"},
        {"an input past the last frame", [](json& j) { j["input_frame"][2] = 8; },
         "input 3 comes in frame 8, past the run's last frame 7"},
        {"inputs out of order", [](json& j) { j["input_frame"][0] = 2; }, "before the input ahead of it"},
        {"a NaN frame time (written as null)", [](json& j) { j["frame_times_s"][1] = std::nan(""); },
         "frame time 2 is not a number"},
        {"a frame time below zero", [](json& j) { j["frame_times_s"][1] = -0.01; }, "not a time of 0 s or more"},
        {"an empty run of frames", [](json& j) { j["frame_runs"][0] = 0; }, "not a count of frames"},
        {"an action the game has not", [](json& j) { j["input_action"][0] = "cab.eject"; },
         "no action of the controls"},
        {"a newer replay format", [](json& j) { j["replay_format"] = game::kReplayFormat + 1; },
         "written by a newer version of the game"},
        {"a seed out of range", [](json& j) { j["seed"] = -1; }, "\"seed\""},
    };
    for (const Case& c : cases) {
        json damaged = good;
        c.damage(damaged);
        try {
            // Writing the JSON out turns the NaN into null, so the reader meets what a file would
            // hold. An exception that is no std::runtime_error is not caught below and fails the
            // test.
            game::readReplayText(damaged.dump());
            ADD_FAILURE() << c.what << ": read without complaint";
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << c.what << ": " << e.what();
        }
    }
}

}  // namespace
