// Reading and writing translation files.
#include "game/texts/translation_file.h"

#include <cstdint>
#include <fstream>
#include <system_error>

#include "engine/platform/safe_file.h"
#include "engine/ui/text_layout.h"

namespace game::translation_file {

namespace {

// Turns the raw bytes of a translation file into UTF-8 text, then into lines, entries and a
// display name, and also checks language codes and reads and writes whole files. decode picks one
// of three converters from the leading bytes, and the line functions expect its output, since they
// compare single characters. classify alone decides what a line means; loadEntries applies that
// verdict line by line and turns a malformed one into an exception. Nothing is remembered between
// calls except what loadEntries appends to its caller's two lists.
constexpr char32_t kReplacement = 0xFFFD;

using engine::appendUtf8;

// UTF-8 with every invalid sequence replaced.
std::string repairUtf8(std::string_view in) {
    std::string out;
    out.reserve(in.size());
    size_t i = 0;
    while (i < in.size()) {
        const auto b = static_cast<unsigned char>(in[i]);
        if (b < 0x80) {
            out += static_cast<char>(b);
            ++i;
            continue;
        }
        // Stays 0 for a stray continuation byte (0x80 to 0xBF) or a byte from 0xF8 up, which marks
        // the sequence invalid below.
        int length = 0;
        char32_t c = 0, minimum = 0;
        if ((b & 0xE0) == 0xC0) {
            length = 2, c = b & 0x1F, minimum = 0x80;
        } else if ((b & 0xF0) == 0xE0) {
            length = 3, c = b & 0x0F, minimum = 0x800;
        } else if ((b & 0xF8) == 0xF0) {
            length = 4, c = b & 0x07, minimum = 0x10000;
        }
        // The bounds test comes before the loop so that a sequence cut off by the end of the input
        // is never read past it.
        bool valid = length > 0 && i + length <= in.size();
        for (int k = 1; valid && k < length; ++k) {
            const auto cont = static_cast<unsigned char>(in[i + k]);
            if ((cont & 0xC0) != 0x80)
                valid = false;
            else
                c = (c << 6) | (cont & 0x3F);
        }
        // Refuses overlong forms, surrogates and values past U+10FFFF: C0 80 decodes to 0, below
        // the two-byte minimum of 0x80.
        if (valid && (c < minimum || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))) valid = false;
        if (valid) {
            out.append(in.substr(i, length));
            i += length;
        } else {
            // Only one byte is given up, so a good character after a broken sequence survives: E2
            // 82 41 becomes two replacement characters and "A".
            appendUtf8(out, kReplacement);
            ++i;
        }
    }
    return out;
}

std::string fromUtf16(std::string_view in, bool bigEndian) {
    std::string out;
    out.reserve(in.size());
    auto unit = [&](size_t at) -> char16_t {
        const auto a = static_cast<unsigned char>(in[at]), b = static_cast<unsigned char>(in[at + 1]);
        return static_cast<char16_t>(bigEndian ? (a << 8) | b : (b << 8) | a);
    };
    size_t i = 0;
    while (i + 1 < in.size()) {
        const char16_t u = unit(i);
        i += 2;
        // A high surrogate needs a whole unit after it. If that unit is no low surrogate, it is
        // not consumed and the next round decodes it by itself.
        if (u >= 0xD800 && u <= 0xDBFF && i + 1 < in.size()) {
            const char16_t low = unit(i);
            if (low >= 0xDC00 && low <= 0xDFFF) {
                // Each half carries ten bits: D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600.
                appendUtf8(out, 0x10000 + ((char32_t(u) - 0xD800) << 10) + (char32_t(low) - 0xDC00));
                i += 2;
                continue;
            }
        }
        appendUtf8(out, u);  // a lone surrogate becomes the replacement character
    }
    // An odd byte left at the end is half a unit and still leaves a visible mark.
    if (i < in.size()) appendUtf8(out, kReplacement);
    return out;
}

std::string fromUtf32(std::string_view in, bool bigEndian) {
    std::string out;
    out.reserve(in.size() / 2);
    size_t i = 0;
    for (; i + 3 < in.size(); i += 4) {
        uint32_t c = 0;
        for (int k = 0; k < 4; ++k) {
            // Picks the most significant byte first in either order, so little-endian input is
            // read from offset 3 down to 0.
            const auto byte = static_cast<unsigned char>(in[i + (bigEndian ? k : 3 - k)]);
            c = (c << 8) | byte;
        }
        appendUtf8(out, static_cast<char32_t>(c));
    }
    if (i < in.size()) appendUtf8(out, kReplacement);
    return out;
}

bool startsWith(std::string_view s, std::string_view prefix) {
    // substr shortens to what is there, so a text shorter than the prefix compares unequal instead
    // of throwing.
    return s.substr(0, prefix.size()) == prefix;
}

}  // namespace

std::string decode(std::string_view bytes) {
    if (startsWith(bytes, "\xEF\xBB\xBF")) return repairUtf8(bytes.substr(3));
    // Must be tested before the UTF-16 mark FF FE, which is the start of this one. The explicit
    // length 4 keeps the zero bytes, at which a plain literal would end.
    if (startsWith(bytes, std::string_view("\xFF\xFE\x00\x00", 4))) return fromUtf32(bytes.substr(4), false);
    if (startsWith(bytes, std::string_view("\x00\x00\xFE\xFF", 4))) return fromUtf32(bytes.substr(4), true);
    if (startsWith(bytes, "\xFF\xFE")) return fromUtf16(bytes.substr(2), false);
    if (startsWith(bytes, "\xFE\xFF")) return fromUtf16(bytes.substr(2), true);
    return repairUtf8(bytes);
}

std::vector<std::string> splitLines(std::string_view text) {
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\n' && text[i] != '\r') continue;
        lines.emplace_back(text.substr(start, i - start));
        // Steps over the "\n" of a "\r\n" pair, so the pair ends one line: "a\r\n\r\nb" gives "a",
        // an empty line and "b".
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        start = i + 1;
    }
    if (start < text.size()) lines.emplace_back(text.substr(start));
    return lines;
}

Line classify(std::string_view line) {
    Line out;
    // The "@" has to be the very first character; a space before it makes the line a remark.
    if (line.empty() || line[0] != '@') return out;
    const size_t colon = line.find(':');
    if (colon == std::string_view::npos) {
        out.kind = LineKind::Malformed;
        out.problem = "an entry without ':' between its id and its text";
        return out;
    }
    const std::string_view idPart = line.substr(0, colon);
    // Cut at the first colon only, so "@a:b:c" has the text "b:c".
    out.text = std::string(line.substr(colon + 1));
    if (idPart.size() == 1) {
        out.kind = LineKind::Malformed;
        out.problem = "an entry with an empty id";
        out.text.clear();
        return out;
    }
    // The length test above guarantees a second character here. Whatever follows "@@" is dropped
    // and id stays empty.
    if (idPart[1] == '@') {
        out.kind = LineKind::Continuation;
        return out;
    }
    out.kind = LineKind::Entry;
    out.id = std::string(idPart);
    return out;
}

void loadEntries(std::string_view text, std::vector<std::string>& ids, std::vector<std::string>& texts) {
    const auto lines = splitLines(text);
    for (size_t n = 0; n < lines.size(); ++n) {
        const int lineNumber = static_cast<int>(n) + 1;
        Line line = classify(lines[n]);
        switch (line.kind) {
            case LineKind::Other:
                break;
            case LineKind::Malformed:
                throw FormatError(
                    "Wrong localization file content at line " + std::to_string(lineNumber) + ": " + line.problem + ".",
                    lineNumber);
            case LineKind::Continuation:
                // Looks at the caller's list, so if that already holds texts, a continuation at
                // the top of this file joins the last of them.
                if (texts.empty()) throw FormatError("Wrong localization file content. Exit.", lineNumber);
                texts.back() += "\r\n";
                texts.back() += line.text;
                break;
            case LineKind::Entry:
                // Both lists grow together, which keeps an id and its text at the same index. A
                // repeated id is appended again, not merged.
                ids.push_back(std::move(line.id));
                texts.push_back(std::move(line.text));
                break;
        }
    }
}

std::string displayName(const std::vector<std::string>& lines) {
    auto header = [](const std::string& line, std::string& name) {
        if (!startsWith(line, "$lang")) return false;
        const size_t colon = line.find(':');
        // A header without a colon still counts as found, with an empty name, and so stops the
        // search through the later lines.
        name = colon == std::string::npos ? std::string() : line.substr(colon + 1);
        return true;
    };
    std::string name;
    if (!lines.empty() && header(lines[0], name)) return name;
    if (lines.size() > 1 && header(lines[1], name)) return name;
    return lines.size() > 2 ? lines[2] : std::string();
}

bool isPlainCode(std::string_view code) {
    if (code.empty() || code.size() > kMaxCodeBytes || code == "." || code.find("..") != std::string_view::npos)
        return false;
    for (const char ch : code) {
        // Unsigned, because with a signed char the bytes of non-ASCII UTF-8 letters would be
        // negative and fail the control character test.
        const auto c = static_cast<unsigned char>(ch);
        if (c == '/' || c == '\\' || c < 0x20 || c == 0x7F) return false;
    }
    return true;
}

std::string readBytes(const std::filesystem::path& file, uintmax_t maxBytes) {
    try {
        return engine::readRegularFile(file, maxBytes);
    } catch (const std::exception& e) {
        throw std::runtime_error("Cannot read the translation file " + file.string() + ": " + e.what());
    }
}

void writeReplacing(const std::filesystem::path& file, std::string_view bytes) {
    engine::writeFileReplacing(file, bytes);
}

}  // namespace game::translation_file
