// The translation file format: entries, continuations, line ends, byte-order marks, headers.
#include "game/texts/translation_file.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace tf = game::translation_file;

namespace {

using Entries = std::vector<std::pair<std::string, std::string>>;

// Decoding comes first, because loadEntries expects UTF-8 without a mark. Ids and texts arrive as
// two lists that belong together by index, and they are paired here so that a case can be compared
// in one step.
Entries load(const std::string& text) {
    std::vector<std::string> ids, texts;
    tf::loadEntries(tf::decode(text), ids, texts);
    Entries out;
    for (size_t i = 0; i < ids.size(); ++i) out.emplace_back(ids[i], texts[i]);
    return out;
}

// "A" in UTF-16 LE or BE with its mark, for the encodings a translator's editor may save in.
const std::string kUtf16Le("\xFF\xFE@\0a\0:\0\x11\x04\n\0", 12);  // "@a:Б\n"
// The length is passed explicitly because the text contains zero bytes, and a plain C string would
// end at the third one. The mark and five characters of two bytes each make 12.
const std::string kUtf16Be("\xFE\xFF\0@\0a\0:\x04\x11\0\n", 12);
// The first two bytes equal the UTF-16 LE mark, so the longer mark has to be tested first.
// Otherwise this would be read as UTF-16 with a zero after every character.
const std::string kUtf32Le("\xFF\xFE\0\0@\0\0\0a\0\0\0:\0\0\0\x11\x04\0\0", 20);

}  // namespace

// An entry needs '@' as the very first character, so "  @not:an entry" is skipped like a remark.
// In the case of invalid UTF-8, \xC3 announces a second byte that '(' cannot be: the lone byte
// turns into one replacement character and the '(' is kept.
TEST(TranslationFile, LoadsEntriesLikeTheGame) {
    struct Case {
        const char* what;
        std::string file;
        Entries expected;
    } cases[] = {
        {"a duplicate id stays in the list", "@a:one\n@a:two\n", {{"@a", "one"}, {"@a", "two"}}},
        {"a text keeps everything after the first ':'", "@t:10:30 at: the gate", {{"@t", "10:30 at: the gate"}}},
        {"two continuations join three lines", "@e:first\n@@:second\n@@x:third", {{"@e", "first\r\nsecond\r\nthird"}}},
        {"an empty text is a text", "@empty:\n@b: spaced ", {{"@empty", ""}, {"@b", " spaced "}}},
        {"CRLF line ends", "@a:1\r\n@b:2\r\n", {{"@a", "1"}, {"@b", "2"}}},
        {"CR line ends and a mix", "@a:1\r@b:2\n@c:3\r\n@@:4", {{"@a", "1"}, {"@b", "2"}, {"@c", "3\r\n4"}}},
        {"header, remarks and blank lines are skipped", "$lang:X\n# note\n\n  @not:an entry\n@a:b", {{"@a", "b"}}},
        {"ids compare exactly", "@Score:a\n@score:b", {{"@Score", "a"}, {"@score", "b"}}},
        {"a UTF-8 mark is not part of the first line", "\xEF\xBB\xBF@a:\xD0\x91", {{"@a", "\xD0\x91"}}},
        {"UTF-16 LE with its mark", kUtf16Le, {{"@a", "\xD0\x91"}}},
        {"UTF-16 BE with its mark", kUtf16Be, {{"@a", "\xD0\x91"}}},
        {"UTF-32 LE with its mark", kUtf32Le, {{"@a", "\xD0\x91"}}},
        {"invalid UTF-8 becomes the replacement character", "@a:x\xC3(", {{"@a", "x\xEF\xBF\xBD("}}},
        {"an empty file loads nothing", "", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(load(c.file), c.expected);
    }
}

TEST(TranslationFile, StopsAtTheFirstRejectedLineKeepingWhatCameBefore) {
    struct Case {
        const char* what;
        const char* file;
        int line;
        const char* message;
        // Entries read before the error stay in the caller's lists, so the count tells how far
        // loading came.
        size_t keptEntries;
    } cases[] = {
        {"a continuation before any entry", "# remark\n@@:x\n@a:b", 2, "Wrong localization file content. Exit.", 0},
        {"an entry without ':'", "@a:1\n@broken\n@b:2", 2, "Wrong localization file content at line 2", 1},
        {"an entry with an empty id", "@a:1\n@b:2\n@:text", 3, "Wrong localization file content at line 3", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> ids, texts;
        try {
            tf::loadEntries(c.file, ids, texts);
            // Reached only when nothing was thrown; without it a file that is wrongly accepted
            // could go unnoticed.
            ADD_FAILURE() << "no error";
        } catch (const tf::FormatError& e) {
            EXPECT_EQ(e.line(), c.line);
            // Only the beginning of the message is compared, which leaves room for details after
            // it.
            EXPECT_EQ(std::string(e.what()).rfind(c.message, 0), 0u) << e.what();
        }
        EXPECT_EQ(ids.size(), c.keptEntries);
    }
}

// A "$lang" header is looked for in the first two lines, and its name is all that follows the
// first ':'. Without a header the third line is taken whole, so "$lang:X" standing there gives
// "$lang:X" and not "X". When there is no third line either, the name is empty.
TEST(TranslationFile, DisplayNameFromTheHeader) {
    struct Case {
        const char* what;
        std::string file;
        std::string name;
    } cases[] = {
        {"header on the first line", "$lang:English\n@a:b", "English"},
        {"header after a UTF-8 mark", "\xEF\xBB\xBF$lang:Deutsch\n", "Deutsch"},
        {"header on the second line", "# my file\n$lang:Polski\n@a:b", "Polski"},
        {"a name with ':' is kept whole", "$lang:Lang: variant", "Lang: variant"},
        {"no header: the third line whole", "one\ntwo\nThird line: kept\n", "Third line: kept"},
        {"a header on the third line is not looked for", "a\nb\n$lang:X", "$lang:X"},
        {"a header without ':'", "$lang\n@a:b", ""},
        {"one line, no header", "@a:b", ""},
        {"an empty file", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The mark has to be removed before the lines are split, or the first line would not begin
        // with "$lang".
        EXPECT_EQ(tf::displayName(tf::splitLines(tf::decode(c.file))), c.name);
    }
}

// Single dots and spaces inside a code are accepted, but ".." is refused anywhere, even in "x..y",
// where it would not climb out of a folder. Both kinds of slash are refused on every platform.
TEST(TranslationFile, PlainCodesOnly) {
    for (const char* ok : {"en", "pt-BR", "ru", "my.lang", "x y"}) EXPECT_TRUE(tf::isPlainCode(ok)) << ok;
    for (const char* bad : {"", ".", "..", "../en", "a/b", "a\\b", "/etc/passwd", "en\n", "x..y"})
        EXPECT_FALSE(tf::isPlainCode(bad)) << bad;
}
