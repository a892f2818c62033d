// The cab display of a signal: its state and the distance to it.
#include "game/driving/signal_state.h"

#include <cmath>
#include <optional>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/render/light.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/depot/control_angar.h"
#include "game/driving/line_track.h"
#include "game/driving/sign_control.h"
#include "game/shared/metre.h"
#include "game/texts/hub_text.h"
#include "game/texts/text_translation_hub.h"

namespace game {

void signal_state::start() {
    requireLinks({{"mainText", mainText},
                  {"mainImage", mainImage},
                  {"ControlScript", ControlScript},
                  {"signal_", signal_},
                  {"frontRadar", frontRadar},
                  {"track", track}});
    translationHub = TextTranslationHub::find(engine());
}

void signal_state::update() {
    const engine::Vec3 f = frontRadar->position();
    const engine::Vec3 p = signal_->position();
    if (f.x > p.x) {
        // Behind the train, until the signal jumps ahead.
        mainText->text = hubText(engine(), translationHub, "@signal_connection");
        mainImage->color = kNoLamp;
        return;
    }
    std::string shown;
    if (ControlScript->greenLight->enabled()) {
        shown = hubText(engine(), translationHub, "@signal_green_txt");
        mainImage->color = kGreenLamp;
    } else {
        shown = hubText(engine(), translationHub, "@signal_red_txt");
        mainImage->color = kRedLamp;
    }
    // Along the track where it leads to the signal; straight across where the track ahead does not.
    const std::optional<float> along = track->along(f, p);
    const float units = along ? *along : glm::length(f - p);
    const long metres = std::lround(units * metresPerUnit(Control_angar::currentTrain));
    // A no-break space keeps the distance and its unit on one line.
    const std::string unit = hubText(engine(), translationHub, "@distance_unit");
    mainText->text = shown + " (" + std::to_string(metres) + "\u00A0" + unit + ")";
}

}  // namespace game
