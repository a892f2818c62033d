// The translation hub: start-up on first and later runs, lookups, the language list, and the
// stored language code as outside input.
#include "game/texts/text_translation_hub.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "content/translations/builtin_translations.h"
#include "content/translations/translation_setup.h"
#include "engine/backend/headless/harness.h"
#include "game/texts/translation_file.h"

namespace fs = std::filesystem;
namespace tf = game::translation_file;
using content::translations::addTranslationHub;

namespace {

// The folder the hub reads and writes. This gives only the path, so a test can decide what is
// there before the hub starts.
fs::path folderOf(engine::Harness& h) {
    return h.dataFolder() / "Translation";
}

// Makes the missing parent folders first, so a test can plant a file before any hub has run, and
// replaces a file already there. Binary mode keeps each \n as one byte, which the byte-for-byte
// comparisons rely on.
void writeFile(const fs::path& file, const std::string& content) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << content;
}

std::string readFile(const fs::path& file) {
    return tf::readBytes(file);
}

// Builds a scene with the game's usual hub and steps once so that its start-up runs. Start-up
// reads the settings and the folder, so both must be prepared before this call. The reference is
// good only while that hub lives; the test that starts several hubs keeps just the first one.
game::TextTranslationHub& startHub(engine::Harness& h, const std::string& sceneName = "fixture") {
    game::TextTranslationHub* hub = nullptr;
    h.build(sceneName, [&](engine::Scene& s) { hub = &addTranslationHub(s); });
    h.step();
    return *hub;
}

// Gives the message of a failed lookup, or an empty string when the id was found. Only a
// std::runtime_error counts as a failed lookup; an exception of another type passes through and
// fails the test.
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
    // The default of -1 tells a key that was never written from a stored 0.
    EXPECT_EQ(h.engine().settings().getInt("firstRun", -1), 0);
    EXPECT_EQ(hub.databasePath, (h.dataFolder() / "Translation").string() + "/");
    for (const auto& t : content::translations::builtinTranslations()) {
        const std::string written = readFile(folderOf(h) / (std::string(t.code) + ".qordata"));
        EXPECT_EQ(written, t.content);  // UTF-8, no mark
    }
    // Both lists are let go once the files are on disk, so they must be empty optionals and not
    // merely empty lists.
    EXPECT_FALSE(hub.TextStrings.has_value());
    EXPECT_FALSE(hub.TextFileNames.has_value());
    // Nothing is loaded: the game's ids answer from the built-in English file, others fail.
    EXPECT_EQ(hub.GetTextById("@menu_exit"), "Exit");
    EXPECT_EQ(lookupError(hub, "@no_such_id"), "QOR Translation Hub: Translation Id <@no_such_id> not found!");
}

TEST(TextTranslationHub, FirstRunLeavesAnExistingFileUntouched) {
    engine::Harness h;
    // Planted before the hub starts. The check for an existing file is made for each name by
    // itself: en is left alone with its log line, while the absent ru is still written.
    writeFile(folderOf(h) / "en.qordata", "$lang:Mine\n@score:my score\n");
    startHub(h);
    EXPECT_EQ(readFile(folderOf(h) / "en.qordata"), "$lang:Mine\n@score:my score\n");
    EXPECT_TRUE(h.engine().log().contains("Translation file en already exists."));
    EXPECT_TRUE(fs::exists(folderOf(h) / "ru.qordata"));
}

TEST(TextTranslationHub, ANameListedTwiceIsWrittenOnceFromItsFirstPosition) {
    engine::Harness h;
    // The hub is added by hand here because the usual set-up would not give it these lists. They
    // are filled in during the build, before the step that runs start-up.
    h.build("fixture", [](engine::Scene& s) {
        auto& hub = s.createObject("hub").addComponent<game::TextTranslationHub>();
        // The two lists pair up by position: the first "xx" writes "first", and the second finds
        // that file in place, so "second" is never written and one line is logged.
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
    // The text spans several lines, and these must reach the screen with \r\n breaks.
    EXPECT_EQ(hub.GetTextById("@about_text").find("\r\n") != std::string::npos, true);
    EXPECT_EQ(&hub, game::TextTranslationHub::find(h.engine()));
}

TEST(TextTranslationHub, LaterRunWithoutTheFolderIsAFirstRunAgain) {
    engine::Harness h;
    // The setting claims an earlier run, but there is no translation folder. The missing folder
    // must outweigh the setting: firstRun drops from 1 to 0 and the files are written again.
    h.engine().settings().setInt("firstRun", 1);
    h.engine().settings().setString("currentLangCode", "en");
    auto& hub = startHub(h);
    EXPECT_EQ(h.engine().settings().getInt("firstRun", -1), 0);
    EXPECT_TRUE(fs::exists(folderOf(h) / "en.qordata"));
    EXPECT_NE(lookupError(hub, "@no_such_id"), "");
}

TEST(TextTranslationHub, FirstEntryOfADuplicateIdAnswers) {
    engine::Harness h;
    // Both entries load under the same id, at positions 0 and 1, and the lower position must win.
    writeFile(folderOf(h) / "xx.qordata", "$lang:X\n@a:first\n@a:second\n");
    h.engine().settings().setInt("firstRun", 1);
    h.engine().settings().setString("currentLangCode", "xx");
    EXPECT_EQ(startHub(h).GetTextById("@a"), "first");
}

// Lookups are indexed; the entries are public and change under the index: each change must count
// for the next lookup, as a look through the entries would find.
TEST(TextTranslationHub, ALookupSeesEveryChangeToTheEntries) {
    engine::Harness h;
    writeFile(folderOf(h) / "xx.qordata", "$lang:X\n@a:first\n@b:bee\n@a:second\n");
    h.engine().settings().setInt("firstRun", 1);
    h.engine().settings().setString("currentLangCode", "xx");
    game::TextTranslationHub& hub = startHub(h);
    // References to the hub's own vectors, not copies, so each write below changes what the hub
    // holds. An id and its text share a position, so the two vectors must grow and shrink
    // together.
    auto& ids = *hub.currentDatabaseContent.id;
    auto& texts = *hub.currentDatabaseContent.text;
    ASSERT_EQ(hub.GetTextById("@a"), "first");
    ASSERT_EQ(hub.GetTextById("@b"), "bee");

    // The vector keeps its size and its storage, so an index that watched only those would miss
    // this. @a must now be found at position 2, and @renamed at position 0.
    ids[0] = "@renamed";
    EXPECT_EQ(hub.GetTextById("@a"), "second") << "the first entry now has another id";
    EXPECT_EQ(hub.GetTextById("@renamed"), "first") << "an id written in place";
    // Only the text changes and its id stays, so an answer remembered from the lookup above would
    // be stale.
    texts[1] = "wasp";
    EXPECT_EQ(hub.GetTextById("@b"), "wasp");
    // Growing may move the strings to new storage. The references stay usable because they name
    // the vectors themselves.
    ids.push_back("@c");
    texts.push_back("sea");
    EXPECT_EQ(hub.GetTextById("@c"), "sea");
    // All the entries are replaced at once: @b moves from position 1 to position 0, and an old
    // position would point past the end.
    hub.currentDatabaseContent.id = std::vector<std::string>{"@b"};
    hub.currentDatabaseContent.text = std::vector<std::string>{"other"};
    EXPECT_EQ(hub.GetTextById("@b"), "other");
    EXPECT_NE(lookupError(hub, "@c"), "") << "gone with the old entries, and no built-in file has it";
}

TEST(TextTranslationHub, AMissingTextComesFromTheBuiltInFileAndIsReportedOnce) {
    engine::Harness h;
    content::translations::prepareLanguage(h.engine(), "ru");
    // A player's Russian file that has fallen behind, and a language the game does not ship.
    writeFile(folderOf(h) / "ru.qordata", "$lang:Русский\n@menu_exit:Выйти\n");
    // Neither file has @score, so the two fall back differently: ru has a built-in file of its
    // own, xx has none and ends at English.
    writeFile(folderOf(h) / "xx.qordata", "$lang:X\n@menu_exit:Out\n");
    struct Case {
        const char* code;
        const char* id;
        const char* text;  // nullptr: no built-in file has the id
    } cases[] = {
        {"ru", "@menu_exit", "Выйти"},   // the file's own text
        {"ru", "@score", "Очки: "},      // the built-in Russian text
        {"xx", "@score", "Score: "},     // no built-in file of the language: English
        {"xx", "@no_such_id", nullptr},  // the lookup error remains
        {"", "@menu_exit", "Exit"},      // nothing chosen yet: English
    };
    auto& hub = startHub(h);
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.code) + " " + c.id);
        h.engine().settings().setString("currentLangCode", c.code);
        // These two calls take in the code just stored. The log is cleared after them, so the
        // count below sees only what the lookups report.
        hub.InitializeTranslationDatabaseContent();
        hub.InitializeStrings();
        h.engine().log().clear();
        // The second lookup must give the same answer as the first without reporting the missing
        // text again.
        for (int twice = 0; twice < 2; ++twice) {
            if (c.text)
                EXPECT_EQ(hub.GetTextById(c.id), c.text);
            else
                EXPECT_EQ(lookupError(hub, c.id),
                          std::string("QOR Translation Hub: Translation Id <") + c.id + "> not found!");
        }
        // True only where a built-in text stood in for a chosen language. For ru with @menu_exit
        // the file answered, for @no_such_id there was no text to give, and with an empty code no
        // language was chosen, so these three expect no report. Testing c.text first also keeps a
        // null pointer out of std::string.
        const bool fellBack = c.text && std::string(c.text) != "Выйти" && c.code[0];
        EXPECT_EQ(h.engine().log().count(std::string("the text <") + c.id + "> is missing"), fellBack ? 1u : 0u);
    }
}

TEST(TextTranslationHub, ABadLineKeepsTheEntriesBeforeAndTheHubLivesOn) {
    // Three ways to break a file: an entry without a colon, an entry with an empty id, and a
    // continuation with no entry before it to continue. Loading stops at the bad line, so in the
    // first file @score:2 is never reached.
    for (const char* content : {"@menu_exit:Leave\n@broken\n@score:2\n", "@menu_exit:Leave\n@:empty id\n",
                                "@@:continuation first\n@menu_exit:Leave\n"}) {
        SCOPED_TRACE(content);
        engine::Harness h;
        writeFile(folderOf(h) / "xx.qordata", content);
        h.engine().settings().setInt("firstRun", 1);
        h.engine().settings().setString("currentLangCode", "xx");
        auto& hub = startHub(h);
        // Only the third file begins with "@@". Its bad line comes first, so nothing is loaded and
        // @menu_exit answers with the built-in "Exit" instead of "Leave".
        const bool continuationFirst = content[1] == '@';
        EXPECT_EQ(hub.GetTextById("@menu_exit"), continuationFirst ? "Exit" : "Leave");
        EXPECT_EQ(hub.GetTextById("@score"), "Score: ") << "the rest of the file is not loaded";
        EXPECT_TRUE(h.engine().log().contains("xx.qordata: Wrong localization file content"));
        // The hub outlives its scene and still answers.
        h.build("next", [](engine::Scene&) {});
        h.step();
        EXPECT_EQ(game::TextTranslationHub::find(h.engine()), &hub);
    }
}

TEST(TextTranslationHub, AStoredCodeThatIsNotAFileNameLoadsNothing) {
    engine::Harness h;
    auto& hub = startHub(h);
    // A file outside the translation folder that a crafted code would reach.
    writeFile(h.dataFolder() / "outside.qordata", "@a:outside\n");
    // This file lies inside the translation folder, yet "sub/x" is refused as well: a code names a
    // file directly in the folder, never a path.
    writeFile(folderOf(h) / "sub" / "x.qordata", "@a:nested\n");
    struct Case {
        const char* code;
        bool logged;
    } cases[] = {{"../outside", true}, {"sub/x", true},    {"..", true},
                 {"en\r\n", true},     {"missing", false}, {"", false}};
    // A code that cannot be a file name is logged. "en\r\n" is among them although en.qordata
    // exists, so the line break is not trimmed away. "missing" is a proper name without a file and
    // "" means no choice; both load nothing silently.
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

// A stored code of a megabyte with control characters: one bounded line says it is no file name, and the
// texts looked up after it do not each name it again.
TEST(TextTranslationHub, AHugeStoredCodeLogsOneBoundedLine) {
    engine::Harness h;
    auto& hub = startHub(h);
    std::string code(1 << 20, 'e');
    // Three characters replace three, so the length stays at 1048576. The escape sequence sits
    // near the front, where a line that was merely cut short would still carry it.
    code.replace(5, 3, "\x1b[K");
    h.engine().log().clear();
    h.engine().settings().setString("currentLangCode", code);
    hub.InitializeTranslationDatabaseContent();
    hub.InitializeStrings();
    // No built-in file has this code, so English answers. The fallback would normally report the
    // missing text, but here it must add no second line.
    EXPECT_EQ(hub.GetTextById("@menu_exit"), "Exit");
    EXPECT_EQ(h.engine().log().lines().size(), 1u);
    EXPECT_EQ(h.engine().log().count("is not a translation file name"), 1u);
    EXPECT_LT(h.engine().log().lines().front().size(), 200u);
    EXPECT_EQ(h.engine().log().lines().front().find('\x1b'), std::string::npos);
}

TEST(TextTranslationHub, ListsEveryFileOfTheFolderEvenShortOnes) {
    engine::Harness h;
    auto& hub = startHub(h);
    // The name is found even though a comment line comes before it. The next three files have no
    // usable $lang line and are listed with an empty name, while notes.txt has the wrong ending
    // and dir.qordata is a folder, so neither appears.
    writeFile(folderOf(h) / "pt-BR.qordata", "# added by a player\n$lang:Português\n@a:b\n");
    writeFile(folderOf(h) / "short.qordata", "@a:b");
    writeFile(folderOf(h) / "nocolon.qordata", "$lang\n@a:b\n");
    writeFile(folderOf(h) / "empty.qordata", "");
    writeFile(folderOf(h) / "notes.txt", "$lang:Not a translation\n");
    fs::create_directories(folderOf(h) / "dir.qordata");
    std::map<std::string, std::string> listed;
    // Keyed by code, so the order in which the folder is read does not matter.
    for (const auto& info : hub.GetAvailableTranslations()) listed[info.langCode] = info.langName;
    const std::map<std::string, std::string> expected = {{"en", "English"}, {"ru", "Русский"}, {"pt-BR", "Português"},
                                                         {"short", ""},     {"nocolon", ""},   {"empty", ""}};
    EXPECT_EQ(listed, expected);
}

TEST(TextTranslationHub, ALanguageListSkipsWhatItCannotUseAndAlwaysOffersTheBuiltIns) {
    engine::Harness h;
    auto& hub = startHub(h);
    const fs::path folder = folderOf(h);
    writeFile(h.dataFolder() / "elsewhere.txt", "$lang:Planted\n@menu_exit:planted\n");
    // Three links that cannot be used: one leads out of the folder, one leads to itself, and one
    // leads to nothing.
    fs::create_symlink(h.dataFolder() / "elsewhere.txt", folder / "planted.qordata");
    fs::create_symlink("loop.qordata", folder / "loop.qordata");
    fs::create_symlink("nowhere", folder / "dangling.qordata");
    writeFile(folder / "own.txt", "$lang:Linked\n");
    fs::create_symlink("own.txt", folder / "linked.qordata");  // a link that stays inside the folder is read
    // The $lang line takes 11 bytes, so the file is 11 bytes over the limit.
    writeFile(folder / "huge.qordata", "$lang:Huge\n" + std::string(game::TextTranslationHub::kMaxFileBytes, '#'));
    // Removed after the hub has started, since start-up would have written it again.
    fs::remove(folder / "ru.qordata");  // a built-in language is offered without its file

    std::map<std::string, std::string> listed;
    for (const auto& info : hub.GetAvailableTranslations()) listed[info.langCode] = info.langName;
    const std::map<std::string, std::string> expected = {{"en", "English"}, {"ru", "Русский"}, {"linked", "Linked"}};
    EXPECT_EQ(listed, expected);
    for (const char* skipped : {"planted", "loop", "dangling", "huge"})
        EXPECT_EQ(h.engine().log().count(std::string("translation file ") + skipped + ".qordata is skipped"), 1u)
            << skipped;

    // A planted link is not read as the chosen language either, and a huge file is refused.
    for (const char* code : {"planted", "huge"}) {
        SCOPED_TRACE(code);
        h.engine().settings().setString("currentLangCode", code);
        hub.InitializeTranslationDatabaseContent();
        hub.InitializeStrings();
        EXPECT_TRUE(hub.currentDatabaseContent.id->empty());
        EXPECT_EQ(hub.GetTextById("@menu_exit"), "Exit");
    }
    // A built-in language without its file keeps its texts.
    h.engine().settings().setString("currentLangCode", "ru");
    // The file is gone, so nothing can be loaded from it, yet the stored code still picks the
    // built-in Russian texts over the English ones.
    hub.InitializeTranslationDatabaseContent();
    hub.InitializeStrings();
    EXPECT_EQ(hub.GetTextById("@menu_exit"), "Выход");
}

TEST(TextTranslationHub, ATranslationFolderThatIsAFileStillOffersTheBuiltIns) {
    engine::Harness h;
    // A plain file takes the folder's own path before the hub starts, so the folder can be neither
    // made nor listed. Start-up must log this and carry on.
    writeFile(folderOf(h), "not a folder");
    auto& hub = startHub(h);
    EXPECT_TRUE(h.engine().log().contains("the built-in translation files could not be written"));
    // English and Russian, offered without any file to read.
    EXPECT_EQ(hub.GetAvailableTranslations().size(), 2u);
    EXPECT_TRUE(h.engine().log().contains("cannot be listed"));
    EXPECT_EQ(game::TextTranslationHub::find(h.engine()), &hub);
}

TEST(TextTranslationHub, OnlyOneHubOutlivesItsScene) {
    engine::Harness h;
    content::translations::prepareLanguage(h.engine(), "en");
    auto& first = startHub(h, "one");
    // Each of these scenes brings a hub of its own, and after each start the first one must still
    // be the hub that is found.
    for (const char* name : {"two", "three", "four"}) {
        startHub(h, name);
        EXPECT_EQ(game::TextTranslationHub::find(h.engine()), &first);
    }
    // A scene without a hub clears away what belonged to the scenes before it, so the one hub
    // counted below is the one that outlived them all.
    h.build("empty", [](engine::Scene&) {});
    h.step();
    EXPECT_EQ(h.engine().scenes().findObjectsOfType<game::TextTranslationHub>(true).size(), 1u);
    EXPECT_EQ(first.GetTextById("@menu_exit"), "Exit");
}
