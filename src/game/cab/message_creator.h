// The two pop-up panels of the run: a self-hiding info message with an icon, and a picture message that stays.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "game/shared/process_values.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

// hideMessageWithPic and currentSecMsgState, its hand-shake with the signals, are process-wide: see
// MessageCreatorValues.
class message_creator : public engine::Component, public MessageCreatorValues {
public:
    engine::GameObject* messageWithInfoObject = nullptr;     // own image: background; child 0 icon text, 1 message
    engine::GameObject* messageWithPictureObject = nullptr;  // own image: background; child 0 message, 1 picture
    engine::Image* messageWithInfo = nullptr;
    engine::Image* messageWithPicture = nullptr;
    engine::Image* messagePicImage = nullptr;
    engine::Text* infoText = nullptr;
    engine::Text* infoMessageText = nullptr;
    engine::Text* picMessageText = nullptr;
    bool showFirstMessage = false;
    bool showSecondMessage = false;
    bool startAutoHide = false;
    float standBy = 0.0f;

    // Shows msgText: type 0 on the info panel with the icon of the kind ("allert", "info",
    // "bonus", "fine"), type 1 on the picture panel; any other type does nothing.
    void createMessage(const std::string& msgInformation, const std::string& msgText, int msgType);
    // Lets the info message fade out now if it still shows msgText: a hint that no longer holds
    // does not stand for its whole display time.
    void withdrawMessage(const std::string& msgText);

    static constexpr float kFadeRate = 0.7f;
    static constexpr float kShownAlpha = 0.78f;
    static constexpr float kDisplayTime = 10.0f;

protected:
    void start() override;
    void update() override;

private:
    void takeWidgets();
    void setInfoAlpha(float alpha);
    void setPictureAlpha(float alpha);
};

}  // namespace game
