// The "81-760" route displays: the chosen line's text on both, nothing without a line.
#include "game/informator/informator760.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/backend/headless/harness.h"
#include "game/depot/control_angar.h"
#include "game/shared/line_table.h"
#include "game/texts/text_translation_hub.h"

namespace {

using engine::Harness;

// Checks that informator760 writes one text to two text meshes when its object first becomes
// active: the last station of the line held in the depot's lineIndex. buildFixture fills a text
// hub and leaves the writer inactive, so each test decides whether the line is set before or after
// the writer starts. The pointers in Displays own nothing; they refer to objects in the Harness's
// scene, so the Harness must outlive them.
struct Displays {
    engine::GameObject* writer = nullptr;
    engine::TextMesh* gen = nullptr;
    engine::TextMesh* second = nullptr;
    game::Control_angar* depot = nullptr;
};

std::string stationText(int line, int index) {
    return "Line " + std::to_string(line) + " station " + std::to_string(index);
}

Displays buildFixture(Harness& h) {
    Displays d;
    h.build("displays", [&](engine::Scene& s) {
        auto& hub = s.createObject("TextHub").addComponent<game::TextTranslationHub>();
        hub.setEnabled(false);
        // Every station of every line, so that only the right one can be shown.
        std::vector<std::string> ids, texts;
        for (int l = 1; l <= game::kLineCount; ++l)
            for (int i = 0; i < game::lineInfo(l)->nameCount(); ++i) {
                ids.push_back(game::lineInfo(l)->stationNameId(i));
                texts.push_back(stationText(l, i));
            }
        hub.currentDatabaseContent.id = ids;
        hub.currentDatabaseContent.text = texts;
        d.depot = &s.createObject("depot").addComponent<game::Control_angar>();
        d.depot->setEnabled(false);
        d.gen = &s.createObject("GenText").addComponent<engine::TextMesh>();
        d.second = &s.createObject("secondText").addComponent<engine::TextMesh>();
        // A marker instead of an empty text, so that a display left alone differs from one that
        // was cleared.
        d.gen->text = d.second->text = "as built";
        d.writer = &s.createObject("informator760");
        auto& w = d.writer->addComponent<game::informator760>();
        w.GenText = d.gen;
        w.secondText = d.second;
        w.ctrl_angar = d.depot;
        // Holds back the component's start until a test activates the object.
        d.writer->setActive(false);
    });
    return d;
}

TEST(Informator760, ShowsTheChosenLineOnBothDisplaysWhenItStarts) {
    struct Case {
        int line;
        std::string shown;
    };
    // Each line shows its last station; no line, or a number that is none, leaves the displays.
    std::vector<Case> cases = {{0, "as built"}, {game::kLineCount + 1, "as built"}, {-1, "as built"}};
    for (int l = 1; l <= game::kLineCount; ++l)
        cases.push_back({l, stationText(l, game::lineInfo(l)->stationCount() - 1)});
    for (const Case& c : cases) {
        SCOPED_TRACE("line " + std::to_string(c.line));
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
    // Several frames, so that a display polling the depot would be caught.
    h.step(3);
    EXPECT_EQ(d.gen->text, "as built");
    EXPECT_EQ(d.second->text, "as built");
}

}  // namespace
