// The arc mover.
#include "game/depot/test.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"

namespace game {

void test::start() {
    startTime = engine().time().time();
}

void test::update() {
    if (!sunrise || !sunset) return;
    const engine::Vec3 from = sunrise->position();
    const engine::Vec3 to = sunset->position();
    const engine::Vec3 middle = (from + to) * 0.5f;
    const engine::Vec3 centre = middle - engine::Vec3(0.0f, 0.0f, 1.0f);
    const engine::Vec3 a = from - centre;
    const engine::Vec3 b = to - centre;
    const float f = (engine().time().time() - startTime) / journeyTime;
    gameObject().setPosition(engine::slerpClamped(a, b, f) + centre);
    // The arc's figures, for diagnosis: into the log file once per scene, not every frame.
    if (!arcLogged) {
        arcLogged = true;
        auto& log = engine().log();
        log.detail(engine::toString(middle));
        log.detail(engine::toString(centre));
        log.detail(engine::toString(a));
        log.detail(engine::toString(b));
    }
}

}  // namespace game
