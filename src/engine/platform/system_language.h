// The language the system's locale asks for, as the environment of a POSIX system gives it.
#pragma once

#include <functional>
#include <string>

namespace engine {

using EnvironmentLookup = std::function<const char*(const char* name)>;

// The language part of the first of LC_ALL, LC_MESSAGES and LANG that is set and not empty, in lower
// case ("ru_RU.UTF-8" gives "ru"); "" when none is set or the locale is C or POSIX.
std::string systemLanguage(const EnvironmentLookup& lookup);
// The same from this process's environment.
std::string systemLanguage();

}  // namespace engine
