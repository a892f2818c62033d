// Translated fixed labels, and registering an id in a translation file.
#include "game/texts/text_processing_component.h"

#include <stdexcept>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/ui/text.h"
#include "game/texts/hub_text.h"
#include "game/texts/translation_file.h"

namespace game {

namespace tf = translation_file;

// The label's id is stored bare and gets its "@" here, so Id "menu_ok" asks the hub for
// "@menu_ok"; registering works on a translation file directly and does not go through the hub.
void TextProcessingComponent::start() {
    engine::Text& widget = require(gameObject().getComponent<engine::Text>(), "the text it translates");
    // A failed lookup leaves the scene's text and is logged by the dispatcher.
    widget.text = hubText(engine(), "@" + Id);
}

void TextProcessingComponent::AddIdToDatabase(const std::string& id, const std::string& text) {
    AddIdToFile(dbLocation, id, text, [this](const std::string& line) { engine().log().write(line); });
}

void TextProcessingComponent::AddIdToFile(const std::filesystem::path& file, const std::string& id,
                                          const std::string& text, const LogLine& log) {
    // Check everything first: a bad request must not touch the file.
    if (id.empty() || id[0] == '@' || id.find_first_of(":\r\n") != std::string::npos)
        throw std::runtime_error("The id <" + id +
                                 "> cannot be registered: give it without \"@\", and without ':' "
                                 "or line breaks.");
    // An entry is written as one line, so a break inside the text would split it in two.
    if (text.find_first_of("\r\n") != std::string::npos)
        throw std::runtime_error("The text for <" + id + "> holds a line break; add further lines as \"@@:\" lines.");
    // The file is read whole and the new content is built in memory; nothing is written until the
    // loop has ended, so a throw inside it leaves the file as it was.
    const auto lines = tf::splitLines(tf::decode(tf::readBytes(file)));

    const std::string prefix = "@" + id;
    std::string content;
    bool replaced = false;
    for (const std::string& line : lines) {
        if (!replaced && line.compare(0, prefix.size(), prefix) == 0) {
            const size_t colon = line.find(':');
            if (colon == std::string::npos)
                throw std::runtime_error("The line \"" + line + "\" matches the id <" + id +
                                         "> but holds no ':'; the file is left unchanged.");
            log("String with id <" + id + "> has been replaced, previous text: <" + line.substr(colon + 1) +
                ">, current text <" + text + ">");
            // The line's own part before the first ':' is kept and all after it goes: "@score:a:b"
            // given the text "c" becomes "@score:c".
            content += line.substr(0, colon) + ":" + text + "\n";
            // From here on further matching lines are copied unchanged, and the append below is
            // skipped.
            replaced = true;
            continue;
        }
        content += line + "\n";
    }
    // Each copied line ended with a line break, so the new entry starts on a line of its own.
    if (!replaced) content += "@" + id + ":" + text;

    log("Text " + text + " with Id " + id + " added to database");
    tf::writeReplacing(file, content);
    log("Database updated");
}

}  // namespace game
