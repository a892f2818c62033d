// The translation file format (".qordata"): decoding, lines, entries, the header, and safe writes.
//
// A translation file is text, UTF-8 unless a byte-order mark names UTF-16 or UTF-32. Lines end
// with "\n", "\r\n" or "\r". A line "@id:text" defines a text, a line "@@anything:text" adds a
// line to the text defined last (joined with "\r\n"), a line "$lang:Name" in the first two lines
// names the language, and every other line is a remark the loader skips.
#pragma once

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace game::translation_file {

inline constexpr const char* kExtension = ".qordata";

// A load that stopped at a bad line; line is 1-based.
class FormatError : public std::runtime_error {
public:
    FormatError(const std::string& message, int line) : std::runtime_error(message), line_(line) {}
    int line() const { return line_; }

private:
    int line_;
};

// The file's text as UTF-8. A byte-order mark (UTF-8, UTF-16 LE/BE, UTF-32 LE/BE) chooses the
// encoding and is dropped; bytes that are not valid in the encoding become U+FFFD.
std::string decode(std::string_view bytes);

// Lines split at "\n", "\r\n" and "\r" in any mix; a line end at the very end adds no empty line.
std::vector<std::string> splitLines(std::string_view text);

enum class LineKind { Other, Entry, Continuation, Malformed };

struct Line {
    LineKind kind = LineKind::Other;
    std::string id;       // Entry: the id with its "@"
    std::string text;     // Entry and Continuation: everything after the first ':'
    std::string problem;  // Malformed: why the loader rejects the line
};

// What the loader makes of one line.
Line classify(std::string_view line);

// Appends the file's entries to the two lists, continuations joined to the last text with
// "\r\n". Throws FormatError at the first line the loader rejects; the entries before it stay.
void loadEntries(std::string_view text, std::vector<std::string>& ids, std::vector<std::string>& texts);

// The display name from the header: "$lang:Name" in the first line, else in the second; with no
// header in either, the third line whole. A header without ':' and a file too short for the
// rule give an empty name, so such a file is still listed.
std::string displayName(const std::vector<std::string>& lines);

// Whether a language code is a plain file name (no folder part, no "..", no control characters) of at
// most kMaxCodeBytes.
inline constexpr size_t kMaxCodeBytes = 64;
bool isPlainCode(std::string_view code);

// Translation files larger than this are refused: the built-in ones are a few kilobytes.
inline constexpr uintmax_t kMaxFileBytes = 1 << 20;

// The whole file's bytes; throws std::runtime_error naming the file when it cannot be read, is not a
// regular file (a named pipe is not waited on) or holds more than maxBytes.
std::string readBytes(const std::filesystem::path& file, uintmax_t maxBytes = kMaxFileBytes);

// Writes the bytes to a fresh temporary file beside the target and renames it over the target, so a
// failed write leaves whatever was there and a planted link is never written through. Throws
// std::runtime_error naming the file on failure.
void writeReplacing(const std::filesystem::path& file, std::string_view bytes);

}  // namespace game::translation_file
