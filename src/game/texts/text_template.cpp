// Filling in and recognising texts with places for values.
#include "game/texts/text_template.h"

#include <vector>

namespace game {

namespace {

// Where a place "{n}" begins at `at`, its number; -1 when none does.
int placeAt(std::string_view text, size_t at) {
    // A place takes exactly three characters with a single digit, so "{10}" counts as ordinary
    // text.
    if (at + 2 >= text.size() || text[at] != '{' || text[at + 2] != '}') return -1;
    const char digit = text[at + 1];
    return digit >= '0' && digit <= '9' ? digit - '0' : -1;
}

// The pattern's fixed pieces around its places, and the places' numbers.
struct Pieces {
    // Always one piece more than places, empty ones included: "Due {0}" gives "Due " and "" around
    // place 0. The views point into the pattern, which must outlive them.
    std::vector<std::string_view> fixed;
    std::vector<int> places;
};
Pieces pieces(std::string_view pattern) {
    Pieces p;
    size_t from = 0;
    for (size_t at = 0; at < pattern.size(); ++at) {
        const int n = placeAt(pattern, at);
        if (n < 0) continue;
        p.fixed.push_back(pattern.substr(from, at - from));
        p.places.push_back(n);
        from = at + 3;
        // With the loop's own step this moves three characters on, past the "}".
        at += 2;
    }
    p.fixed.push_back(pattern.substr(from));
    return p;
}

}  // namespace

std::string fillIn(std::string_view pattern, std::initializer_list<std::string_view> values) {
    const Pieces p = pieces(pattern);
    std::string out(p.fixed.front());
    for (size_t i = 0; i < p.places.size(); ++i) {
        const auto n = static_cast<size_t>(p.places[i]);
        // Values are appended without being scanned, so a "{1}" inside a value stays as it is.
        if (n < values.size())
            out += values.begin()[n];
        else
            out += "{" + std::to_string(n) + "}";
        out += p.fixed[i + 1];
    }
    return out;
}

bool matchesTemplate(std::string_view text, std::string_view pattern) {
    const Pieces p = pieces(pattern);
    // Without places the first and last piece are the same one, and the checks below would ask for
    // it twice.
    if (p.places.empty()) return text == pattern;
    const std::string_view first = p.fixed.front(), last = p.fixed.back();
    // The length test keeps both ends from sharing characters: "a" does not match "a{0}a". It also
    // keeps the subtractions here and below from wrapping around.
    if (text.size() < first.size() + last.size() || text.substr(0, first.size()) != first ||
        text.substr(text.size() - last.size()) != last)
        return false;
    std::string_view middle = text.substr(first.size(), text.size() - first.size() - last.size());
    // Inner pieces must follow in order; taking the earliest find of each leaves the most text for
    // the rest.
    for (size_t i = 1; i + 1 < p.fixed.size(); ++i) {
        const size_t at = middle.find(p.fixed[i]);
        if (at == std::string_view::npos) return false;
        middle.remove_prefix(at + p.fixed[i].size());
    }
    return true;
}

}  // namespace game
