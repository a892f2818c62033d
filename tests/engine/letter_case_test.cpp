// Capitals of the scripts the font covers, without a locale.
#include "engine/ui/letter_case.h"

#include <gtest/gtest.h>

TEST(LetterCase, SmallLettersOfEveryScriptTheFontCoversBecomeCapitals) {
    struct Case {
        const char* text;
        const char* capitalised;
    };
    const Case cases[] = {
        {"ёжик", "Ёжик"},       {"язык", "Язык"}, {"ђак", "Ђак"}, {"ґанок", "Ґанок"},  // Cyrillic
        {"ölçü", "Ölçü"},       {"ÿ", "Ÿ"},       {"ßa", "ßa"},   {"łódź", "Łódź"},    // Latin
        {"ňa", "Ňa"},           {"źle", "Źle"},   {"ŉ", "ŉ"},     {"ı", "I"},
        {"ωμέγα", "Ωμέγα"},     {"ή", "Ή"},       {"ς", "Σ"},     {"ώ", "Ώ"},        // Greek
        {"հայ", "Հայ"},         {"ӂ", "Ӂ"},       {"ӏ", "Ӏ"},     {"ԯ", "Ԯ"},      // Armenian, rarer Cyrillic
        {"Already", "Already"}, {"1st", "1st"},   {"", ""},       {"\xD1", "\xD1"},  // not to change
    };
    for (const Case& c : cases) EXPECT_EQ(engine::withCapitalFirst(c.text), c.capitalised) << c.text;
}
