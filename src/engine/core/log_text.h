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

// A value quoted in a log line: escaped as above, and of a long one only its first maxBytes, with how
// long it was, so that a value of megabytes makes a line of a few dozen bytes.
inline constexpr size_t kQuotedBytes = 64;
std::string quotedForLog(std::string_view text, size_t maxBytes = kQuotedBytes);

// A whole line as the log writes it to the terminal and the file: valid UTF-8 (Russian included) stays
// as it is, but a control character, a byte that is no UTF-8, a direction mark or a line separator
// becomes \xHH; past maxBytes the line is cut, saying how much was left out.
std::string safeLogLine(std::string_view line, size_t maxBytes);

}  // namespace engine
