// The driving scene "general": the depot first, then the run.
#include <string_view>

#include "content/general/general_parts.h"
#include "engine/core/component.h"
#include "engine/core/scene.h"
#include "game/cab/train_systems_control.h"
#include "game/depot/control_angar.h"
#include "game/driving/final_result.h"
#include "game/driving/train_controller.h"
#include "game/frontend/exit_menu.h"

namespace content::general {

namespace {

// A component by its class name, so the depot can reach parts it does not otherwise depend on.
engine::Component* componentNamed(engine::Scene& scene, std::string_view typeName) {
    for (engine::Component* c : scene.components())
        if (c->typeName() == typeName) return c;
    return nullptr;
}

}  // namespace

void buildGeneral(engine::Scene& scene) {
    buildDepot(scene);
    buildLine(scene);
    buildDrivingScreen(scene);
    buildCab(scene);
    buildRun(scene);
    buildRecorder(scene);
    wireGeneral(scene);
}

void wireGeneral(engine::Scene& scene) {
    auto* depot = scene.findObjectOfType<game::Control_angar>(true);
    if (!depot) return;
    // What the depot switches on when the run starts stays off until then, so that it starts
    // with the final train and line. A part that has not been built yet is simply not there.
    depot->trainControlScript = componentNamed(scene, "trainSystemsControl");
    depot->lSounsScript = componentNamed(scene, "light_and_sound_station");
    for (engine::Component* c : {depot->trainControlScript, depot->lSounsScript})
        if (c) c->setEnabled(false);
    depot->camSetup = scene.find("camSetup");
    depot->informatorBtn = scene.find("informatorBtn");
    for (engine::GameObject* o : {depot->camSetup, depot->informatorBtn})
        if (o) o->setActive(false);
    // The recorder is built after the cab: the station view and the result window hide its group.
    if (engine::GameObject* recorder = scene.find("informatorBg")) {
        if (auto* panel = scene.findObjectOfType<game::trainSystemsControl>(true); panel && !panel->sysInformatorBg)
            panel->sysInformatorBg = recorder;
        if (auto* end = scene.findObjectOfType<game::final_result>(true); end && !end->system) end->system = recorder;
    }
    // The exit menu clears the speed of the train it leaves.
    if (auto* menu = scene.findObjectOfType<game::exit_menu>(true); menu && !menu->tr_ctrl)
        if (engine::GameObject* root = scene.find("start_position_head"))
            menu->tr_ctrl = root->getComponent<game::train_controller>();
}

}  // namespace content::general
