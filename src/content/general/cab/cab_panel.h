// The cab's on-screen panel: the controls and indicators that the cab's components are wired to.
#pragma once

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace content::general::cab {

struct CabPanel {
    engine::GameObject* canvas = nullptr;
    engine::GameObject* ui = nullptr;  // hidden until the run starts
    engine::GameObject* lookCanvas = nullptr;
    engine::GameObject* lookArea = nullptr;  // under every other control; hidden until the run starts
    engine::GameObject* startButton = nullptr;
    engine::GameObject* controllerBg = nullptr;
    engine::Text* controllerHeading = nullptr;
    engine::Text* controllerText = nullptr;
    engine::Button* controllerUp = nullptr;
    engine::Button* controllerDown = nullptr;
    engine::GameObject* pressure = nullptr;
    engine::RectTransform* pressureBar = nullptr;
    engine::GameObject* systems = nullptr;
    engine::Image* batteryLamp = nullptr;
    engine::Image* secondLamp = nullptr;
    engine::Text* compressorText = nullptr;
    engine::GameObject* doors = nullptr;
    engine::GameObject* cabLight = nullptr;
    engine::GameObject* headLight = nullptr;
    engine::GameObject* cabView = nullptr;
    engine::GameObject* salonView = nullptr;
    engine::GameObject* stationView = nullptr;
    engine::GameObject* cameraSetup = nullptr;
    engine::Image* cameraSetupImage = nullptr;
    engine::Text* cameraSetupText = nullptr;
    engine::GameObject* cameraSlider = nullptr;
    engine::GameObject* horn = nullptr;
    engine::GameObject* help = nullptr;
    engine::Text* helpText = nullptr;
};

// Builds the panel in its starting state: only the start button, the views and the camera set-up shown.
CabPanel buildCabPanel(engine::Scene& scene);

}  // namespace content::general::cab
