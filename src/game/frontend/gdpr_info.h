// The consent dialog of the scene "gdpr": consent leads on to the language choice; declining
// quits. In view-only mode ("gdprShowOnly" = 1) the dialog is for reading and leads back to the menu.
#pragma once

#include "engine/core/component.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace game {

class gdprInfo : public engine::Component {
public:
    engine::Button* okButton = nullptr;
    engine::Button* quitButton = nullptr;  // its child 0 carries its text
    engine::Text* textWithoutGdpr = nullptr;
    engine::Text* mainText = nullptr;

protected:
    void start() override;
    // Read from the menu, the way back leaves the notice as its button does.
    void update() override;

private:
    void quitClick();
    bool viewOnly_ = false;
};

}  // namespace game
