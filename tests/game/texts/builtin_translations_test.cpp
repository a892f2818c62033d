// The built-in translation files are complete and clean for every id the game looks up.
#include "content/translations/builtin_translations.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "engine/platform/temp_folder.h"
#include "game/texts/known_text_ids.h"
#include "game/texts/translation_check.h"
#include "game/texts/translation_file.h"

namespace tf = game::translation_file;

// The check reads from disk, so each built-in text is first written to a scratch file named after
// its code. Findings become one failure each, so a single run lists every problem of every
// language instead of stopping at the first.
TEST(BuiltinTranslations, EveryKnownIdOnceAndNothingElse) {
    const engine::TempFolder tmp("deepline-builtin-check");
    const auto& dir = tmp.path();
    for (const auto& t : content::translations::builtinTranslations()) {
        SCOPED_TRACE(t.code);
        const auto file = dir / (std::string(t.code) + tf::kExtension);
        tf::writeReplacing(file, t.content);
        const auto check = game::checkTranslationFile(file, game::knownTextIds());
        for (const auto& finding : check.findings) ADD_FAILURE() << finding;
        // A text with no header can still pass as data but would have no name to show in a
        // language list.
        EXPECT_FALSE(tf::displayName(tf::splitLines(t.content)).empty());
    }
}

TEST(BuiltinTranslations, StationNamesAreDistinctWithinEachLanguage) {
    for (const auto& t : content::translations::builtinTranslations()) {
        SCOPED_TRACE(t.code);
        std::vector<std::string> ids, texts;
        tf::loadEntries(t.content, ids, texts);
        std::set<std::string> names;
        size_t stations = 0;
        // Station ids are those that start with "@line_" and do not contain "_name"; rfind with
        // position 0 is a plain prefix test.
        for (size_t i = 0; i < ids.size(); ++i)
            if (ids[i].rfind("@line_", 0) == 0 && ids[i].find("_name") == std::string::npos) {
                ++stations;
                EXPECT_TRUE(names.insert(texts[i]).second) << texts[i];
                EXPECT_FALSE(texts[i].empty()) << ids[i];
            }
        // The terms add up to 58, so a station missing from one language fails here even when the
        // remaining names are distinct.
        EXPECT_EQ(stations, 11u + 10u + 8u + 11u + 18u);
    }
}
