// Parsing of the size markup.
#include "engine/ui/text.h"

#include <algorithm>
#include <charconv>

namespace engine {

// Splits a string into runs of one size by scanning it once with a stack of sizes. Text gathers in
// a buffer that is flushed at the current size before a tag changes the stack, so each run keeps
// the size it was written under. escapeMarkup() writes the "<lt>" form that this scan turns back
// into "<", and plainText() joins the runs.
std::vector<Text::Run> Text::runs() const {
    std::vector<Run> out;
    if (!richText) {
        out.push_back({text, fontSize});
        return out;
    }
    std::vector<int> sizes{fontSize};
    // A font size of 36 allows markup from 9 to 144, so "<size=500>" yields 144.
    const int smallest = std::max(1, fontSize / kMarkupShrink);
    const int largest = std::max(smallest, fontSize * kMarkupGrowth);
    std::string current;
    auto flush = [&] {
        if (!current.empty()) out.push_back({current, sizes.back()});
        current.clear();
    };
    size_t i = 0;
    while (i < text.size()) {
        if (text.compare(i, 6, "<size=") == 0) {
            const size_t close = text.find('>', i);
            int n = 0;
            if (close != std::string::npos) {
                const char* first = text.data() + i + 6;
                const char* last = text.data() + close;
                auto [ptr, ec] = std::from_chars(first, last, n);
                // The number must be positive and fill the tag up to '>'; otherwise, as with
                // "<size=12px>", the '<' is kept as text and the scan moves on by one character.
                if (ec == std::errc() && ptr == last && n > 0) {
                    flush();
                    sizes.push_back(std::clamp(n, smallest, largest));
                    i = close + 1;
                    continue;
                }
            }
        } else if (text.compare(i, 4, "<lt>") == 0) {
            current += '<';
            i += 4;
            continue;
        } else if (text.compare(i, 7, "</size>") == 0 && sizes.size() > 1) {
            flush();
            // The widget's own size at the bottom is never popped, so sizes.back() stays valid; a
            // closing tag without an opening one shows as text.
            sizes.pop_back();
            i += 7;
            continue;
        }
        current += text[i++];
    }
    flush();
    return out;
}

std::string Text::escapeMarkup(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (const char c : s) {
        if (c == '<')
            out += "<lt>";
        else
            out += c;
    }
    return out;
}

std::string Text::plainText() const {
    std::string s;
    for (const auto& r : runs()) s += r.text;
    return s;
}

}  // namespace engine
