// The key list's lines, each looked up in the player's language.
#include "game/cab/cab_key_list.h"

#include "engine/core/engine.h"
#include "engine/ui/text.h"
#include "game/controls/control_table.h"
#include "game/controls/key_caption.h"

namespace game {

std::string cab_key_list::listText() {
    std::string text;
    for (const ControlInfo& row : controlTable()) {
        if ((row.group != ControlGroup::Cab && !row.everywhere) || row.lessonOnly) continue;
        const std::string keys = shownKeys(engine(), hub_, engine().input().keysFor(row.action));
        text += resolvedWords(engine(), hub_, row.help) + ": " + (keys.empty() ? "\u2014" : keys) + "\n";
    }
    return text;
}

void cab_key_list::start() {
    requireLinks({{"list", list}});
    // The list is built whole first, so a failed lookup leaves the scene's text.
    list->text = listText();
}

}  // namespace game
