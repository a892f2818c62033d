// The end of the run: automatic braking at the end point, the result texts and the result window.
#include "game/driving/final_result.h"

#include <charconv>
#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/cab/message_creator.h"
#include "game/depot/control_angar.h"
#include "game/driving/spd_calculator.h"
#include "game/driving/spd_ctrl_system.h"
#include "game/driving/train_controller.h"
#include "game/shared/line_table.h"
#include "game/shared/train_id.h"
#include "game/shared/view_id.h"
#include "game/texts/hub_text.h"
#include "game/texts/text_translation_hub.h"

namespace game {

namespace {
// The score as the driving screen shows it: a whole number, possibly negative.
float shownScore(const std::string& text) {
    int value = 0;
    const char* begin = text.data();
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(begin, end, value);
    if (ec != std::errc() || ptr != end) throw std::runtime_error("The score text \"" + text + "\" is not a number");
    return static_cast<float>(value);
}
}  // namespace

int32_t final_result::stopsOfLine(int32_t lineIndex) {
    const LineInfo* line = lineInfo(lineIndex);
    return line ? line->stopCount() : 0;
}

float final_result::markOf(float perCent) {
    float mark = perCent / 20.0f;
    if (mark >= 4.55f)
        mark = 5.0f;
    else if (mark <= 1.0f)
        mark = 1.0f;
    return mark;
}

void final_result::start() {
    requireLinks({{"overPoint", overPoint},
                  {"trainFrontRadar", trainFrontRadar},
                  {"allFines", allFines},
                  {"allPassanger", allPassanger},
                  {"perCentText", perCentText},
                  {"ballText", ballText},
                  {"lineName", lineName},
                  {"controllerVal", controllerVal},
                  {"controllerUpText", controllerUpText},
                  {"resultScore", resultScore},
                  {"resultScoreMain", resultScoreMain},
                  {"toMenu", toMenu},
                  {"controlleX", controlleX},
                  {"controllerT", controllerT},
                  {"resultWindow", resultWindow},
                  {"settingsButton", settingsButton},
                  {"ctrl_angar", ctrl_angar},
                  {"msg_create", msg_create},
                  {"fines_control", fines_control},
                  {"sp_calc", sp_calc},
                  {"compressor", compressor},
                  {"system", system},
                  {"background", background}});
    translationHub = TextTranslationHub::find(engine());
    toMenu->addListener([this] { exitToMenu(); });
}

void final_result::exitToMenu() {
    // The next depot opens at the carousel's first train, so the selected train goes back to it, as
    // the exit menu's way out does; otherwise the next run would place this run's train.
    Control_angar::currentTrain = std::string(kDefaultTrain);
    engine().scenes().loadScene("Out");
}

void final_result::update() {
    if (trainFrontRadar->position().x < overPoint->position().x) return;

    if (!once) fillResult();

    // The window opens once the train stands.
    if (sp_calc->result_w <= 0.0f) {
        if (!resultWindow->activeSelf()) {
            resultWindow->setActive(true);
            compressor->setActive(false);
            system->setActive(false);
        }
        if (background->color.a <= 1.0f) background->color.a += kFadeRate * engine().time().deltaTime();
    }
}

void final_result::fillResult() {
    // The automatic brake and the lock come first, before any text is looked up: a text that cannot
    // be shown must not leave the train running with live controls. They happen once, so the result
    // window still opens when the train stands even if a text below fails.
    settingsButton->setActive(false);
    controlleX->interactable = false;
    controllerT->interactable = false;
    train_controller::controllerPosition = "T3";
    controllerVal->text = "T3";
    controllerVal->color = kLocked;
    controllerUpText->color = kLocked;
    once = true;

    // Then the message and the result: every text read first, so a missing one leaves none half done.
    const float score = shownScore(resultScoreMain->text);
    const LineInfo* line = lineInfo(ctrl_angar->lineIndex);
    const std::string autobrake = hubText(engine(), translationHub, "@msg_autobrake");
    const std::string lock = hubText(engine(), translationHub, "@controller_lock");
    const std::string fines = hubText(engine(), translationHub, "@fines_total");
    const std::string passengers = hubText(engine(), translationHub, "@passengers_transported");
    const std::string scoreWords = hubText(engine(), translationHub, "@score");
    std::string name;
    if (line) name = hubText(engine(), translationHub, line->nameId());

    msg_create->createMessage(kMessageAlert, autobrake, 0);
    controllerUpText->text = lock;
    allFines->text = fines + std::to_string(fines_control->allFinesCounter);
    allPassanger->text = passengers + std::to_string(fines_control->allPassangerCounter);
    resultScore->text = scoreWords + resultScoreMain->text;

    if (line) {
        lineName->text = name;
        stationsCount = line->stopCount();
    }

    // A line without stops has no possible score to share; it shows 0 rather than a division by zero.
    perCentResult = stationsCount > 0 ? score / (static_cast<float>(stationsCount) * 100.0f) * 100.0f : 0.0f;
    perCentText->text = std::to_string(std::lround(perCentResult)) + "%";
    ballText->text = std::to_string(std::lround(markOf(perCentResult)));
}

}  // namespace game
