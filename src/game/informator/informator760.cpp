// The "81-760" route displays.
#include "game/informator/informator760.h"

#include <array>
#include <stdexcept>

#include "engine/core/engine.h"
#include "game/depot/control_angar.h"
#include "game/texts/text_translation_hub.h"

namespace game {

const char* informator760::lineTextId(int lineIndex) {
    static constexpr std::array<const char*, 5> kIds = {"@line_1_9", "@line_2_8", "@line_3_6", "@line_4_9",
                                                        "@line_5_16"};
    if (lineIndex < 1 || lineIndex > 5) return nullptr;
    return kIds[static_cast<size_t>(lineIndex - 1)];
}

void informator760::start() {
    const char* id = lineTextId(ctrl_angar->lineIndex);
    if (!id) return;
    auto* hub = TextTranslationHub::find(engine());
    if (!hub) throw std::logic_error("informator760: no translation hub in the scene");
    const std::string text = hub->GetTextById(id);
    secondText->text = text;
    GenText->text = text;
}

}  // namespace game
