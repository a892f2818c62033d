// A block signal beside the track: its green/red cycle, the fine for passing it red, and its jump ahead.
#include "game/driving/sign_control.h"

#include <string>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/render/light.h"
#include "game/cab/message_creator.h"
#include "game/driving/sign_layout.h"
#include "game/driving/spd_ctrl_system.h"
#include "game/shared/scene_object_names.h"
#include "game/shared/view_id.h"
#include "game/texts/hub_text.h"
#include "game/texts/text_translation_hub.h"

namespace game {

// Finds the train by its scene name and checks the whole lamp layout up front: both lights and
// both panes of glass under each must exist, because setLamp later uses those children without a
// check.
void sign_control::start() {
    requireLinks({{"forFines", forFines}, {"messageCreatorScript", messageCreatorScript}});
    train = &requireObject(scene_names::kTrainRoot);
    const auto lampLight = [this](size_t child, const char* what) {
        engine::GameObject& lamp = requireChild(gameObject(), child);
        requireChild(lamp, sign_layout::kLitGlassChild);
        requireChild(lamp, sign_layout::kDarkGlassChild);
        return &require(lamp.getComponent<engine::Light>(), what);
    };
    greenLight = lampLight(sign_layout::kGreenLightChild, "greenLight (the light of the green lamp)");
    redLight = lampLight(sign_layout::kRedLightChild, "redLight (the light of the red lamp)");
    // The glass follows the lights as they were built.
    setLamp(*greenLight, greenLight->enabled());
    setLamp(*redLight, redLight->enabled());
    firstPosition = sign_layout::kFirstPosition;
    secondPosition = sign_layout::kSecondPosition;
    translationHub = TextTranslationHub::find(engine());
}

void sign_control::update() {
    const float dt = engine().time().deltaTime();

    // The cycle: it turns red only with the train far enough before it to stop.
    currentTime += dt;
    // Being too near at 45 s only holds the red back: the test repeats each frame until 70 s. With
    // the signal at x = 300, a train at 100 is 200 units off and gets red, one at 120 does not.
    // Once lit, red stays as the train closes in, until the cycle ends.
    if (currentTime >= kRedFrom && gameObject().position().x - train->position().x > kRedDistance) show(true);
    if (currentTime >= kCycle) {
        currentTime = 0.0f;
        show(false);
    }

    // Moving ahead once the train is 10 to 15 units past.
    {
        const float t = train->position().x;
        const float s = gameObject().position().x;
        if (t - 15.0f < s && s < t - 10.0f) {
            engine::Vec3 p = gameObject().localPosition();
            // The exact comparison works because the spot was set from these same constants; any
            // other x, such as where the object was first placed, leads to the second spot.
            gameObject().setLocalPosition(p.x == secondPosition.x ? firstPosition : secondPosition);
        }
    }

    // Read again, as the jump above may just have moved the signal; the fine and the warning must
    // judge the new spot.
    const float t = train->position().x;
    const float s = gameObject().position().x;
    const bool red = redLight->enabled();

    // One fine per passing: the flag drops with the fine and is set again only when the signal is
    // once more ahead of the train.
    if (t < s) canTakeFine = true;

    if (t > s && red && canTakeFine) {
        forFines->allFinesCounter += 1;
        forFines->currentScore -= kFine;
        messageCreatorScript->createMessage(kMessageFine, hubText(engine(), translationHub, "@signal_fine"), 0);
        canTakeFine = false;
    }

    // The message flag keeps the warning from being created anew each frame while one is up.
    if (s - kWarningDistance < t && t < s && red && !message_creator::currentSecMsgState)
        messageCreatorScript->createMessage(kMessageInfo, hubText(engine(), translationHub, "@signal_warning"), 1);

    // The warning has no more to say once the light is green or the signal is passed.
    if (greenLight->enabled() || t > s) {
        if (message_creator::currentSecMsgState) message_creator::hideMessageWithPic = true;
    }
}

bool sign_control::red() const {
    return redLight->enabled();
}

void sign_control::show(bool red) {
    setLamp(*greenLight, !red);
    setLamp(*redLight, red);
}

void sign_control::setLamp(engine::Light& light, bool on) {
    light.setEnabled(on);
    light.gameObject().child(sign_layout::kLitGlassChild)->setActive(on);
    light.gameObject().child(sign_layout::kDarkGlassChild)->setActive(!on);
}

}  // namespace game
