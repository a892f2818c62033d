// The start sequence: nothing before the press, the charging times and lamps, and the refill at 80.
#include "game/cab/train_prepare.h"

#include <gtest/gtest.h>

#include "cab_fixture.h"
#include "engine/backend/headless/harness.h"
#include "engine/core/game_object.h"
#include "engine/render/text_mesh.h"
#include "engine/ui/image.h"
#include "game/cab/information_bar.h"
#include "game/cab/message_creator.h"
#include "game/cab/train_systems_control.h"
#include "game/depot/control_angar.h"
#include "game/driving/run_fixture.h"
#include "game/driving/train_controller.h"
#include "game/driving/way_builder.h"

namespace {

using engine::GameObject;
using game::train_prepare;

// Takes the train's start sequence from the press through charging to the released controls, then
// the later refill. The helper builds the component with the buttons, texts, sounds and scripts it
// points to; tests press start, step frames until a lamp or flag changes, and compare the game
// time passed with the charging rate. The refill can be tested only after a first full charge,
// which canManageCompressor signals. This level is the compressor clip's constant sample value,
// well above that of the other clips, so the mixer's output tells whether the compressor sounds.
constexpr float kCompressor = 0.05f;

struct Prepare {
    // The frame time can be chosen so that a test can use frames long enough to jump over a whole
    // second of the sequence.
    explicit Prepare(float frameTime = engine::HeadlessBackend::kDefaultFrameTime) : h(std::nullopt, frameTime) {
        h.build("fixture", [&](engine::Scene& s) {
            cabtest::hub(s, {{"@msg_start_1", "start 1"},
                             {"@msg_start_2", "start 2"},
                             {"@msg_start_3", "start 3"},
                             {"@controller_lock", "LOCKED"},
                             {"@controller_text", "CONTROLLER"},
                             {"@compressor_busy", "BUSY"},
                             {"@compressor_standby", "STANDBY"}});
            auto& ui = s.createObject("ui");
            auto& sys = s.createObject("systems");
            p = &sys.addComponent<train_prepare>();
            p->start_buttonObj = &ui.createChild("start");
            p->start_button = &p->start_buttonObj->addComponent<engine::Button>();
            // Each pair ties a field to the object that fills it. The objects start hidden so that
            // the press can be seen to show them.
            for (auto [field, name] : {std::pair{&p->doorsBtn, "doors"},
                                       {&p->LightBtn, "light"},
                                       {&p->HeadLbtn, "head"},
                                       {&p->controllerBg, "controller"},
                                       {&p->controlPress, "press"},
                                       {&p->controlSys, "sys"},
                                       {&p->hornBtnObj, "horn"}}) {
                *field = &ui.createChild(name);
                (*field)->setActive(false);
            }
            for (auto* field : {&p->controller_t, &p->controller_x, &p->head_light_button, &p->cab_light_button}) {
                *field = &ui.createChild("btn").addComponent<engine::Button>();
                (*field)->interactable = false;
            }
            p->controllerText = &ui.createChild("controller_text").addComponent<engine::Text>();
            p->compressorText = &ui.createChild("compressor_text").addComponent<engine::Text>();
            p->generalAudio = &s.createObject("general_audio").addComponent<engine::AudioSource>();
            p->trainAudio = &s.createObject("train_audio").addComponent<engine::AudioSource>();
            p->trainAudio->clip = cabtest::levelClip("run", 0.0f);
            // A minute outlasts the whole charge, which takes about 27 seconds, so the clip cannot
            // run out first, and silence at the end means that it was stopped.
            p->compressor_au = cabtest::levelClip("compressor", kCompressor, 60.0f);
            // The check and beep clips are faint, 0.001 and 0.002, so they cannot be mistaken for
            // the compressor's 0.05.
            p->check_au = cabtest::levelClip("check", 0.001f);
            p->beep_au = cabtest::levelClip("beep", 0.002f);
            p->akb_img = &ui.createChild("akb").addComponent<engine::Image>();
            p->cs_image = &ui.createChild("cs").addComponent<engine::Image>();
            // Both lamps start red; the tests wait for each to turn green.
            p->akb_img->color = p->cs_image->color = {1, 0, 0, 1};
            // The bar's width is the charge itself: it starts at 40 and is full at 120.
            p->progressBar = &ui.createChild("bar").addComponent<engine::RectTransform>(engine::Vec2(40, 20));
            p->msg_sender = &runtest::addMessages(s);
            p->msg_sender->setEnabled(false);
            auto& train = sys.addComponent<game::train_controller>();
            // This controller, the panel, the line builder and the depot are needed because
            // something points to them, but their own frame code stays off and cannot disturb what
            // is measured.
            train.setEnabled(false);
            p->tr_ctrl = &train;
            p->trs_control = &sys.addComponent<game::trainSystemsControl>();
            p->trs_control->setEnabled(false);
            // The line builder's announcement: no line is chosen here, so only the bar takes its text.
            auto& builder = sys.addComponent<game::way_builder>();
            builder.setEnabled(false);
            p->w_build = &builder;
            auto& depot = sys.addComponent<game::Control_angar>();
            depot.setEnabled(false);
            builder.ctrl_angar = &depot;
            auto& bar = ui.createChild("bar").addComponent<game::information_bar>();
            bar.textForm = &bar.gameObject().addComponent<engine::Text>();
            bar.setEnabled(false);
            builder.inf_text = &bar;
            builder.stationNameText = &ui.createChild("sign").addComponent<engine::TextMesh>();
            // No field is given this light, so the code under test has to find it by itself. It
            // starts disabled, which lets a test see the press switch it on.
            screenLight = &s.createObject("Directional light_screen").addComponent<engine::Light>();
            screenLight->setEnabled(false);
        });
        h.step();
    }

    float bar() const { return p->progressBar->sizeDelta.x; }
    // Two of the four locked buttons stand for them all here; the charging test checks the other
    // two when this turns true.
    bool released() const { return p->controller_t->interactable && p->cab_light_button->interactable; }
    // Seconds of game time since the start press.
    float since(double pressedAt) const {
        // The times are subtracted as doubles and narrowed afterwards, so a long run does not cost
        // precision.
        return static_cast<float>(h.scene()->engine().time().timeExact() - pressedAt);
    }
    // Returns the game time of the press, the starting point that since() needs.
    double press() {
        p->start_button->click();
        return h.scene()->engine().time().timeExact();
    }

    engine::Harness h;
    train_prepare* p = nullptr;
    engine::Light* screenLight = nullptr;
};

TEST(TrainPrepare, DoesNothingBeforeTheStartPress) {
    Prepare t;
    // Ten seconds is well past the four that the start-up takes, so a sequence running without a
    // press would show in the counter or the bar.
    t.h.advance(10.0f);
    EXPECT_FLOAT_EQ(t.p->counter, 0.0f);
    EXPECT_FLOAT_EQ(t.bar(), 40.0f);
    EXPECT_FALSE(t.p->canManageCompressor);
    EXPECT_FALSE(t.p->generalAudio->isPlaying());
}

TEST(TrainPrepare, StartPressBringsUpTheCab) {
    Prepare t;
    // No frame is stepped in this test after the press, so everything checked below has to happen
    // within the click.
    t.press();
    EXPECT_TRUE(t.p->trs_control->clearToShow);
    EXPECT_FALSE(t.p->start_buttonObj->activeSelf());
    for (GameObject* o : {t.p->doorsBtn, t.p->LightBtn, t.p->HeadLbtn, t.p->controllerBg, t.p->controlPress,
                          t.p->controlSys, t.p->hornBtnObj})
        EXPECT_TRUE(o->activeSelf()) << o->name();
    EXPECT_EQ(t.p->controllerText->text, "LOCKED");
    EXPECT_EQ(t.p->controllerText->color, engine::Color(1, 0, 0, 1));
    EXPECT_TRUE(t.p->trainAudio->isPlaying());
    EXPECT_TRUE(t.p->tr_ctrl->canSearchCam);
    EXPECT_TRUE(t.screenLight->enabled());
    // The controls are visible now, but they stay locked until the charge is complete.
    EXPECT_FALSE(t.released());
}

TEST(TrainPrepare, ChargingFromFortyLightsTheLampsAndReleasesTheControls) {
    Prepare t;
    const double at = t.press();
    // Four seconds of start sounds and compressor start-up, then 3 units a second from 40.
    t.h.stepUntil([&] { return t.p->akb_img->color == engine::Color(0, 1, 0, 1); }, 40.0f);
    // The first lamp belongs to a charge of 100: 40 + 3 * 20, reached 24 seconds after the press.
    EXPECT_NEAR(t.since(at), 4.0f + 20.0f, 0.05f);
    EXPECT_NE(t.p->cs_image->color, engine::Color(0, 1, 0, 1));
    EXPECT_EQ(t.p->compressorText->text, "BUSY");
    t.h.stepUntil([&] { return t.p->cs_image->color == engine::Color(0, 1, 0, 1); }, 40.0f);
    // The second lamp follows at 105: 65 more than 40, or 21.67 seconds of charging.
    EXPECT_NEAR(t.since(at), 4.0f + 65.0f / 3.0f, 0.05f);
    EXPECT_FALSE(t.released());

    t.h.stepUntil([&] { return t.released(); }, 40.0f);
    // The release comes at the full 120: 80 / 3 = 26.67 seconds of charging, about 30.67 after the
    // press.
    EXPECT_NEAR(t.since(at), 4.0f + 80.0f / 3.0f, 0.05f);
    EXPECT_TRUE(t.p->head_light_button->interactable);
    EXPECT_TRUE(t.p->controller_x->interactable);
    EXPECT_EQ(t.p->compressorText->text, "STANDBY");
    EXPECT_EQ(t.p->controllerText->text, "CONTROLLER");
    EXPECT_EQ(t.p->controllerText->color, engine::Color(1, 1, 1, 1));
    // The start sequence is over, with its counter stopped and back at 0, and from here on the
    // refill may run.
    EXPECT_TRUE(t.p->canManageCompressor);
    EXPECT_FALSE(t.p->canStartCounter);
    EXPECT_FLOAT_EQ(t.p->counter, 0.0f);
    // The compressor is silent once the bar is full.
    t.h.step();
    // The bound is the compressor's own level and not zero, as the other clips may still be
    // sounding.
    EXPECT_LT(cabtest::mixedLevel(t.h.engine()), kCompressor);
}

TEST(TrainPrepare, RefillsFromEightyBackToFull) {
    Prepare t;
    t.press();
    t.h.stepUntil([&] { return t.p->canManageCompressor; }, 40.0f);

    // Just above the limit: for five seconds the bar must keep its exact width and the compressor
    // must rest.
    t.p->progressBar->sizeDelta.x = 81.0f;
    t.h.advance(5.0f);
    EXPECT_FLOAT_EQ(t.bar(), 81.0f);
    EXPECT_EQ(t.p->compressorText->text, "STANDBY");

    // The limit itself counts, so exactly 80 has to start the refill.
    t.p->progressBar->sizeDelta.x = 80.0f;
    const double at = t.h.engine().time().timeExact();
    // Two frames leave time for the component to notice the low bar and for the sound to reach the
    // mixer.
    t.h.step(2);
    EXPECT_TRUE(t.p->startPress);
    EXPECT_EQ(t.p->compressorText->text, "BUSY");
    EXPECT_NEAR(cabtest::mixedLevel(t.h.engine()), kCompressor, 1e-4);
    // Six seconds at 3 a second add 18, which makes about 98. A refill that ran only while the bar
    // was at or below 80 would have stopped long before.
    t.h.advance(6.0f);
    EXPECT_GT(t.bar(), 95.0f) << "the refill goes on above 80";
    t.h.stepUntil([&] { return !t.p->startPress; }, 20.0f);
    // From 80 to 120 is 40 units, or 13.33 seconds at 3 a second.
    EXPECT_NEAR(t.since(at), 40.0f / 3.0f, 0.05f);
    // The last frame can carry the bar a little past 120, so an exact match is not asked for.
    EXPECT_GE(t.bar(), 120.0f);
    EXPECT_EQ(t.p->compressorText->text, "STANDBY");
}

TEST(TrainPrepare, TheFirstCompressorSoundStartsOnceAndNotAtAllWhenItsSecondIsSkipped) {
    {
        Prepare t;
        t.press();
        // Half a second before charging begins: the compressor already sounds during the start-up.
        t.h.advance(3.5f);
        EXPECT_TRUE(t.p->canPlayCompressor);
        EXPECT_NEAR(cabtest::mixedLevel(t.h.engine()), kCompressor, 1e-4);
        // A second call must change nothing while the flag is set. Two copies of the clip would
        // mix to 0.1 instead of 0.05.
        t.p->playCompressor();
        t.h.step();
        EXPECT_NEAR(cabtest::mixedLevel(t.h.engine()), kCompressor, 1e-4) << "not started a second time";
    }
    {
        Prepare t(2.5f);  // frames that jump from 2.5 s straight to 5 s
        t.press();
        // Two frames make 5 seconds, one past the start-up's four, so the bar has begun to rise
        // although no frame fell in the second that starts the sound.
        t.h.step(2);
        EXPECT_FALSE(t.p->canPlayCompressor);
        EXPECT_GT(t.bar(), 40.0f) << "charging still begins";
    }
}

}  // namespace
