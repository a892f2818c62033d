// The info and picture panels, the information line and the pass-through hint.
#include <gtest/gtest.h>

#include "engine/backend/headless/harness.h"
#include "engine/core/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/texture_text.h"
#include "game/cab/continue_message.h"
#include "game/cab/information_bar.h"
#include "game/cab/message_creator.h"
#include "game/driving/time.h"

namespace {

using engine::Color;
using engine::GameObject;

// Runs the cab's text widgets in a headless harness and checks what they show after a given time.
// PanelsFixture and BarFixture build a small scene, hand the component its objects and step once;
// a test then calls the component or sets its flags and steps on, because the widgets change frame
// by frame. The info panel fades in, waits and fades out by itself, while the picture panel waits
// for a request. The picture panel's state and its hide request are static members of
// message_creator, so they are shared between fixtures and outlive each one.
struct PanelsFixture {
    engine::Harness h;
    game::message_creator* mc = nullptr;
    GameObject* info = nullptr;
    GameObject* pic = nullptr;

    PanelsFixture() {
        h.build("fixture", [&](engine::Scene& s) {
            GameObject& o = s.createObject("messages");
            mc = &o.addComponent<game::message_creator>();
            info = &o.createChild("info");
            info->addComponent<engine::Image>().color = Color::clear();
            // Child order matters: icon() reads child 0 and line() child 1. The picture panel
            // below has it the other way round, its text first and its image second.
            info->createChild("icon").addComponent<engine::Text>();
            info->createChild("line").addComponent<engine::Text>();
            info->setActive(false);
            pic = &o.createChild("picture");
            pic->addComponent<engine::Image>().color = Color::clear();
            pic->createChild("line").addComponent<engine::Text>();
            pic->createChild("image").addComponent<engine::Image>();
            pic->setActive(false);
            mc->messageWithInfoObject = info;
            mc->messageWithPictureObject = pic;
        });
        h.step();
    }
    engine::Text& icon() const { return *info->child(0)->getComponent<engine::Text>(); }
    engine::Text& line() const { return *info->child(1)->getComponent<engine::Text>(); }
    float infoAlpha() const { return info->getComponent<engine::Image>()->color.a; }
    float picAlpha() const { return pic->getComponent<engine::Image>()->color.a; }
};

TEST(MessageCreator, EachKindHasItsIcon) {
    struct Case {
        const char* kind;
        const char* icon;
        Color color;
    };
    const Case cases[] = {{"allert", "!", {1, 0, 0, 1}},
                          {"info", "i", {0, 0.627451f, 1, 1}},
                          {"bonus", "C+", {0, 1, 0.12941177f, 1}},
                          {"fine", "C-", {1, 0, 0, 1}}};
    PanelsFixture f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        f.mc->createMessage(c.kind, std::string("text of ") + c.kind, 0);
        // Longer than the fade-in of about 1.1 s, so the icon's alpha is back at 1 and the whole
        // colour can be compared. It is also shorter than the stay, so the next kind replaces a
        // message still on show.
        f.h.advance(1.5f);
        EXPECT_EQ(f.icon().text, c.icon);
        EXPECT_EQ(f.icon().color, c.color);
        EXPECT_EQ(f.line().text, std::string("text of ") + c.kind);
    }
    // A kind not in the table keeps the previous icon; the kinds are case-sensitive.
    f.mc->createMessage("Info", "unknown kind", 0);
    f.h.step();
    // "C-" is left over from "fine", the last row of the table; the text changes even though the
    // icon does not.
    EXPECT_EQ(f.icon().text, "C-");
    EXPECT_EQ(f.line().text, "unknown kind");
}

TEST(MessageCreator, InfoPanelFadesInStaysTenSecondsAndFadesOut) {
    PanelsFixture f;
    f.mc->createMessage("info", "hello", 0);
    f.h.step();
    EXPECT_TRUE(f.info->activeSelf());
    // 0.78 at 0.7 per second: about 1.1 s.
    ASSERT_TRUE(f.h.stepUntil([&] { return f.mc->startAutoHide; }, 2.0f));
    // 0.78 / 0.7 is 1.114 s; the tolerance takes in the fixture's own step and the frame on which
    // the threshold is noticed.
    EXPECT_NEAR(f.h.engine().time().time(), 1.13f, 0.05f);
    EXPECT_GE(f.infoAlpha(), 0.78f);
    EXPECT_EQ(f.line().color.a, 1.0f);
    EXPECT_EQ(f.icon().color.a, 1.0f);
    // 9.8 s and then 0.3 s more put the ten-second limit between two checks, counted from the
    // moment startAutoHide rose.
    f.h.advance(9.8f);
    EXPECT_TRUE(f.mc->startAutoHide);
    f.h.advance(0.3f);
    EXPECT_FALSE(f.mc->startAutoHide);
    EXPECT_LT(f.infoAlpha(), 0.78f);
    // The background turns black with the alpha; the texts take the alpha too.
    EXPECT_EQ(f.info->getComponent<engine::Image>()->color.r, 0.0f);
    EXPECT_FLOAT_EQ(f.line().color.a, f.infoAlpha());
    ASSERT_TRUE(f.h.stepUntil([&] { return !f.info->activeSelf(); }, 2.0f));
    EXPECT_EQ(f.infoAlpha(), 0.0f);
    EXPECT_EQ(f.line().color.a, 0.0f);
    // The wait counter must be back at zero, or the next message would start with part of its ten
    // seconds used up.
    EXPECT_EQ(f.mc->standBy, 0.0f);
}

TEST(MessageCreator, ANewMessageDuringTheFadeOutStartsOverFromTheCurrentAlpha) {
    PanelsFixture f;
    f.mc->createMessage("info", "first", 0);
    // About 1.1 s of fading in and 10 s of staying leave some 0.4 s of fading out. The two asserts
    // below make sure that the panel really is caught halfway, since the rest of the test means
    // nothing otherwise.
    f.h.advance(11.5f);  // shown, and fading out
    const float alpha = f.infoAlpha();
    ASSERT_GT(alpha, 0.0f);
    ASSERT_LT(alpha, 0.78f);
    f.mc->createMessage("allert", "second", 0);
    f.h.step();
    EXPECT_GT(f.infoAlpha(), alpha);
    EXPECT_EQ(f.mc->standBy, 0.0f);
    ASSERT_TRUE(f.h.stepUntil([&] { return f.mc->startAutoHide; }, 2.0f));
    // Nearly a full stay after the second fade-in: time carried over from the first message would
    // have hidden the panel by now.
    f.h.advance(9.5f);
    EXPECT_TRUE(f.info->activeSelf());
    EXPECT_GE(f.infoAlpha(), 0.78f);
}

TEST(MessageCreator, PictureMessageStaysUntilAHideRequest) {
    PanelsFixture f;
    // The kind does not matter for the picture message.
    f.mc->createMessage("fine", "red signal ahead", 1);
    EXPECT_TRUE(game::message_creator::currentSecMsgState);
    // Twice the info panel's stay, to show that no timer closes this one.
    f.h.advance(20.0f);
    EXPECT_TRUE(f.pic->activeSelf());
    EXPECT_GE(f.picAlpha(), 0.78f);
    EXPECT_EQ(f.pic->child(0)->getComponent<engine::Text>()->text, "red signal ahead");
    EXPECT_EQ(f.pic->child(1)->getComponent<engine::Image>()->color.a, 1.0f);
    EXPECT_EQ(f.icon().text, "");  // the info panel is untouched

    // The request is a static flag, not a call on the component. The next frame takes it up by
    // clearing showSecondMessage, but the panel stays active until its fade is done, and only then
    // are both static flags expected to be down.
    game::message_creator::hideMessageWithPic = true;
    f.h.step();
    EXPECT_FALSE(f.mc->showSecondMessage);
    ASSERT_TRUE(f.h.stepUntil([&] { return !f.pic->activeSelf(); }, 2.0f));
    EXPECT_FALSE(game::message_creator::hideMessageWithPic);
    EXPECT_FALSE(game::message_creator::currentSecMsgState);
    // Unlike the info panel, which must end at exactly 0, this alpha may end slightly below it.
    EXPECT_LE(f.picAlpha(), 0.0f);
}

TEST(MessageCreator, OtherTypesChangeNothing) {
    PanelsFixture f;
    // 0 selects the info panel and 1 the picture panel, so 2 and -1 are the nearest values on
    // either side.
    f.mc->createMessage("info", "ignored", 2);
    f.mc->createMessage("info", "ignored", -1);
    f.h.step();
    EXPECT_FALSE(f.info->activeSelf());
    EXPECT_FALSE(f.pic->activeSelf());
    EXPECT_EQ(f.line().text, "");
    EXPECT_FALSE(game::message_creator::currentSecMsgState);
}

// The information line on a canvas whose origin is the screen's lower-left corner.
struct BarFixture {
    engine::Harness h;
    game::information_bar* bar = nullptr;
    GameObject* line = nullptr;
    game::time* clock = nullptr;

    BarFixture() {
        h.build("fixture", [&](engine::Scene& s) {
            GameObject& canvas = s.createObject("canvas");
            canvas.addComponent<engine::Canvas>();
            GameObject& origin = canvas.createChild("origin");
            origin.setPosition({960, 540, 0});
            GameObject& strip = origin.createChild("strip");
            // The strip is 1920 wide and centred on the origin, so its left end is at -960. The
            // line's box is 400 wide and centred at 500, so it starts at 300; the scroll time
            // expected below comes from these two numbers.
            strip.addComponent<engine::RectTransform>(engine::Vec2(1920, 56));
            strip.setLocalPosition({0, 400, 0});
            line = &strip.createChild("line");
            line->addComponent<engine::RectTransform>(engine::Vec2(400, 50));
            line->addComponent<engine::Text>("first text");
            line->setLocalPosition({500, 0, 0});
            bar = &line->addComponent<game::information_bar>();
            GameObject& c = s.createObject("clock");
            // On an inactive object the clock does not run, so currentTime keeps the fixed text
            // set here and the bar has a known string to show.
            c.setActive(false);
            clock = &c.addComponent<game::time>();
            clock->currentTime = "12:34:56";
            bar->timeScript = clock;
        });
        h.step();
    }
    std::string shown() const { return line->getComponent<engine::Text>()->text; }
};

TEST(InformationBar, ScrollsOutThenShowsTheClockForSevenSeconds) {
    BarFixture f;
    const engine::Vec3 start = f.bar->startPosition;
    // 50 units per second until the text's right end (not its wider box's) passes the strip's left end, at
    // canvas x −960: the box's left end starts at 500 − 200.
    const float text =
        engine::textWidth(f.h.engine().font(), "first text", f.line->getComponent<engine::Text>()->fontSize);
    // canGo drops when the pass ends. The way is 1260 units plus the text's width, so 25.2 s plus
    // width / 50; the 40 s limit leaves room for a text up to 740 units wide.
    ASSERT_TRUE(f.h.stepUntil([&] { return !f.bar->canGo; }, 40.0f));
    EXPECT_NEAR(f.h.engine().time().time(), (300.0f + text + 960.0f) / 50.0f, 0.05f);
    EXPECT_EQ(f.line->localPosition().x, 0.0f);
    f.h.step();
    EXPECT_EQ(f.shown(), "12:34:56");
    // A text written now is overwritten by the clock, and shown at the next pass only once taken.
    f.line->getComponent<engine::Text>()->text = "Next station: A";
    f.h.step();
    EXPECT_EQ(f.shown(), "12:34:56");
    f.line->getComponent<engine::Text>()->text = "Next station: B";
    // This takes the text now in the widget as the one for the next pass, so it has to come before
    // the next step, when the clock overwrites the widget. Text A was not taken and is lost.
    f.bar->updateLastText();
    // The pause began a few frames earlier, so the new pass is already under way by now; at 50
    // units a second, the 3 units allowed below are 0.06 s of scrolling.
    f.h.advance(7.0f);
    EXPECT_TRUE(f.bar->canGo);
    EXPECT_EQ(f.shown(), "Next station: B");
    // A new pass from the start position.
    EXPECT_NEAR(f.line->position().x, start.x, 3.0f);
}

TEST(ContinueMessage, SlidesInStaysAndSlidesOutOnce) {
    engine::Harness h;
    game::continue_message* hint = nullptr;
    GameObject* rest = nullptr;
    GameObject* show = nullptr;
    h.build("fixture", [&](engine::Scene& s) {
        rest = &s.createObject("rest");
        rest->setPosition({1000, 0, 0});
        show = &s.createObject("show");
        show->setPosition({600, 0, 0});
        GameObject& panel = s.createObject("hint");
        panel.setPosition({1000, 0, 0});
        hint = &panel.addComponent<game::continue_message>();
        hint->marker1 = rest;
        hint->marker2 = show;
    });
    h.advance(1.0f);
    EXPECT_EQ(hint->gameObject().position().x, 1000.0f);  // idle

    hint->canShow = true;
    h.step();
    // The way from 1000 to 600 is 400 units, so the first frame covers 40.
    EXPECT_FLOAT_EQ(hint->gameObject().position().x, 960.0f);  // a tenth of the way per frame
    h.advance(5.0f);
    // Each frame leaves nine tenths of the remaining way, so 400 units shrink below 0.01 after
    // about 101 frames.
    EXPECT_NEAR(hint->gameObject().position().x, 600.0f, 0.01f);
    // Started again while running: the timer is not restarted.
    hint->canShow = true;
    // 10.5 s after the first start. Had the second request restarted the timer, the hint would be
    // only 5.5 s into its stay and still at 600.
    h.advance(5.5f);
    EXPECT_GT(hint->gameObject().position().x, 950.0f);  // on its way back
    EXPECT_TRUE(hint->canShow);
    h.advance(1.5f);
    // The component clears its own flag and timer once the hint is back, which leaves it ready for
    // another request.
    EXPECT_FALSE(hint->canShow);
    EXPECT_EQ(hint->standBy, 0.0f);
}

}  // namespace
