// Checks on the application requests before they reach the system.
#include "engine/platform/app_services.h"

#include <algorithm>
#include <cctype>

#include "engine/core/log.h"

namespace engine {

namespace {
bool startsWithNoCase(std::string_view s, std::string_view prefix) {
    if (s.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(s[i])) != prefix[i]) return false;
    return true;
}

bool isWebAddress(std::string_view url) {
    const size_t scheme = startsWithNoCase(url, "https://") ? 8 : startsWithNoCase(url, "http://") ? 7 : 0;
    if (scheme == 0 || url.size() == scheme) return false;
    // No control characters or spaces: the address goes to the system's opener as it is.
    return std::none_of(url.begin(), url.end(),
                        [](char c) { return static_cast<unsigned char>(c) <= 0x20 || c == 0x7f; });
}
}  // namespace

bool AppServices::openUrl(std::string_view url) {
    if (!isWebAddress(url)) {
        log_.write("Refused to open \"" + std::string(url) + "\": only http and https addresses are opened.");
        return false;
    }
    openedUrls_.emplace_back(url);
    if (urlOpener_ && !urlOpener_(std::string(url))) {
        log_.write("The system could not open " + std::string(url));
        return false;
    }
    return true;
}

void AppServices::setKeepScreenAwake(bool awake) {
    keepAwake_ = awake;
    if (keepAwakeHandler_) keepAwakeHandler_(awake);
}

}  // namespace engine
