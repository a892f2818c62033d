// Checks on the application requests before they reach the system.
#include "engine/platform/app_services.h"

#include <algorithm>
#include <cctype>

#include "engine/core/log.h"
#include "engine/core/log_text.h"

namespace engine {

namespace {
bool startsWithNoCase(std::string_view s, std::string_view prefix) {
    if (s.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(s[i])) != prefix[i]) return false;
    return true;
}

// The length of the UTF-8 sequence at the start of s and its code point; 0 when it is not valid.
size_t decodeUtf8(std::string_view s, char32_t& code) {
    const auto b = [&](size_t i) { return static_cast<unsigned char>(s[i]); };
    const unsigned char lead = b(0);
    const size_t length = lead < 0x80           ? 1
                          : (lead >> 5) == 0x6  ? 2
                          : (lead >> 4) == 0xE  ? 3
                          : (lead >> 3) == 0x1E ? 4
                                                : 0;
    if (length == 0 || length > s.size()) return 0;
    code = length == 1 ? lead : lead & (0x7F >> length);
    for (size_t i = 1; i < length; ++i) {
        if ((b(i) >> 6) != 0x2) return 0;
        code = code << 6 | (b(i) & 0x3F);
    }
    // Overlong forms, surrogates and values beyond Unicode are not text.
    static constexpr char32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < kLeast[length] || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF) return 0;
    return length;
}

// Characters that change how an address looks or where it goes without being seen: controls
// (C0, DEL, C1), the blank, and the marks that reorder text (a spoofed address reads differently
// from the one opened).
bool isHiddenOrControl(char32_t c) {
    return c <= 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x061C || c == 0x200E || c == 0x200F ||
           (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

}  // namespace

bool AppServices::isWebAddress(std::string_view url) {
    const size_t scheme = startsWithNoCase(url, "https://") ? 8 : startsWithNoCase(url, "http://") ? 7 : 0;
    if (scheme == 0 || url.size() == scheme) return false;
    // The address goes to the system's opener as it is.
    for (size_t at = 0; at < url.size();) {
        char32_t code = 0;
        const size_t length = decodeUtf8(url.substr(at), code);
        if (length == 0 || isHiddenOrControl(code)) return false;
        at += length;
    }
    return true;
}

bool AppServices::openUrl(std::string_view url) {
    if (!isWebAddress(url)) {
        log_.write("Refused to open \"" + escapedForLog(url) +
                   "\": only http and https addresses without control characters or direction marks are opened.");
        return false;
    }
    openedUrls_.emplace_back(url);
    if (urlOpener_ && !urlOpener_(std::string(url))) {
        log_.write("The system could not open " + escapedForLog(url));
        return false;
    }
    return true;
}

void AppServices::setKeepScreenAwake(bool awake) {
    keepAwake_ = awake;
    if (keepAwakeHandler_) keepAwakeHandler_(awake);
}

}  // namespace engine
