// Filling in the run's caption.
#include "game/depot/run_caption.h"

#include "engine/core/engine.h"
#include "engine/ui/text.h"
#include "game/depot/control_angar.h"
#include "game/depot/trains_rotator.h"
#include "game/shared/line_table.h"
#include "game/shared/train_id.h"
#include "game/texts/text_translation_hub.h"

namespace game {

void run_caption::start() {
    if (!label) return;
    std::string train = Control_angar::currentTrain;
    if (catalogue)
        if (auto i = carouselIndexOf(train)) train = catalogue->names[static_cast<size_t>(*i)];
    label->text = train;
    const int line = depot ? depot->lineIndex : 0;
    const LineInfo* info = lineInfo(line);
    if (!info) return;
    auto* hub = TextTranslationHub::find(engine());
    const std::string lineName = hub ? hub->GetTextById(info->nameId()) : std::to_string(line);
    label->text = train + "  |  " + lineName;
}

}  // namespace game
