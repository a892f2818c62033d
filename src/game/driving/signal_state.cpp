// The cab display of a signal: its state and the distance to it.
#include "game/driving/signal_state.h"

#include <cmath>
#include <optional>
#include <string>
#include <string_view>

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
        show({"@signal_connection", 0}, kNoLamp);
        return;
    }
    const bool green = ControlScript->greenLight->enabled();
    // Along the track where it leads to the signal; straight across where the track ahead does not.
    const std::optional<float> along = track->along(f, p);
    const float units = along ? *along : glm::length(f - p);
    const long metres = std::lround(units * metresPerUnit(Control_angar::currentTrain));
    show({green ? "@signal_green_txt" : "@signal_red_txt", metres}, green ? kGreenLamp : kRedLamp);
}

void signal_state::show(const Shown& now, const engine::Color& lamp) {
    mainImage->color = lamp;
    // The words are looked up again only when what is shown changes: every few frames while the train runs.
    if (now == shown_ && !mainText->text.empty()) return;
    shown_ = now;
    const std::string word = hubText(engine(), translationHub, now.word);
    if (now.word == std::string_view("@signal_connection")) {
        mainText->text = word;
        return;
    }
    // A no-break space keeps the distance and its unit on one line.
    const std::string unit = hubText(engine(), translationHub, "@distance_unit");
    mainText->text = word + " (" + std::to_string(now.metres) + "\u00A0" + unit + ")";
}

}  // namespace game
