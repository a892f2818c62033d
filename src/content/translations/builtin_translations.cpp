// The list of built-in translation files.
#include "content/translations/builtin_translations.h"

namespace content::translations {

// Joins the language texts defined in other source files into one table of code and content pairs,
// and hands that table out whole or as two separate lists. Both lists are built by walking the
// same table in the same order, so entry i of the codes belongs to entry i of the contents. The
// extern declarations stand here because the shared header does not declare the two constants. A
// further language needs a declaration here and a pair in the table.
extern const char* const kEnglish;
extern const char* const kRussian;

const std::vector<BuiltinTranslation>& builtinTranslations() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. The entries hold bare pointers, which is sound because they point at string literals.
    static const std::vector<BuiltinTranslation> all = {{"en", kEnglish}, {"ru", kRussian}};
    return all;
}

std::vector<std::string> builtinCodes() {
    std::vector<std::string> out;
    for (const auto& t : builtinTranslations()) out.emplace_back(t.code);
    return out;
}

// Copies each whole file into a string of its own, so a caller may change or keep the result
// without touching the table.
std::vector<std::string> builtinContents() {
    std::vector<std::string> out;
    for (const auto& t : builtinTranslations()) out.emplace_back(t.content);
    return out;
}

}  // namespace content::translations
