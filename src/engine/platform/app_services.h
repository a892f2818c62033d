// Application services: quit, open a web page, screen width, keeping the screen awake, the system's language.
// The window backend installs the real actions; without one the requests are only recorded.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class Log;

class AppServices {
public:
    explicit AppServices(Log& log) : log_(log) {}

    void quit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

    // Only web addresses are opened; anything else is refused with a log line that quotes it escaped.
    bool openUrl(std::string_view url);
    // An http or https address of valid UTF-8 without blanks, control characters or the marks that
    // reorder text.
    static bool isWebAddress(std::string_view url);
    const std::vector<std::string>& openedUrls() const { return openedUrls_; }

    int screenWidth() const { return screenWidth_; }
    int screenHeight() const { return screenHeight_; }
    void setScreenSize(int width, int height) {
        screenWidth_ = width;
        screenHeight_ = height;
    }

    void setKeepScreenAwake(bool awake);
    bool keepScreenAwake() const { return keepAwake_; }

    // The language code the system's locale asks for ("ru"), "" when it names none; the game's main
    // sets it from the environment (system_language.h), so tests and tools run as on any system.
    const std::string& systemLanguage() const { return systemLanguage_; }
    void setSystemLanguage(std::string code) { systemLanguage_ = std::move(code); }

    // Backend hooks.
    void setUrlOpener(std::function<bool(const std::string&)> opener) { urlOpener_ = std::move(opener); }
    void setKeepAwakeHandler(std::function<void(bool)> handler) { keepAwakeHandler_ = std::move(handler); }

private:
    Log& log_;
    bool quitRequested_ = false;
    bool keepAwake_ = false;
    int screenWidth_ = 1920;
    int screenHeight_ = 1080;
    std::string systemLanguage_;
    std::vector<std::string> openedUrls_;
    std::function<bool(const std::string&)> urlOpener_;
    std::function<void(bool)> keepAwakeHandler_;
};

}  // namespace engine
