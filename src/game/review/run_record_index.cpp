// The records' index as JSON through nlohmann-json, read as strictly as the records themselves.
#include "game/review/run_record_index.h"

#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <system_error>

#include "engine/platform/safe_file.h"
#include "game/review/bounded_json.h"
#include "game/review/run_summary_json.h"

namespace game {

namespace {

using nlohmann::json;

// readRecordIndex refuses a file whose "format" is not this exact text, so changing it makes the
// indexes already on disk unreadable.
constexpr const char* kIndexFormat = "deepline-run-index";
// A summary takes some two hundred bytes: room for a hundred thousand runs.
constexpr std::uintmax_t kMaxIndexBytes = 32u << 20;

}  // namespace

namespace {

// A file name that is no valid UTF-8 (a name any file system allows) cannot be JSON text: it is kept as
// its bytes in hexadecimal instead, so that the index is written whatever the folder holds.
bool isUtf8(std::string_view s) {
    for (size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        const size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
        if (n == 0 || i + n > s.size()) return false;
        char32_t cp = n == 1 ? c : c & (0x7F >> n);
        for (size_t k = 1; k < n; ++k) {
            const auto cc = static_cast<unsigned char>(s[i + k]);
            if ((cc >> 6) != 0x2) return false;
            cp = (cp << 6) | (cc & 0x3F);
        }
        // Overlong forms, surrogates and what lies beyond Unicode are no UTF-8 either.
        if ((n == 2 && cp < 0x80) || (n == 3 && cp < 0x800) || (n == 4 && cp < 0x10000) || cp > 0x10FFFF ||
            (cp >= 0xD800 && cp <= 0xDFFF))
            return false;
        i += n;
    }
    return true;
}

std::string toHex(std::string_view bytes) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    for (const char c : bytes) {
        out += kHex[static_cast<unsigned char>(c) >> 4];
        out += kHex[static_cast<unsigned char>(c) & 0xF];
    }
    return out;
}

std::string fromHex(const std::string& hex) {
    const auto digit = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        return -1;
    };
    if (hex.size() % 2 != 0) throw std::runtime_error("a file name in hexadecimal has an odd length");
    std::string out;
    for (size_t i = 0; i < hex.size(); i += 2) {
        const int hi = digit(hex[i]), lo = digit(hex[i + 1]);
        if (hi < 0 || lo < 0) throw std::runtime_error("a file name in hexadecimal holds other characters");
        out += static_cast<char>(hi * 16 + lo);
    }
    return out;
}

bool isEntryField(std::string_view name) {
    for (std::string_view f : {"file", "file_hex", "size", "changed_ns", "problem"})
        if (name == f) return true;
    return isSummaryField(name);
}

}  // namespace

std::string recordIndexJson(const RecordIndex& index) {
    json files = json::array();
    for (const auto& [name, e] : index) {
        json f = {{"size", e.size}, {"changed_ns", e.changed}};
        if (isUtf8(name))
            f["file"] = name;
        else
            f["file_hex"] = toHex(name);
        if (e.record) {
            putRunSummary(f, *e.record);
        } else {
            f["problem"] = e.problem;
        }
        files.push_back(std::move(f));
    }
    // A problem may quote what the game read; a byte that is no UTF-8 there becomes U+FFFD.
    return json{{"format", kIndexFormat}, {"files", files}}.dump(1, ' ', false, json::error_handler_t::replace);
}

RecordIndex readRecordIndexText(std::string_view text) {
    RecordIndex index;
    // Each entry is taken as it ends and dropped: the index's size, not its depth, bounds what it costs.
    const auto take = [&](const json& f) {
        RecordIndexEntry e;
        const std::string name = f.contains("file_hex") ? fromHex(textMember(f, "file_hex")) : textMember(f, "file");
        e.size = static_cast<uintmax_t>(wholeMember(f, "size", 0, std::numeric_limits<int64_t>::max()));
        e.changed =
            wholeMember(f, "changed_ns", std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::max());
        if (f.contains("problem")) {
            e.problem = textMember(f, "problem");
        } else {
            e.record = runSummaryOf(f);
        }
        if (!index.emplace(name, std::move(e)).second) throw std::runtime_error("it names a file twice");
    };
    const json j = parseBounded(
        text,
        [](int depth, const std::string& name) {
            if (depth == 1) return name == "format" || name == "files";
            return depth == 3 ? isEntryField(name) : depth == 4 && isResultField(name);
        },
        take);
    if (j.is_discarded()) throw std::runtime_error("it is not JSON");
    const auto format = j.is_object() ? j.find("format") : j.end();
    if (!j.is_object() || format == j.end() || *format != kIndexFormat)
        throw std::runtime_error("it is not the records' index");
    if (!member(j, "files").is_array()) throw std::runtime_error("its field \"files\" is not a list");
    return index;
}

RecordIndex readRecordIndex(const std::filesystem::path& file) {
    // Nothing there: no index yet. Anything else is read as a file or refused, saying what it is.
    if (engine::entryKind(file).empty()) return {};
    return readRecordIndexText(engine::readRegularFile(file, kMaxIndexBytes));
}

}  // namespace game
