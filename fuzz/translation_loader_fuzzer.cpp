// Feeds any bytes to the translation loader as a translation file: decoding, line splitting,
// entries, the header and the code check must never crash, hang or break their promises.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/texts/translation_file.h"

namespace tf = game::translation_file;

namespace {

void require(bool condition) {
    if (!condition) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::string text = tf::decode(bytes);
    // Decoded text is valid UTF-8: decoding it again changes nothing (a leading mark aside).
    if (text.rfind("\xEF\xBB\xBF", 0) != 0) require(tf::decode(text) == text);

    const std::vector<std::string> lines = tf::splitLines(text);
    for (const std::string& line : lines) require(line.find_first_of("\r\n") == std::string::npos);

    std::vector<std::string> ids, texts;
    try {
        tf::loadEntries(text, ids, texts);
    } catch (const tf::FormatError& e) {
        require(e.line() >= 1 && static_cast<size_t>(e.line()) <= lines.size());
    }
    require(ids.size() == texts.size());
    for (const std::string& id : ids)
        require(id.size() >= 2 && id[0] == '@' && id[1] != '@' && id.find(':') == std::string::npos);

    for (const std::string& line : lines) {
        const tf::Line classified = tf::classify(line);
        if (classified.kind == tf::LineKind::Malformed) require(!classified.problem.empty());
    }
    (void)tf::displayName(lines);
    (void)tf::isPlainCode(bytes.substr(0, 64));
    return 0;
}
