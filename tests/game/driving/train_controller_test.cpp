// The controller's rates and handle poses, the start clips, the engine and running sounds, and the steering
// onto the main track.
#include "game/driving/train_controller.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/audio/audio_source.h"
#include "engine/backend/headless/harness.h"
#include "engine/core/scene.h"
#include "game/depot/control_angar.h"
#include "game/driving/way_builder.h"

namespace {

using engine::GameObject;
using engine::Vec3;

engine::ClipPtr silentClip(const char* name, float seconds) {
    return engine::AudioClip::create(name, 1, 1000, std::vector<float>(static_cast<size_t>(seconds * 1000), 0.0f));
}

// A train root with the controller, the four handles, the three sources and their clips; a line builder
// that does not run, holding the tunnel type and the station entry the controller reads.
struct TrainFixture {
    engine::Harness h;
    game::train_controller* tc = nullptr;
    game::way_builder* wb = nullptr;
    GameObject* train = nullptr;

    explicit TrainFixture(const std::string& trainId, const std::string& position = "N") {
        game::Control_angar::currentTrain = trainId;
        game::train_controller::controllerPosition = position;
        h.build("fixture", [this](engine::Scene& s) {
            GameObject& root = s.createObject("train");
            train = &root;
            tc = &root.addComponent<game::train_controller>();
            tc->handle = &root.createChild("handle_717");
            tc->handle720 = &root.createChild("handle_720");
            tc->handle720->setLocalPosition({0, 0, 0.33f});
            tc->handle707 = &root.createChild("handle_707");
            tc->handle8p6 = &root.createChild("handle_8p6");
            tc->handle8p6->setLocalPosition({0, 0.5f, 0.25f});
            tc->audioUnit = &root.createChild("audio").addComponent<engine::AudioSource>();
            tc->engineSound = &root.createChild("engine").addComponent<engine::AudioSource>();
            tc->engineSound->loop = true;
            tc->engineSound->volume = 0.0f;
            tc->runSound = &root.createChild("run").addComponent<engine::AudioSource>();
            tc->runSound->loop = true;
            tc->runSound->volume = 0.0f;
            tc->runSound->pitch = 0.5f;
            tc->startMove = silentClip("start", 0.1f);
            tc->motorStart = silentClip("motor", 1.0f);
            tc->engine717 = silentClip("hum", 2.0f);
            GameObject& line = s.createObject("line");
            line.setActive(false);
            wb = &line.addComponent<game::way_builder>();
            wb->startPositionStation = &line.createChild("station_entry");
            tc->w_build = wb;
        });
    }

    void set(const std::string& position) { game::train_controller::controllerPosition = position; }
};

TEST(TrainController, EachPositionChangesTheSpeedAtItsRate) {
    struct Case {
        const char* position;
        float from;
        float perSecond;
    };
    const Case cases[] = {{"X3", 0, 0.4f},   {"X2", 0, 0.3f},   {"X1", 0, 0.1f},  {"N", 15, -0.04f},
                          {"T1", 15, -0.3f}, {"T2", 15, -0.5f}, {"T3", 15, -0.8f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.position);
        TrainFixture f("81-717", c.position);
        f.tc->expFloat = c.from;
        f.h.advance(2.0f);
        EXPECT_NEAR(f.tc->expFloat, c.from + 2.0f * c.perSecond, 1e-3f);
    }
}

TEST(TrainController, SpeedStaysBetweenZeroAndFifteen) {
    TrainFixture f("81-717", "X3");
    f.tc->expFloat = 14.9f;
    f.h.advance(1.0f);
    EXPECT_FLOAT_EQ(f.tc->expFloat, 15.0f);

    // Full brake from the top speed stands the train in 18.75 s and never goes below zero.
    f.set("T3");
    float stoppedAt = -1.0f;
    const float t0 = f.h.engine().time().time();
    f.h.stepUntil([&] { return f.tc->expFloat <= 0.0f; }, 30.0f);
    stoppedAt = f.h.engine().time().time() - t0;
    EXPECT_NEAR(stoppedAt, 18.75f, 1.5f / 60.0f);
    f.h.advance(1.0f);
    EXPECT_EQ(f.tc->expFloat, 0.0f);
}

TEST(TrainController, MovesAlongItsOwnXAxis) {
    TrainFixture f("81-717");
    f.train->setEulerAngles({0, 90, 0});  // turned toward −z
    f.tc->expFloat = 6.0f;
    f.set("X1");  // a standing-still "N" would slow it; X1 keeps it near 6
    f.h.step(60);
    const Vec3 p = f.train->position();
    EXPECT_NEAR(p.x, 0.0f, 1e-3f);
    EXPECT_NEAR(p.z, -(6.0f + 0.05f), 0.01f);  // one second at 6 rising by 0.1 per second
}

TEST(TrainController, PosesTheSelectedTrainsHandle) {
    // Stepped down one position at a time, the way the cab panel moves the controller.
    struct Pose {
        const char* position;
        float z717;
        float x720, y720;
        float y707;
        float x8p6;
    };
    const Pose poses[] = {
        {"X3", 39.2f, -9.605f, -0.035f, 6.5f, -9.7f},    {"X2", 22.79f, -9.581f, -0.044f, 16.6f, -9.676f},
        {"X1", 12.5f, -9.554f, -0.054f, 21.2f, -9.654f}, {"N", 0.0f, -9.529257f, -0.0629f, 32.3f, -9.6273f},
        {"T1", 0.0f, -9.503f, -0.072f, 41.4f, -9.6f},    {"T2", 0.0f, -9.484f, -0.079f, 49.0f, -9.581f},
        {"T3", 0.0f, -9.463f, -0.085f, 59.4f, -9.554f}};
    for (const char* trainId : {"81-717", "81-720", "81-707", "81-717.6"}) {
        SCOPED_TRACE(trainId);
        TrainFixture f(trainId, "X3");
        for (const Pose& p : poses) {
            SCOPED_TRACE(p.position);
            f.set(p.position);
            f.h.step();
            const std::string id = trainId;
            if (id == "81-717") {
                const float z = f.tc->handle->localEulerAngles().z;
                EXPECT_NEAR(std::fmod(z + 360.0f, 360.0f), p.z717, 1e-3f);
            } else if (id == "81-720") {
                const Vec3 at = f.tc->handle720->localPosition();
                EXPECT_FLOAT_EQ(at.x, p.x720);
                EXPECT_FLOAT_EQ(at.y, p.y720);
                EXPECT_FLOAT_EQ(at.z, 0.33f);
            } else if (id == "81-707") {
                const engine::Quat want = engine::eulerDegrees(-180.0f, p.y707, -14.691f);
                EXPECT_LT(engine::angleDegrees(f.tc->handle707->localRotation(), want), 0.1f);
            } else {
                const Vec3 at = f.tc->handle8p6->localPosition();
                EXPECT_FLOAT_EQ(at.x, p.x8p6);
                EXPECT_FLOAT_EQ(at.y, 0.5f);
                EXPECT_FLOAT_EQ(at.z, 0.25f);
            }
        }
        // Only the selected train's handle moves.
        if (std::string(trainId) != "81-720") {
            EXPECT_EQ(f.tc->handle720->localPosition(), Vec3(0, 0, 0.33f));
        }
    }
}

TEST(TrainController, FirstFramePosesTheHandleEvenInNeutral) {
    TrainFixture f("81-720", "N");
    f.h.step();
    EXPECT_FLOAT_EQ(f.tc->handle720->localPosition().x, -9.529257f);
    EXPECT_EQ(f.tc->memPosition, "N");
}

TEST(TrainController, AnUnknownPositionChangesNothingButTheMemory) {
    TrainFixture f("81-720", "X2");
    f.h.step();
    f.set("X9");
    f.h.advance(1.0f);
    EXPECT_EQ(f.tc->memPosition, "X9");
    EXPECT_FLOAT_EQ(f.tc->starterValue, 1.5f);
    EXPECT_FLOAT_EQ(f.tc->handle720->localPosition().x, -9.581f);
}

TEST(TrainController, StartClipsPlayOncePerStartFromStandstill) {
    // startMove lasts 0.1 s and motorStart 1 s, so at 0.5 s only the motor clip can still sound.
    for (const char* trainId : {"81-717", "R143", "81-760"}) {
        SCOPED_TRACE(trainId);
        const bool withMotor = std::string(trainId) != "81-717";
        TrainFixture f(trainId);
        f.h.step();
        EXPECT_FALSE(f.tc->audioUnit->isPlaying());
        f.set("X1");
        f.h.step();
        EXPECT_TRUE(f.tc->audioUnit->isPlaying());
        f.h.advance(0.5f);
        EXPECT_EQ(f.tc->audioUnit->isPlaying(), withMotor);
        // Staying in X1 does not play them again.
        f.h.advance(1.0f);
        EXPECT_FALSE(f.tc->audioUnit->isPlaying());
        // Back to X1 from X2 while moving: nothing.
        f.set("X2");
        f.h.step();
        f.set("X1");
        f.h.step();
        EXPECT_FALSE(f.tc->audioUnit->isPlaying());
    }
}

TEST(TrainController, EngineHumFadesWithNeutralAndRunningNoiseKeepsItsLastState) {
    TrainFixture f("81-717", "X3");
    f.tc->expFloat = 8.0f;
    f.h.advance(0.5f);
    EXPECT_TRUE(f.tc->engineSound->isPlaying());
    EXPECT_NEAR(f.tc->engineSound->volume, 0.5f, 0.02f);
    EXPECT_FLOAT_EQ(f.tc->engineSound->pitch, f.tc->expFloat / 10.0f);
    EXPECT_FLOAT_EQ(f.tc->runSound->pitch, f.tc->expFloat / 10.0f);
    EXPECT_FLOAT_EQ(f.tc->runSound->volume, f.tc->expFloat / 10.0f);

    f.set("N");
    f.h.step();
    const float pitch = f.tc->runSound->pitch, volume = f.tc->runSound->volume, hum = f.tc->engineSound->volume;
    f.h.advance(0.25f);
    EXPECT_NEAR(f.tc->engineSound->volume, hum - 0.25f, 0.02f);
    EXPECT_FLOAT_EQ(f.tc->runSound->pitch, pitch);
    EXPECT_FLOAT_EQ(f.tc->runSound->volume, volume);

    // In gear again the hum comes back and the noise follows the speed.
    f.set("X1");
    f.h.advance(0.25f);
    EXPECT_GT(f.tc->engineSound->volume, hum - 0.25f);
    EXPECT_FLOAT_EQ(f.tc->runSound->volume, f.tc->expFloat / 10.0f);
}

TEST(TrainController, RunningNoisePitchFollowsOnlyFromSeven) {
    TrainFixture f("81-717", "X1");
    f.tc->expFloat = 5.0f;
    f.h.step();
    EXPECT_FLOAT_EQ(f.tc->runSound->pitch, 0.5f);  // as the scene left it
    EXPECT_NEAR(f.tc->runSound->volume, 0.5f, 1e-3f);
    f.tc->expFloat = 7.5f;
    f.h.step();
    EXPECT_NEAR(f.tc->runSound->pitch, 0.75f, 1e-3f);
    // Capped at full volume.
    f.tc->expFloat = 14.0f;
    f.h.step();
    EXPECT_FLOAT_EQ(f.tc->runSound->volume, 1.0f);
}

TEST(TrainController, R143HasNoHumAndItsNoiseFollowsTheSpeedInNeutral) {
    TrainFixture f("R143", "N");
    f.tc->expFloat = 10.0f;
    f.h.advance(1.0f);
    EXPECT_FALSE(f.tc->engineSound->isPlaying());
    EXPECT_FALSE(f.tc->audio_ctrl);
    EXPECT_FLOAT_EQ(f.tc->runSound->volume, std::min(1.0f, f.tc->expFloat / 10.0f));
    EXPECT_NEAR(f.tc->runSound->pitch, f.tc->expFloat / 10.0f, 1e-5f);
}

// The depot exit: four points, the train starting 5 units off the main track.
struct DepotExitFixture : TrainFixture {
    DepotExitFixture() : TrainFixture("81-717") {
        const Vec3 at[4] = {{10, 0, 20.61f}, {30, 0, 19.5f}, {50, 0, 16.7f}, {70, 0, 15.61f}};
        const float yaw[4] = {0, 8, 8, 0};
        for (int i = 0; i < 4; ++i) {
            GameObject& p = train->scene().createObject("point_" + std::to_string(i));
            p.setPosition(at[i]);
            p.setEulerAngles({0, yaw[i], 0});
            tc->wayPoints.push_back(&p);
        }
        train->setPosition({0, 0, 20.61f});
        wb->startPositionStation->setPosition({120, 0, 23.18f});
    }
};

TEST(TrainController, SettlesExactlyOntoTheMainTrackOnce) {
    DepotExitFixture f;
    f.tc->expFloat = 8.0f;
    f.set("X1");
    ASSERT_TRUE(f.h.stepUntil([&] { return f.tc->onceCorrect; }, 30.0f));
    EXPECT_EQ(f.train->position().z, 15.61f);
    EXPECT_EQ(f.train->rotation(), engine::Quat(1, 0, 0, 0));
    EXPECT_EQ(f.tc->currentPoint, 0);
    EXPECT_EQ(f.tc->special_float, 0.0f);
    // Between the bend and the station it settled within ten units of travel.
    EXPECT_LT(f.train->position().x, 70.0f + 10.0f + 1.0f);

    // Back in the settling range later: no second settling.
    f.train->setPosition({90, 0, 17.0f});
    f.h.step(10);
    EXPECT_FLOAT_EQ(f.train->position().z, 17.0f);
}

TEST(TrainController, AStandingTrainDoesNotSettle) {
    DepotExitFixture f;
    f.train->setPosition({80, 0, 16.5f});
    f.h.advance(2.0f);
    EXPECT_FLOAT_EQ(f.train->position().z, 16.5f);
    EXPECT_EQ(f.tc->special_float, 0.0f);
}

TEST(TrainController, FollowsTheDepotExitBend) {
    DepotExitFixture f;
    f.tc->expFloat = 5.0f;
    f.set("X1");
    // Halfway between points 0 and 1 the train is turned about half of point 1's 8 degrees.
    ASSERT_TRUE(f.h.stepUntil([&] { return f.train->position().x >= 20.0f; }, 10.0f));
    const float yaw = f.train->eulerAngles().y;
    EXPECT_NEAR(yaw, 4.0f, 0.5f);
    EXPECT_EQ(f.tc->currentPoint, 1);
}

TEST(TrainController, CurvedTunnelStagesRunOnlyAfterACurvedTunnel) {
    TrainFixture f("81-717", "X1");
    // Right bend points along +x, left bend points further down; the train in the right bend's range.
    for (int i = 0; i < 10; ++i) {
        GameObject& p = f.train->scene().createObject("r" + std::to_string(i));
        p.setPosition({10.0f + i * 5.0f, 0, i < 9 ? -static_cast<float>(i) : -100.0f});
        p.setEulerAngles({0, i * 10.0f, 0});
        f.tc->wayPointsTurnRight.push_back(&p);
    }
    for (int i = 0; i < 11; ++i) {
        GameObject& p = f.train->scene().createObject("l" + std::to_string(i));
        p.setPosition({60.0f + i * 5.0f, 0, -200.0f - i * 5.0f});
        f.tc->wayPointsTurnLeft.push_back(&p);
    }
    f.train->setPosition({12, 0, 0});
    f.tc->expFloat = 5.0f;

    f.wb->lastTunnel = "tunnelStr";
    f.h.step(10);
    EXPECT_EQ(f.train->rotation(), engine::Quat(1, 0, 0, 0));
    EXPECT_EQ(f.tc->currentPoint, 0);

    f.wb->lastTunnel = "tunnelTurn";
    f.h.step(10);
    EXPECT_GT(f.train->eulerAngles().y, 0.5f);
    EXPECT_EQ(f.tc->currentPoint, 1);

    // Well past the tunnel's exit everything is reset for the next curved tunnel.
    f.train->setPosition({f.tc->wayPointsTurnLeft[10]->position().x + 31.0f, 0, -300.0f});
    f.tc->special_float = 0.7f;
    f.tc->special_float_tree = 1.2f;
    f.h.step();
    EXPECT_EQ(f.tc->currentPoint, 0);
    EXPECT_EQ(f.tc->special_float, 0.0f);
    EXPECT_EQ(f.tc->special_float_tree, 0.0f);
}

}  // namespace
