// A fixed label that shows the translation of its id, and the translator's operation that
// writes an id and its text into a translation file.
#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "engine/core/component.h"

namespace game {

class TextProcessingComponent : public engine::Component {
public:
    std::string dbLocation;  // the translation file AddIdToDatabase edits
    std::string Id;          // without its "@"
    bool addIdToDatabase = false;

    // Adds "@id:text" to the file at dbLocation, or replaces the text of the first line that
    // begins with "@id" (a prefix test). The file is replaced in one step, never half-written.
    void AddIdToDatabase(const std::string& id, const std::string& text);

    using LogLine = std::function<void(const std::string&)>;
    // The same operation on any file, with the messages going to log (the translator's tool).
    // Throws std::runtime_error, leaving the file as it was, for a missing file, a bad id or
    // text, or a matching line without ':'.
    static void AddIdToFile(const std::filesystem::path& file, const std::string& id, const std::string& text,
                            const LogLine& log);

protected:
    void start() override;
};

}  // namespace game
