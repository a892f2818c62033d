// The translator's check names every problem with its line.
#include "game/texts/translation_check.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/platform/temp_folder.h"

TEST(TranslationCheck, ListsRejectedDuplicateMissingAndUnusedIdsWithLines) {
    const engine::TempFolder tmp("deepline-check");
    const auto file = tmp.path() / "check.qordata";
    std::ofstream(file, std::ios::binary) << "# no header here\n"
                                             "@@:orphan\n"
                                             "@score:Score: \n"
                                             "@score:again\n"
                                             "@broken\n"
                                             "@extra:never looked up\n";
    const auto check = game::checkTranslationFile(file, {"@score", "@spd_ok"});
    const std::string f = file.string();
    const std::vector<std::string> expected = {
        f + ": no \"$lang:Name\" header in the first two lines",
        f + ":2: rejected by the game, which stops loading here: a continuation before the first entry",
        f + ":4: @score is defined again (first at line 3); the game uses the first",
        f + ":5: rejected by the game, which stops loading here: an entry without ':' between its id and its text",
        f + ":6: @extra is not used by the game",
        f + ": missing @spd_ok",
    };
    EXPECT_EQ(check.findings, expected);
    EXPECT_FALSE(check.clean());

    // A continuation after an entry is no finding, and neither is a last line without a line end.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << "$lang:Test\n@score:a\n@@:b\n@spd_ok:c";
    EXPECT_TRUE(game::checkTranslationFile(file, {"@score", "@spd_ok"}).clean());
}
