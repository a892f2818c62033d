// The "81-760" route displays: the chosen line's text on both, nothing without a line.
#include "game/informator/informator760.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/backend/headless/harness.h"
#include "game/depot/control_angar.h"
#include "game/texts/text_translation_hub.h"

namespace {

using engine::Harness;

// Sets up two text displays, a depot and a text table, and checks that the writer puts the chosen
// line's text on both when it starts, and only then. The pointers do not own their objects, which
// belong to the harness's scene, so the harness must outlive them. buildFixture() leaves the
// writer inactive; whether the line is chosen before or after its activation is what separates the
// two tests.
struct Displays {
    engine::GameObject* writer = nullptr;
    engine::TextMesh* gen = nullptr;
    engine::TextMesh* second = nullptr;
    game::Control_angar* depot = nullptr;
};

Displays buildFixture(Harness& h) {
    Displays d;
    h.build("displays", [&](engine::Scene& s) {
        auto& hub = s.createObject("TextHub").addComponent<game::TextTranslationHub>();
        hub.setEnabled(false);
        hub.currentDatabaseContent.id =
            std::vector<std::string>{"@line_1_9", "@line_2_8", "@line_3_6", "@line_4_9", "@line_5_16"};
        hub.currentDatabaseContent.text = std::vector<std::string>{"End 1", "End 2", "End 3", "End 4", "End 5"};
        d.depot = &s.createObject("depot").addComponent<game::Control_angar>();
        d.depot->setEnabled(false);
        d.gen = &s.createObject("GenText").addComponent<engine::TextMesh>();
        d.second = &s.createObject("secondText").addComponent<engine::TextMesh>();
        d.gen->text = d.second->text = "as built";
        d.writer = &s.createObject("informator760");
        auto& w = d.writer->addComponent<game::informator760>();
        w.GenText = d.gen;
        w.secondText = d.second;
        w.ctrl_angar = d.depot;
        // Keeps the writer from starting until a test activates it.
        d.writer->setActive(false);
    });
    return d;
}

TEST(Informator760, ShowsTheChosenLineOnBothDisplaysWhenItStarts) {
    struct Case {
        int line;
        const char* shown;
    };
    const Case cases[] = {{0, "as built"}, {1, "End 1"}, {2, "End 2"},    {3, "End 3"},
                          {4, "End 4"},    {5, "End 5"}, {6, "as built"}, {-1, "as built"}};
    for (const Case& c : cases) {
        SCOPED_TRACE("line " + std::to_string(c.line));
        // The writer sets the text only when it starts, so each case needs a fresh scene.
        Harness h;
        Displays d = buildFixture(h);
        h.step();
        d.depot->lineIndex = c.line;
        d.writer->setActive(true);
        h.step();
        EXPECT_EQ(d.gen->text, c.shown);
        EXPECT_EQ(d.second->text, c.shown);
        EXPECT_FALSE(h.engine().log().contains("not found"));
    }
}

TEST(Informator760, StartedBeforeALineIsChosenShowsNothingLater) {
    Harness h;
    Displays d = buildFixture(h);
    d.writer->setActive(true);
    h.step();
    d.depot->lineIndex = 2;
    // Further frames show that a line chosen after the start is not picked up.
    h.step(3);
    EXPECT_EQ(d.gen->text, "as built");
    EXPECT_EQ(d.second->text, "as built");
}

}  // namespace
