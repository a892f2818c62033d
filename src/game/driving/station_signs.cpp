// The station's name signs.
#include "game/driving/station_signs.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/render/text_mesh.h"
#include "engine/ui/text_layout.h"

namespace game {

// Repeats the station name found in nameText on every sign and sets each plate's width to suit. A
// missing name sign, text or plate stops start with an exception, so update uses those pointers
// unchecked. update calls fit once per changed name and applies the result to all signs.
void station_signs::start() {
    if (!nameText) throw std::logic_error("station_signs: no name sign given");
    for (const Sign& s : signs)
        if (!s.text || !s.plate) throw std::logic_error("station_signs: a sign without its text or plate");
}

station_signs::Fit station_signs::fit(const std::string& name) const {
    const float width = engine::textMeshWidth(engine().font(), name, characterSize, nameText->bold);
    const float room = widestPlate - 2.0f * margin;
    // With the default margin and widest plate the room is 9 - 2 × 0.45 = 8.1, so a name measuring
    // 16.2 gets half the character size.
    if (width <= room) return {std::max(width, 1.0f) + 2.0f * margin, characterSize};
    return {widestPlate, characterSize * room / width};
}

void station_signs::update() {
    // Only when the name changes: measuring it takes the font's layout.
    if (shown_ && nameText->text == name_) return;
    shown_ = true;
    name_ = nameText->text;
    const Fit f = fit(name_);
    for (const Sign& s : signs) {
        s.text->text = name_;
        s.text->characterSize = f.characterSize;
        s.text->bold = nameText->bold;
        engine::Vec3 scale = s.plate->localScale();
        scale.x = f.plateWidth;
        s.plate->setLocalScale(scale);
    }
}

}  // namespace game
