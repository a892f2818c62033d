// The instruments on a cab's desk: the needles of its gauges follow the run (the shown speed, the air
// the preparation charges and the brakes let out, the control circuit's voltage), and its lamps and
// lit push buttons show what the cab panel shows (doors, lights, compressor, battery, converter,
// controller). Every train's desk has one; only the selected train's follows the run.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/render/material.h"

namespace engine {
class GameObject;
class Light;
class MeshRenderer;
}  // namespace engine

namespace game {

class spd_calculator;
class trainSystemsControl;
class train_prepare;

// What a gauge's needle shows.
enum class GaugeReading {
    Speed,          // the shown speed, km/h
    BrakeLine,      // the air the preparation charges, kgf/cm²
    BrakeCylinder,  // the air the controller's brake positions let into the brakes, kgf/cm²
    Voltage,        // the control circuit, V
};

// A gauge's dial: its scale and where the needle points at the scale's two ends, in degrees about the
// dial's axis, counter-clockwise seen from the front, 0 straight up.
struct GaugeScale {
    float min, max;
    float angleAtMin = 135.0f;
    float angleAtMax = -135.0f;
};

// The desk's lamps and lit buttons, by what lights them.
enum class CabLamp {
    DoorsClosed,  // every door shut: the train may leave
    DoorsOpen,    // the door buttons
    CabLight,
    HeadLight,
    Compressor,  // running
    Battery,     // the panel's battery lamp
    Converter,   // the panel's converter lamp
    Brakes,      // the controller in a brake position
    Traction,    // the controller in a power position
};

// What the cab panel shows at a moment, as the desk reads it.
struct PanelState {
    bool powered = false;  // the start button has been pressed: the desk has current
    bool doorsClosed = true;
    bool cabLight = false, headLight = false;
    bool compressorRunning = false;
    bool batteryLamp = false, converterLamp = false;
    char controller = 'N';  // 'T' braking, 'N' neutral, 'X' power
};

class cab_instruments : public engine::Component {
public:
    // Its train; the desks of the other trains stand still.
    std::string train;
    spd_calculator* speed = nullptr;
    train_prepare* prepare = nullptr;
    trainSystemsControl* panel = nullptr;
    // Its own train's lights.
    engine::Light* cabLight = nullptr;
    engine::Light* headLight = nullptr;

    struct Needle {
        engine::GameObject* pivot = nullptr;  // turned about its local z
        GaugeReading reading = GaugeReading::Speed;
        GaugeScale scale{0.0f, 1.0f};
        float value = 0.0f;  // what it shows now, eased towards the reading
    };
    std::vector<Needle> needles;
    // The lamps and lit buttons, all in one mesh: each lamp's triangles stand in its dark sub-mesh or in
    // its lit one, whose material shines in the mesh's own colours, so that the whole desk's lamps take
    // two draws however many of them burn.
    struct Lamp {
        CabLamp lamp = CabLamp::DoorsClosed;
        std::vector<uint32_t> triangles;  // its corners' indices into the mesh
    };
    std::vector<Lamp> lamps;
    engine::MeshRenderer* lampRenderer = nullptr;
    static constexpr size_t kDarkLamps = 0, kLitLamps = 1;
    // Whether a lamp's triangles stand in the lit sub-mesh.
    bool shownLit(size_t lamp) const;
    // The gauges' faces, lit from behind while the desk has current.
    engine::MaterialPtr dials;
    engine::Color dialGlow{0.35f, 0.33f, 0.28f, 1.0f};

    // Readings of the instruments.
    static float needleAngle(const GaugeScale& scale, float value);
    // The brake line's pressure for the width of the preparation's air bar.
    static float brakeLinePressure(float barWidth);
    // The brake cylinders' pressure in a controller position.
    static float brakeCylinderPressure(const std::string& controllerPosition);
    static float circuitVoltage(const PanelState& shown);
    static bool lampLit(CabLamp lamp, const PanelState& shown);
    // How fast a needle follows its reading, in the reading's units a second (0: at once).
    static float needleRate(GaugeReading reading);

    static constexpr float kFullLinePressure = 8.0f;  // at the bar's full width
    static constexpr float kBatteryVolts = 64.0f;
    static constexpr float kConverterVolts = 75.0f;

    // What the panel shows now.
    PanelState panelState() const;
    float reading(GaugeReading reading, const PanelState& shown) const;

protected:
    void start() override;
    void update() override;

private:
    std::vector<bool> shownLit_;      // as the lamps' sub-meshes stand
    std::vector<float> shownAngles_;  // as the needles' pivots stand, by needle
};

}  // namespace game
