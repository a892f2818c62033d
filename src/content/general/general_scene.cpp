// The driving scene "general": the depot first, then the run.
#include "content/general/cab/cab_names.h"
#include "content/general/general_parts.h"
#include "content/general/line/line_layout.h"
#include "content/general/recorder/recorder_names.h"
#include "content/kit/wiring.h"
#include "engine/core/scene.h"
#include "game/cab/light_and_sound_station.h"
#include "game/cab/pause_control.h"
#include "game/cab/train_systems_control.h"
#include "game/controls/control_bindings.h"
#include "game/depot/control_angar.h"
#include "game/driving/final_result.h"
#include "game/driving/train_controller.h"
#include "game/frontend/exit_menu.h"

namespace content::general {

void buildGeneral(engine::Scene& scene) {
    // The keys of the depot and the run: the player's bindings over the control table's defaults.
    game::bindControls(scene.engine());
    buildDepot(scene);
    buildLine(scene);
    buildDrivingScreen(scene);
    buildCab(scene);
    buildRun(scene);
    buildRecorder(scene);
    wireRecorder(scene);
    buildLesson(scene);
    wireGeneral(scene);
}

void wireGeneral(engine::Scene& scene) {
    const kit::Wiring w(scene, "general");
    auto& depot = w.component<game::Control_angar>();
    auto& panel = w.component<game::trainSystemsControl>();
    auto& station = w.component<game::light_and_sound_station>();
    auto& end = w.component<game::final_result>();
    auto& menu = w.component<game::exit_menu>();
    engine::GameObject& recorder = w.object(recorder::kGroup);

    // What the depot switches on when the run starts stays off until then, so that it starts
    // with the final train and line.
    depot.trainControlScript = &panel;
    depot.lSounsScript = &station;
    panel.setEnabled(false);
    station.setEnabled(false);
    depot.camSetup = &w.object(cab::kCameraSetup);
    depot.informatorBtn = &w.object(recorder::kMainButton);
    depot.camSetup->setActive(false);
    depot.informatorBtn->setActive(false);
    // The recorder is built after the cab: the station view and the result window hide its group.
    panel.sysInformatorBg = &recorder;
    end.system = &recorder;
    // The exit menu clears the speed of the train it leaves.
    menu.tr_ctrl = &w.componentOf<game::train_controller>(w.object(line::kTrainRoot));
    // A restart takes the depot's train and line; it is offered once the train is on the line.
    menu.ctrl_angar = &depot;
    // The run waits behind the exit menu.
    w.component<game::pause_control>().exitMenu = &menu.gameObject();
}

}  // namespace content::general
