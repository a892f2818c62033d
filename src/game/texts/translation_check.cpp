// Checking a translation file against the ids the game looks up.
#include "game/texts/translation_check.h"

#include <map>
#include <set>

#include "game/texts/translation_file.h"

namespace game {

namespace tf = translation_file;

// Uses the loader's own decode, splitLines and classify, so lines are judged by the same rules.
// Known ids must carry their leading '@', because classify keeps it in the id.
TranslationCheck checkTranslationFile(const std::filesystem::path& file, const std::vector<std::string>& knownIds) {
    TranslationCheck check;
    const std::string name = file.string();
    const auto lines = tf::splitLines(tf::decode(tf::readBytes(file)));
    auto at = [&](size_t n) { return name + ":" + std::to_string(n + 1) + ": "; };

    bool header = false;
    // displayName looks for the header in these two lines only; failing that, it takes the third
    // line as the name.
    for (size_t n = 0; n < lines.size() && n < 2; ++n)
        if (lines[n].rfind("$lang", 0) == 0) {
            header = true;
            if (lines[n].find(':') == std::string::npos)
                check.findings.push_back(at(n) + "the \"$lang\" header has no ':' before the language's name");
        }
    if (!header) check.findings.push_back(name + ": no \"$lang:Name\" header in the first two lines");

    const std::set<std::string> known(knownIds.begin(), knownIds.end());
    std::map<std::string, size_t> firstLine;
    bool anyEntry = false;
    for (size_t n = 0; n < lines.size(); ++n) {
        const tf::Line line = tf::classify(lines[n]);
        switch (line.kind) {
            case tf::LineKind::Other:
                break;
            case tf::LineKind::Malformed:
                // The scan goes on past a line where the loader throws, so one run reports the
                // later findings too.
                check.findings.push_back(at(n) + "rejected by the game, which stops loading here: " + line.problem);
                break;
            case tf::LineKind::Continuation:
                if (!anyEntry)
                    check.findings.push_back(
                        at(n) +
                        "rejected by the game, which stops loading here: a continuation before the first entry");
                break;
            case tf::LineKind::Entry: {
                anyEntry = true;
                const auto [it, first] = firstLine.emplace(line.id, n);
                if (!first)
                    check.findings.push_back(at(n) + line.id + " is defined again (first at line " +
                                             std::to_string(it->second + 1) + "); the game uses the first");
                else if (!known.count(line.id))
                    check.findings.push_back(at(n) + line.id + " is not used by the game");
                break;
            }
        }
    }
    // Goes in the caller's order; an id listed twice there and absent from the file is reported
    // twice.
    for (const std::string& id : knownIds)
        if (!firstLine.count(id)) check.findings.push_back(name + ": missing " + id);
    return check;
}

}  // namespace game
