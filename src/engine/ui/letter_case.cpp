// Small letters to capitals by the Unicode blocks' own patterns.
#include "engine/ui/letter_case.h"

#include "engine/ui/text_layout.h"

namespace engine {

namespace {

// A block where capitals and small letters alternate, the capital first on even (or odd) code points.
bool pairedAfterCapital(char32_t c, char32_t from, char32_t to, bool capitalEven) {
    return c >= from && c <= to && ((c % 2 == 0) != capitalEven);
}

}  // namespace

char32_t upperCase(char32_t c) {
    // Latin: ASCII, then Latin-1 (all but ÷; ß has no single capital), ÿ.
    if (c >= U'a' && c <= U'z') return c - 0x20;
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 0x20;
    if (c == 0xFF) return 0x178;
    // Latin Extended-A: pairs, the capital even, but odd from Ĺ to ň and from Ź to ž; ı and ſ are special.
    if (c == 0x131) return U'I';
    if (c == 0x17F) return U'S';
    if (pairedAfterCapital(c, 0x100, 0x137, true) || pairedAfterCapital(c, 0x14A, 0x177, true) ||
        pairedAfterCapital(c, 0x139, 0x148, false) || pairedAfterCapital(c, 0x179, 0x17E, false))
        return c - 1;
    // Greek: the letters, the final sigma, and the accented ones.
    if (c == 0x3C2) return 0x3A3;
    if (c >= 0x3B1 && c <= 0x3C9) return c - 0x20;
    if (c == 0x3AC) return 0x386;
    if (c >= 0x3AD && c <= 0x3AF) return c - 0x25;
    if (c == 0x3CC) return 0x38C;
    if (c == 0x3CD || c == 0x3CE) return c - 0x3F;
    // Cyrillic: а to я, ѐ to џ, then the paired letters of the other languages.
    if (c >= 0x430 && c <= 0x44F) return c - 0x20;
    if (c >= 0x450 && c <= 0x45F) return c - 0x50;
    if (pairedAfterCapital(c, 0x460, 0x481, true) || pairedAfterCapital(c, 0x48A, 0x4BF, true) ||
        pairedAfterCapital(c, 0x4C1, 0x4CE, false) || pairedAfterCapital(c, 0x4D0, 0x52F, true))
        return c - 1;
    if (c == 0x4CF) return 0x4C0;
    // Armenian.
    if (c >= 0x561 && c <= 0x586) return c - 0x30;
    return c;
}

std::string withCapitalFirst(std::string_view utf8) {
    const std::u32string letters = decodeUtf8(std::string(utf8));
    if (letters.empty()) return std::string(utf8);
    const char32_t capital = upperCase(letters[0]);
    // Not a small letter, or not valid UTF-8 (decoded as U+FFFD): as it is.
    if (capital == letters[0]) return std::string(utf8);
    std::string first, out;
    appendUtf8(first, letters[0]);
    appendUtf8(out, capital);
    return out + std::string(utf8.substr(first.size()));
}

}  // namespace engine
