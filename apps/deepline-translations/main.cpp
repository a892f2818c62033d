// deepline-translations: the translator's tool for Deepline's translation files.
#include <exception>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "engine/platform/data_folder.h"
#include "game/texts/known_text_ids.h"
#include "game/texts/text_processing_component.h"
#include "game/texts/text_translation_hub.h"
#include "game/texts/translation_check.h"

namespace {

// Runs one of three commands on translation files, picked in main by the first word and the exact
// number of arguments. Each command prints its outcome and returns the exit code, which main
// passes on. Exceptions from the game's translation code or the file system end up in main's
// single handler, as one line on the error stream and exit code 1. Arguments that fit no command
// get the usage text and 2.
constexpr const char* kUsage =
    "usage: deepline-translations add FILE ID TEXT   add or replace the text of ID (given without \"@\")\n"
    "       deepline-translations check FILE         list problems; exit 0 when the file is complete and clean\n"
    "       deepline-translations list [DIR]         the languages found in DIR (default: the game's folder)\n";

// Returns 0 whenever the call comes back; a failure reaches the user if it is thrown, through the
// handler in main.
int add(const std::string& file, const std::string& id, const std::string& text) {
    game::TextProcessingComponent::AddIdToFile(file, id, text,
                                               [](const std::string& line) { std::cout << line << '\n'; });
    return 0;
}

int check(const std::string& file) {
    const auto ids = game::knownTextIds();
    const game::TranslationCheck result = game::checkTranslationFile(file, ids);
    for (const std::string& finding : result.findings) std::cout << finding << '\n';
    // The result's own verdict picks the exit code, so a script can test it without reading the
    // printed findings.
    if (result.clean()) {
        std::cout << file << ": complete and clean, " << ids.size() << " ids\n";
        return 0;
    }
    std::cout << file << ": " << result.findings.size() << " problem(s)\n";
    return 1;
}

int list(const std::string& folder) {
    if (!std::filesystem::is_directory(folder)) {
        std::cerr << "No translation folder at " << folder << '\n';
        return 1;
    }
    // Messages go to the error stream, so standard output holds nothing but tab-separated lines of
    // code and name.
    for (const game::TranslationInfo& info :
         game::TextTranslationHub::ListTranslations(folder, [](const std::string& line) { std::cerr << line << '\n'; }))
        std::cout << info.langCode << '\t' << info.langName << '\n';
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    try {
        // The count is tested before any element is read. TEXT must arrive as one argument: an
        // unquoted two-word text makes five and falls through to the usage.
        if (args.size() == 4 && args[0] == "add") return add(args[1], args[2], args[3]);
        if (args.size() == 2 && args[0] == "check") return check(args[1]);
        if ((args.size() == 1 || args.size() == 2) && args[0] == "list") {
            if (args.size() == 2) return list(args[1]);
            // Reached when DIR is left out; a DIR that was given is used as it stands, without
            // choosing a data folder.
            const engine::DataFolderChoice choice = engine::chooseDataFolder(std::nullopt);
            if (!choice.note.empty()) std::cerr << "deepline-translations: " << choice.note << ".\n";
            return list((choice.folder / "Translation").string());
        }
    } catch (const std::exception& e) {
        std::cerr << "deepline-translations: " << e.what() << '\n';
        return 1;
    }
    std::cerr << kUsage;
    return 2;
}
