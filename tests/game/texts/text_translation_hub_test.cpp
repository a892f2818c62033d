// The translation hub: start-up on first and later runs, lookups, the language list, and the
// stored language code as outside input.
#include "game/texts/text_translation_hub.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "content/translations/builtin_translations.h"
#include "content/translations/translation_setup.h"
#include "engine/backend/headless/harness.h"
#include "game/texts/translation_file.h"

namespace fs = std::filesystem;
namespace tf = game::translation_file;
using content::translations::addTranslationHub;

namespace {

fs::path folderOf(engine::Harness& h) {
    return h.dataFolder() / "Translation";
}

void writeFile(const fs::path& file, const std::string& content) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << content;
}

std::string readFile(const fs::path& file) {
    return tf::readBytes(file);
}

game::TextTranslationHub& startHub(engine::Harness& h, const std::string& sceneName = "fixture") {
    game::TextTranslationHub* hub = nullptr;
    h.build(sceneName, [&](engine::Scene& s) { hub = &addTranslationHub(s); });
    h.step();
    return *hub;
}

std::string lookupError(const game::TextTranslationHub& hub, const std::string& id) {
    try {
        hub.GetTextById(id);
    } catch (const std::runtime_error& e) {
        return e.what();
    }
    return "";
}

}  // namespace

TEST(TextTranslationHub, FirstRunWritesTheBuiltInFilesAndLoadsNothing) {
    engine::Harness h;
    auto& hub = startHub(h);
    EXPECT_EQ(h.engine().settings().getInt("firstRun", -1), 0);
    EXPECT_EQ(hub.databasePath, (h.dataFolder() / "Translation").string() + "/");
    for (const auto& t : content::translations::builtinTranslations()) {
        const std::string written = readFile(folderOf(h) / (std::string(t.code) + ".qordata"));
        EXPECT_EQ(written, t.content);  // UTF-8, no mark
    }
    EXPECT_FALSE(hub.TextStrings.has_value());
    EXPECT_FALSE(hub.TextFileNames.has_value());
    EXPECT_EQ(lookupError(hub, "@score"), "QOR Translation Hub: Translation Id <@score> not found!");
}

TEST(TextTranslationHub, FirstRunLeavesAnExistingFileUntouched) {
    engine::Harness h;
    writeFile(folderOf(h) / "en.qordata", "$lang:Mine\n@score:my score\n");
    startHub(h);
    EXPECT_EQ(readFile(folderOf(h) / "en.qordata"), "$lang:Mine\n@score:my score\n");
    EXPECT_TRUE(h.engine().log().contains("Translation file en already exists."));
    EXPECT_TRUE(fs::exists(folderOf(h) / "ru.qordata"));
}

TEST(TextTranslationHub, ANameListedTwiceIsWrittenOnceFromItsFirstPosition) {
    engine::Harness h;
    h.build("fixture", [](engine::Scene& s) {
        auto& hub = s.createObject("hub").addComponent<game::TextTranslationHub>();
        hub.TextFileNames = std::vector<std::string>{"xx", "xx"};
        hub.TextStrings = std::vector<std::string>{"first", "second"};
    });
    h.step();
    EXPECT_EQ(readFile(folderOf(h) / "xx.qordata"), "first");
    EXPECT_EQ(h.engine().log().count("Translation file xx already exists."), 1u);
}

TEST(TextTranslationHub, LaterRunLoadsTheConfirmedLanguage) {
    engine::Harness h;
    content::translations::prepareLanguage(h.engine(), "ru");
    auto& hub = startHub(h);
    EXPECT_EQ(hub.GetTextById("@menu_exit"), "Выход");
    EXPECT_EQ(hub.GetTextById("@about_text").find("\r\n") != std::string::npos, true);
    EXPECT_EQ(&hub, game::TextTranslationHub::find(h.engine()));
}

TEST(TextTranslationHub, LaterRunWithoutTheFolderIsAFirstRunAgain) {
    engine::Harness h;
    h.engine().settings().setInt("firstRun", 1);
    h.engine().settings().setString("currentLangCode", "en");
    auto& hub = startHub(h);
    EXPECT_EQ(h.engine().settings().getInt("firstRun", -1), 0);
    EXPECT_TRUE(fs::exists(folderOf(h) / "en.qordata"));
    EXPECT_NE(lookupError(hub, "@score"), "");
}

TEST(TextTranslationHub, FirstEntryOfADuplicateIdAnswers) {
    engine::Harness h;
    writeFile(folderOf(h) / "xx.qordata", "$lang:X\n@a:first\n@a:second\n");
    h.engine().settings().setInt("firstRun", 1);
    h.engine().settings().setString("currentLangCode", "xx");
    EXPECT_EQ(startHub(h).GetTextById("@a"), "first");
}

TEST(TextTranslationHub, ABadLineEndsTheLoadKeepingTheEntriesBefore) {
    engine::Harness h;
    writeFile(folderOf(h) / "xx.qordata", "@a:1\n@broken\n@b:2\n");
    h.engine().settings().setInt("firstRun", 1);
    h.engine().settings().setString("currentLangCode", "xx");
    auto& hub = startHub(h);
    EXPECT_EQ(hub.GetTextById("@a"), "1");
    EXPECT_NE(lookupError(hub, "@b"), "");
    EXPECT_TRUE(h.engine().log().contains("Wrong localization file content at line 2"));
}

TEST(TextTranslationHub, AStoredCodeThatIsNotAFileNameLoadsNothing) {
    engine::Harness h;
    auto& hub = startHub(h);
    // A file outside the translation folder that a crafted code would reach.
    writeFile(h.dataFolder() / "outside.qordata", "@a:outside\n");
    writeFile(folderOf(h) / "sub" / "x.qordata", "@a:nested\n");
    struct Case {
        const char* code;
        bool logged;
    } cases[] = {{"../outside", true}, {"sub/x", true},    {"..", true},
                 {"en\r\n", true},     {"missing", false}, {"", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        h.engine().log().clear();
        h.engine().settings().setString("currentLangCode", c.code);
        hub.InitializeTranslationDatabaseContent();
        hub.InitializeStrings();
        EXPECT_TRUE(hub.currentDatabaseContent.id->empty());
        EXPECT_EQ(h.engine().log().count("is not a translation file name"), c.logged ? 1u : 0u);
    }
}

TEST(TextTranslationHub, ListsEveryFileOfTheFolderEvenShortOnes) {
    engine::Harness h;
    auto& hub = startHub(h);
    writeFile(folderOf(h) / "pt-BR.qordata", "# added by a player\n$lang:Português\n@a:b\n");
    writeFile(folderOf(h) / "short.qordata", "@a:b");
    writeFile(folderOf(h) / "nocolon.qordata", "$lang\n@a:b\n");
    writeFile(folderOf(h) / "empty.qordata", "");
    writeFile(folderOf(h) / "notes.txt", "$lang:Not a translation\n");
    fs::create_directories(folderOf(h) / "dir.qordata");
    std::map<std::string, std::string> listed;
    for (const auto& info : hub.GetAvailableTranslations()) listed[info.langCode] = info.langName;
    const std::map<std::string, std::string> expected = {{"en", "English"}, {"ru", "Русский"}, {"pt-BR", "Português"},
                                                         {"short", ""},     {"nocolon", ""},   {"empty", ""}};
    EXPECT_EQ(listed, expected);
}

TEST(TextTranslationHub, OnlyOneHubOutlivesItsScene) {
    engine::Harness h;
    content::translations::prepareLanguage(h.engine(), "en");
    auto& first = startHub(h, "one");
    for (const char* name : {"two", "three", "four"}) {
        startHub(h, name);
        EXPECT_EQ(game::TextTranslationHub::find(h.engine()), &first);
    }
    h.build("empty", [](engine::Scene&) {});
    h.step();
    EXPECT_EQ(h.engine().scenes().findObjectsOfType<game::TextTranslationHub>(true).size(), 1u);
    EXPECT_EQ(first.GetTextById("@menu_exit"), "Exit");
}
