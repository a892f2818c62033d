// Translated labels, and registering ids in a translation file.
#include "game/texts/text_processing_component.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "content/translations/translation_setup.h"
#include "engine/backend/headless/harness.h"
#include "engine/platform/temp_folder.h"
#include "engine/ui/text.h"
#include "game/texts/translation_file.h"

namespace fs = std::filesystem;
using game::TextProcessingComponent;

namespace {

// What one registration left behind: the bytes of the file afterwards and the log lines in the
// order they came.
struct Added {
    std::string content;
    std::vector<std::string> log;
};

// Truncation gives each call exactly the bytes of its case, whatever the previous case left in the
// same file. The stream is a temporary that closes at the end of its statement, so AddIdToFile
// sees the full content. When AddIdToFile throws, nothing is returned, and the caller has to read
// the file itself.
Added addTo(const fs::path& file, const std::string& before, const std::string& id, const std::string& text) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << before;
    Added out;
    TextProcessingComponent::AddIdToFile(file, id, text, [&](const std::string& l) { out.log.push_back(l); });
    out.content = game::translation_file::readBytes(file);
    return out;
}

fs::path scratch(const char* name) {
    // One folder for the program's run, removed when it ends.
    static const engine::TempFolder dir("deepline-add-id");
    // The folder is shared by the tests that use it, so each needs a file name of its own.
    return dir.path() / name;
}

}  // namespace

// A line matches when it begins with '@' and the id, so id "a" also hits "@ab:long". Only the text
// after the ':' changes, which is why that line becomes "@ab:x" and keeps its longer id. A
// replacement writes the file back with LF ends and a final line end, while an appended entry gets
// none.
TEST(TextProcessingComponent, AddIdToDatabaseAddsOrReplaces) {
    const fs::path file = scratch("table.qordata");
    struct Case {
        const char* what;
        std::string before, id, text, after;
        bool replaced;
    } cases[] = {
        {"an absent id is appended without a line end", "$lang:X\n@a:1\n", "b", "2", "$lang:X\n@a:1\n@b:2", false},
        {"an empty file gets the entry alone", "", "a", "1", "@a:1", false},
        {"a present id gets the new text", "@a:1\n@b:2\n", "a", "new", "@a:new\n@b:2\n", true},
        {"only the first match is replaced", "@a:1\n@a:2\n", "a", "x", "@a:x\n@a:2\n", true},
        {"the test is a prefix test", "@ab:long\n@a:short\n", "a", "x", "@ab:x\n@a:short\n", true},
        {"a continuation stays with its entry", "@a:1\n@@:more\n@b:2", "a", "n", "@a:n\n@@:more\n@b:2\n", true},
        {"CRLF and CR line ends come back as LF", "@a:1\r\n@b:2\r@c:3\r\n", "b", "3", "@a:1\n@b:3\n@c:3\n", true},
        {"a UTF-8 mark is not written back", "\xEF\xBB\xBF@a:1\n", "a", "x", "@a:x\n", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Added added = addTo(file, c.before, c.id, c.text);
        EXPECT_EQ(added.content, c.after);
        // A replacement logs one line more, and it comes first. The two lines shared by both
        // outcomes are therefore addressed from the end: at indexes 1 and 2 of three, or 0 and 1
        // of two.
        ASSERT_EQ(added.log.size(), c.replaced ? 3u : 2u);
        EXPECT_EQ(added.log[added.log.size() - 2], "Text " + c.text + " with Id " + c.id + " added to database");
        EXPECT_EQ(added.log.back(), "Database updated");
    }
    // The previous text is everything after the first ':', so "@a:old:text" is reported as
    // "old:text" and not cut at the second colon.
    EXPECT_EQ(addTo(file, "@a:old:text\n", "a", "new").log.front(),
              "String with id <a> has been replaced, previous text: <old:text>, current text <new>");
}

TEST(TextProcessingComponent, AFailedRegistrationLeavesTheFileAsItWas) {
    const fs::path file = scratch("failing.qordata");
    // The line "@abc" has no ':' and stands before "@a:1". Id "ab" matches it by prefix, and there
    // is no place where its text could be replaced.
    const std::string before = "$lang:X\n@abc\n@a:1\n";
    struct Case {
        const char* what;
        std::string id, text;
    } cases[] = {
        {"a matching line without ':'", "ab", "x"},    {"an id with ':'", "a:b", "x"},
        {"an id given with its '@'", "@a", "x"},       {"an empty id", "", "x"},
        {"a text with a line break", "a", "one\ntwo"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_THROW(addTo(file, before, c.id, c.text), std::runtime_error);
        // The bytes are compared after the exception, so a rejected call that had already emptied
        // or partly rewritten the file would show up here.
        EXPECT_EQ(game::translation_file::readBytes(file), before);
    }
    // A write that cannot complete keeps the old file whole.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << before;
    fs::path temporary = file;
    temporary += ".tmp";
    fs::create_directories(temporary);  // the temporary file cannot be created
    EXPECT_THROW(TextProcessingComponent::AddIdToFile(file, "a", "2", [](const std::string&) {}), std::runtime_error);
    EXPECT_EQ(game::translation_file::readBytes(file), before);
    fs::remove_all(temporary);
    // A missing file is an error, and nothing is created.
    const fs::path missing = scratch("missing.qordata");
    // Removing a file that does not exist is no error, so this holds the precondition in either
    // case.
    fs::remove(missing);
    EXPECT_THROW(TextProcessingComponent::AddIdToFile(missing, "a", "1", [](const std::string&) {}),
                 std::runtime_error);
    EXPECT_FALSE(fs::exists(missing));
}

// The language is prepared before the scene is built, so the hub has the English texts when the
// labels ask for theirs. A label that finds no translation logs the error and keeps its own text;
// the exception of the lookup does not escape from the step.
TEST(TextProcessingComponent, StartShowsTheTranslationOrKeepsTheSceneText) {
    engine::Harness h;
    content::translations::prepareLanguage(h.engine(), "en");
    engine::Text *known = nullptr, *unknown = nullptr;
    h.build("fixture", [&](engine::Scene& s) {
        content::translations::addTranslationHub(s);
        // The id is set after the component has been added. That is early enough only because the
        // lookup waits for the step below. Ids are given here without '@', and the component adds
        // it, as the logged "<@no_such_label>" shows.
        auto add = [&](const char* name, const char* id) {
            engine::GameObject& o = s.createObject(name);
            auto* t = &o.addComponent<engine::Text>("scene text");
            o.addComponent<TextProcessingComponent>().Id = id;
            return t;
        };
        known = add("known", "menu_exit");
        unknown = add("unknown", "no_such_label");
    });
    h.step();
    EXPECT_EQ(known->text, "Exit");
    EXPECT_EQ(unknown->text, "scene text");
    EXPECT_TRUE(h.engine().log().contains("QOR Translation Hub: Translation Id <@no_such_label> not found!"));
}
