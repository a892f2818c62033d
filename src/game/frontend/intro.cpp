// The intro's fades and the hand-over to the next scene.
#include "game/frontend/intro.h"

#include "engine/core/engine.h"

namespace game {

namespace {
// Every colour write tints white; only the alpha changes.
void setAlpha(engine::Image& image, float alpha) {
    image.color = {1, 1, 1, alpha};
}
}  // namespace

void intro::start() {
    background =
        &require(requireChild(gameObject(), 0).getComponent<engine::Image>(), "background (the image of child 0)");
    logoImg = &require(requireChild(gameObject(), 1).getComponent<engine::Image>(), "logoImg (the image of child 1)");
    engine().quality().setLevel(5, true);
    // No confirmed language yet ("firstRun" absent or 0): the language scene comes next.
    auto& settings = engine().settings();
    const bool confirmed = settings.hasKey("firstRun") && settings.getInt("firstRun", 0) != 0;
    menuLoad = engine().scenes().loadSceneAsync(confirmed ? "menu" : "lic", false);
}

void intro::update() {
    // A click (the backdrop calls skip), a key or a gamepad button.
    if (engine().input().anyKeyPressed()) skipped_ = true;
    if (skipped_) {
        setAlpha(*logoImg, 0.0f);
        setAlpha(*background, 0.0f);
        menuLoad->allowSceneActivation = true;
        return;
    }
    const float t = engine().time().timeSinceLevelLoad();
    const float dt = engine().time().deltaTime();
    // Fade the logo in during the first four seconds.
    if (t <= 4.0f) {
        if (logoImg->color.a <= 0.95f) setAlpha(*logoImg, logoImg->color.a + 0.95f * dt);
        if (logoImg->color.a >= 0.95f) setAlpha(*logoImg, 1.0f);
    }
    // From 4 to 7 seconds the logo holds.
    if (t > 7.0f) {
        if (logoImg->color.a >= 0.1f) setAlpha(*logoImg, logoImg->color.a - 0.95f * dt);
        if (logoImg->color.a > 0.1f) return;
        setAlpha(*logoImg, 0.0f);
        setAlpha(*background, background->color.a - 0.95f * dt);
        if (background->color.a <= 0.1f) {
            setAlpha(*background, 0.0f);
            menuLoad->allowSceneActivation = true;
        }
    }
}

}  // namespace game
