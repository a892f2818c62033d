// The station as each line dresses it: the line's own style of hall and the line's colour on its name
// signs, and every name the line announces on every sign, within its plate, in both languages.
#include <gtest/gtest.h>

#include <string>

#include "content/general/line/line_layout.h"
#include "driving_test_support.h"
#include "engine/core/engine.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/ui/text_layout.h"
#include "game/driving/station_signs.h"

namespace {

namespace line = content::line;

struct Case {
    const char* language;
    int line;
};

class StationDress : public ::testing::TestWithParam<Case> {};

TEST_P(StationDress, TheLinesStyleAndColourAndEveryNameWithinItsPlates) {
    const Case c = GetParam();
    engine::Harness h;
    driving_test::loadGeneral(h, "81-717", c.language);
    ASSERT_TRUE(driving_test::chooseLineAndGo(h, c.line));
    h.step();

    // The hall in the line's style, and no other.
    const engine::GameObject& dresses = h.get(std::string(line::kStation) + "/" + line::kStationDress);
    for (size_t i = 0; i < dresses.childCount(); ++i)
        EXPECT_EQ(dresses.child(i)->activeSelf(), static_cast<int>(i) + 1 == c.line) << dresses.child(i)->name();

    // Every name of the line, as the line builder announces it, on every sign, in the line's colour.
    auto& builder = driving_test::builder(h);
    const auto& signs = *h.engine().scenes().findObjectOfType<game::station_signs>(true);
    ASSERT_EQ(signs.nameText, builder.stationNameText);
    ASSERT_GE(signs.signs.size(), 2u);
    const std::vector<std::string> names = builder.names(c.line);
    ASSERT_FALSE(names.empty());
    for (int32_t i = 0; i < static_cast<int32_t>(names.size()); ++i) {
        SCOPED_TRACE(names[static_cast<size_t>(i)]);
        builder.specialStationIndex = i;
        builder.changeInformator();
        h.step();
        for (const game::station_signs::Sign& s : signs.signs) {
            EXPECT_EQ(s.text->text, names[static_cast<size_t>(i)]);
            const float plate = s.plate->localScale().x;
            const float width =
                engine::textMeshWidth(h.engine().font(), s.text->text, s.text->characterSize, s.text->bold);
            EXPECT_LE(width, plate - signs.margin * 1.5f) << "the name runs off its plate";
            EXPECT_LE(plate, signs.widestPlate + 1e-3f);
            const auto* r = s.plate->getComponent<engine::MeshRenderer>();
            ASSERT_NE(r, nullptr);
            EXPECT_EQ(r->material(0)->color, game::lineInfo(c.line)->badge);
        }
    }
}

std::vector<Case> everyLineInBothLanguages() {
    std::vector<Case> out;
    for (const char* language : {"en", "ru"})
        for (int l = 1; l <= game::kLineCount; ++l) out.push_back({language, l});
    return out;
}

INSTANTIATE_TEST_SUITE_P(EveryLine, StationDress, ::testing::ValuesIn(everyLineInBothLanguages()),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             return std::string(info.param.language) + "_line" + std::to_string(info.param.line);
                         });

}  // namespace
