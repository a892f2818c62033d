// The language's decimal separator in a formatted number.
#include "game/texts/shown_number.h"

namespace game {

std::string withDecimalSeparator(std::string number, std::string_view separator) {
    const size_t point = number.find('.');
    if (point == std::string::npos || separator == ".") return number;
    return number.replace(point, 1, separator);
}

}  // namespace game
