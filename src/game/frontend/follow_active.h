// Shows this object's children exactly while a target object is shown: for a layer that must
// draw on its own canvas above another one (the loading hints over the loading overlay).
#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"

namespace game {

class FollowActive : public engine::Component {
public:
    engine::GameObject* target = nullptr;

protected:
    void awake() override { follow(); }
    void update() override { follow(); }

private:
    void follow() {
        const bool shown = target && target->activeInHierarchy();
        for (size_t i = 0; i < gameObject().childCount(); ++i) gameObject().child(i)->setActive(shown);
    }
};

}  // namespace game
