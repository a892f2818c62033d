// The driving lesson offered once, on the first new game: the player takes it, or goes on to the depot
// as asked. Either answer is kept in the settings store, so the offer is not made again.
#pragma once

#include "engine/core/component.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace game {

class menu;

class lesson_offer : public engine::Component {
public:
    // Set once the offer has been answered.
    static constexpr const char* kOfferedKey = "lessonOffered";

    engine::GameObject* panel = nullptr;
    engine::Button* takeButton = nullptr;
    engine::Button* skipButton = nullptr;
    menu* mainMenu = nullptr;

    // Shows the offer unless it was answered before; true when it is shown, and the new game waits.
    bool offerOnce();
    void take();
    void skip();

protected:
    void start() override;
    void update() override;

private:
    void answered();
};

}  // namespace game
