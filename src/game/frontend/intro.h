// The application's first scene: the logo fades in, holds, fades out with the backdrop, and
// only then is the next scene, loaded meanwhile in the background, let in.
#pragma once

#include <memory>

#include "engine/core/component.h"
#include "engine/core/scene_manager.h"
#include "engine/ui/image.h"

namespace game {

class intro : public engine::Component {
public:
    engine::Image* logoImg = nullptr;     // the image on child 1
    engine::Image* background = nullptr;  // the image on child 0
    std::shared_ptr<engine::AsyncOperation> menuLoad;

    // The player does not wait for the fades: the next scene is let in as soon as it is loaded.
    void skip() { skipped_ = true; }

protected:
    void start() override;
    void update() override;

private:
    bool skipped_ = false;
};

}  // namespace game
