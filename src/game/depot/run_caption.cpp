// Filling in the run's caption.
#include "game/depot/run_caption.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/text_layout.h"
#include "game/depot/control_angar.h"
#include "game/depot/trains_rotator.h"
#include "game/shared/line_table.h"
#include "game/shared/train_id.h"
#include "game/texts/hub_text.h"

namespace game {

void run_caption::start() {
    requireLinks({{"label", label}, {"depot", depot}, {"catalogue", catalogue}});
    std::string train = Control_angar::currentTrain;
    if (auto i = carouselIndexOf(train)) train = catalogue->names[static_cast<size_t>(*i)];
    label->text = train;
    const int line = depot->lineIndex;
    if (const LineInfo* info = lineInfo(line)) {
        label->text = train + "  |  " + hubText(engine(), info->nameId());
    }
    fullFontSize_ = label->fontSize;
    fitOnOneLine();
}

void run_caption::update() {
    const engine::AppServices& app = engine().app();
    if (app.screenWidth() != fittedWidth_ || app.screenHeight() != fittedHeight_) fitOnOneLine();
}

void run_caption::fitOnOneLine() {
    const engine::AppServices& app = engine().app();
    fittedWidth_ = app.screenWidth();
    fittedHeight_ = app.screenHeight();
    auto* box = gameObject().getComponent<engine::RectTransform>();
    auto* text = label->gameObject().getComponent<engine::RectTransform>();
    const engine::Canvas* canvas = nullptr;
    for (const engine::GameObject* o = &gameObject(); o && !canvas; o = o->parent())
        canvas = o->getComponent<engine::Canvas>();
    if (!box || !text || !canvas) return;
    // Measured at the scale it is drawn at: small glyphs round wider, and a caption fitted at the
    // canvas's own size wraps in a smaller window.
    const float scale = canvas->scaleFactor(fittedWidth_, fittedHeight_);
    // The box keeps its left end and its margins around the text.
    const float margin = box->sizeDelta.x - text->sizeDelta.x;
    const float left = gameObject().localPosition().x - 0.5f * box->sizeDelta.x;
    engine::Font& font = engine().font();
    // A screen pixel of slack for the rounding of the drawn glyphs.
    const auto width = [&] { return engine::unwrappedWidth(font, *label, scale) + 1.0f / scale; };
    label->fontSize = fullFontSize_;
    while (label->fontSize > kMinFontSize && width() > maxWidth - margin) --label->fontSize;
    const float boxWidth = std::min(maxWidth, width() + margin);
    box->sizeDelta.x = boxWidth;
    text->sizeDelta.x = boxWidth - margin;
    engine::Vec3 at = gameObject().localPosition();
    at.x = left + 0.5f * boxWidth;
    gameObject().setLocalPosition(at);
}

}  // namespace game
