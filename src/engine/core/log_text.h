// Text from outside (a stored setting, a file's content) made safe to quote in one log line:
// a newline in it must not start a forged line, and no control or direction mark may hide what
// the line says.
#pragma once

#include <string>
#include <string_view>

namespace engine {

// Printable ASCII stays as it is; a backslash and a double quote are escaped; every other byte
// becomes \xHH (so a newline reads \x0a and a right-to-left override \xe2\x80\xae).
std::string escapedForLog(std::string_view text);

}  // namespace engine
