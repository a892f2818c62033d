// The locale's language from LC_ALL, LC_MESSAGES and LANG.
#include "engine/platform/system_language.h"

#include <cstdlib>
#include <string_view>

namespace engine {

std::string systemLanguage(const EnvironmentLookup& lookup) {
    // The order in which POSIX lets them override each other for the messages of a program.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = lookup(name);
        if (!value || !*value) continue;
        const std::string_view locale(value);
        if (locale == "C" || locale == "POSIX" || locale.rfind("C.", 0) == 0) return "";
        // language[_territory][.codeset][@modifier]
        std::string language;
        for (const char c : locale) {
            if (c == '_' || c == '.' || c == '@' || c == '-') break;
            if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'))) return "";
            language += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
        }
        return language;
    }
    return "";
}

std::string systemLanguage() {
    return systemLanguage([](const char* name) { return std::getenv(name); });
}

}  // namespace engine
