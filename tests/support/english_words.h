// English in a text that should be in another language: a Latin word of two letters or more, or a Latin
// unit after a figure, that is none of the names and key caps every language writes as they are.
#pragma once

#include <set>
#include <string>

namespace testsupport {

// Latin words that are no English: the game's and the social sites' names and key caps (keyboards
// everywhere label Enter, Tab and Backspace so).
inline const std::set<std::string> kNotEnglish = {"Deepline", "DEEPLINE", "Twitter", "YouTube", "Discord",  "GitHub",
                                                  "Esc",      "LB",       "RB",      "Start",   "Back",     "Pause",
                                                  "RT",       "LT",       "Enter",   "Tab",     "Backspace"};

// The first Latin word of two letters or more that is not one of the above, or a Latin unit after a
// figure ("1250 m", "90 kph").
inline std::string englishWord(const std::string& text) {
    std::string word;
    bool afterFigure = false;  // the word follows a digit, perhaps across a space
    char before = ' ';         // the last byte before the word that is no space
    auto english = [&] { return (word.size() >= 2 || (afterFigure && !word.empty())) && !kNotEnglish.count(word); };
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) {
            if (word.empty()) afterFigure = before >= '0' && before <= '9';
            word += c;
            continue;
        }
        if (english()) return word;
        word.clear();
        // A no-break space (C2 A0) counts as a space.
        const bool space = c == ' ' || (c == '\xC2' && i + 1 < text.size() && text[i + 1] == '\xA0');
        if (space && c == '\xC2') ++i;
        if (!space) before = c;
    }
    return english() ? word : "";
}

}  // namespace testsupport
