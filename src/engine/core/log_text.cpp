// Escaping for log lines.
#include "engine/core/log_text.h"

#include <algorithm>
#include <string>

namespace engine {

namespace {

// Turns text into log form in two ways: escapedForLog works byte by byte and leaves only printable
// ASCII bare, while safeLogLine decodes UTF-8 and escapes just what fails to decode or what
// unsafe() picks out. Both write hex escapes through appendEscaped.
constexpr char kHex[] = "0123456789abcdef";

void appendEscaped(std::string& out, unsigned char byte) {
    out += "\\x";
    out += kHex[byte >> 4];
    out += kHex[byte & 0xF];
}

// The length of the UTF-8 sequence at the start of `s` and its code point; 0 when it is none.
size_t sequence(std::string_view s, char32_t& cp) {
    const auto c = static_cast<unsigned char>(s[0]);
    const size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
    if (n == 0 || n > s.size()) return 0;
    // The mask drops the length bits of the lead byte: for 0xD0 0x96, n is 2 and the mask 0x1F,
    // leaving 0x10; the loop then makes it 0x416.
    cp = n == 1 ? c : c & (0x7F >> n);
    for (size_t k = 1; k < n; ++k) {
        const auto cc = static_cast<unsigned char>(s[k]);
        if ((cc >> 6) != 0x2) return 0;
        cp = (cp << 6) | (cc & 0x3F);
    }
    // 0xC1 0x81 would spell 0x41 in two bytes; being below 0x80, it is refused.
    const bool overlong = (n == 2 && cp < 0x80) || (n == 3 && cp < 0x800) || (n == 4 && cp < 0x10000);
    return overlong || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF) ? 0 : n;
}

// What may reorder, hide or break a terminal's line: controls, direction marks, line separators.
bool unsafe(char32_t cp) {
    return cp < 0x20 || (cp >= 0x7F && cp <= 0x9F) || cp == 0x200E || cp == 0x200F || (cp >= 0x2028 && cp <= 0x202E) ||
           (cp >= 0x2066 && cp <= 0x2069);
}

}  // namespace

std::string escapedForLog(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\\' || c == '"') {
            out += '\\';
            out += c;
        } else if (byte >= 0x20 && byte < 0x7F) {
            out += c;
        } else {
            appendEscaped(out, byte);
        }
    }
    return out;
}

std::string quotedForLog(std::string_view text, size_t maxBytes) {
    // The limit counts input bytes before escaping, so 64 kept newlines become 256 characters plus
    // the note.
    if (text.size() <= maxBytes) return escapedForLog(text);
    return escapedForLog(text.substr(0, maxBytes)) + "... (" + std::to_string(text.size()) + " bytes in all)";
}

std::string safeLogLine(std::string_view line, size_t maxBytes) {
    std::string out;
    out.reserve(std::min(line.size(), maxBytes));
    size_t at = 0;
    // Tested before each sequence, so none is split but the output can overrun: at 2047 of 2048
    // bytes, an escaped three-byte mark still adds 12.
    while (at < line.size() && out.size() < maxBytes) {
        char32_t cp = 0;
        const size_t n = sequence(line.substr(at), cp);
        if (n == 0 || unsafe(cp)) {
            for (size_t k = 0; k < std::max<size_t>(n, 1); ++k)
                appendEscaped(out, static_cast<unsigned char>(line[at + k]));
        } else {
            out.append(line.substr(at, n));
        }
        // After a byte that does not decode, decoding resumes at the very next one.
        at += std::max<size_t>(n, 1);
    }
    if (at < line.size()) out += " ... (" + std::to_string(line.size() - at) + " bytes more)";
    return out;
}

}  // namespace engine
