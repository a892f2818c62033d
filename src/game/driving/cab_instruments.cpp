// The desk's needles and lamps.
#include "game/driving/cab_instruments.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/cab/train_prepare.h"
#include "game/cab/train_systems_control.h"
#include "game/depot/control_angar.h"
#include "game/driving/spd_calculator.h"
#include "game/driving/train_controller.h"

namespace game {

// Drives a desk's needles and lamps from the state of the run. On each update of the selected
// train's desk, panelState gathers the switches and lamps into one snapshot, and reading turns
// that snapshot and the live sources into a value for each gauge. Needles ease towards their
// values and needleAngle maps them onto the dial, while lampLit decides which sub-mesh holds each
// lamp's triangles. The static functions keep no state, and the shown angles and lamp states are
// remembered so that only changes reach the scene.
float cab_instruments::needleAngle(const GaugeScale& scale, float value) {
    // An empty or reversed scale would divide by zero or run backwards, so the needle rests at its
    // lower end.
    if (scale.max <= scale.min) return scale.angleAtMin;
    const float t = std::clamp((value - scale.min) / (scale.max - scale.min), 0.0f, 1.0f);
    // On a 0 to 100 scale with the default angles, 25 gives t = 0.25 and 135 - 270 * 0.25 = 67.5
    // degrees.
    return scale.angleAtMin + (scale.angleAtMax - scale.angleAtMin) * t;
}

// Half the full width gives 4. A negative width counts as empty, while a width above full is not
// capped here; needleAngle stops the needle at the dial's end.
float cab_instruments::brakeLinePressure(float barWidth) {
    return std::max(0.0f, barWidth) / train_prepare::kFullWidth * kFullLinePressure;
}

// Any position other than the three brake steps, an empty one included, means no pressure.
float cab_instruments::brakeCylinderPressure(const std::string& controllerPosition) {
    if (controllerPosition == "T1") return 1.2f;
    if (controllerPosition == "T2") return 2.4f;
    if (controllerPosition == "T3") return 3.6f;
    return 0.0f;
}

float cab_instruments::circuitVoltage(const PanelState& shown) {
    if (!shown.powered) return 0.0f;
    // The converter charges the battery once it runs.
    return shown.converterLamp ? kConverterVolts : kBatteryVolts;
}

// Without current even DoorsOpen stays dark; with it, exactly one of the two door lamps is lit.
bool cab_instruments::lampLit(CabLamp lamp, const PanelState& shown) {
    if (!shown.powered) return false;
    switch (lamp) {
        case CabLamp::DoorsClosed:
            return shown.doorsClosed;
        case CabLamp::DoorsOpen:
            return !shown.doorsClosed;
        case CabLamp::CabLight:
            return shown.cabLight;
        case CabLamp::HeadLight:
            return shown.headLight;
        case CabLamp::Compressor:
            return shown.compressorRunning;
        case CabLamp::Battery:
            return shown.batteryLamp;
        case CabLamp::Converter:
            return shown.converterLamp;
        case CabLamp::Brakes:
            return shown.controller == 'T';
        case CabLamp::Traction:
            return shown.controller == 'X';
    }
    return false;
}

// The rate limits the value, not the angle: at 120 V a second, a rise from 0 to 64 V takes about
// half a second.
float cab_instruments::needleRate(GaugeReading reading) {
    switch (reading) {
        case GaugeReading::Speed:
            return 0.0f;  // the shown speed changes smoothly by itself
        case GaugeReading::BrakeLine:
            return 3.0f;
        case GaugeReading::BrakeCylinder:
            return 2.5f;
        case GaugeReading::Voltage:
            return 120.0f;
    }
    return 0.0f;
}

PanelState cab_instruments::panelState() const {
    PanelState s;
    s.powered = panel->clearToShow;
    s.doorsClosed = panel->doorsClosed;
    s.cabLight = cabLight->enabled();
    s.headLight = headLight->enabled();
    s.compressorRunning = prepare->compressorRunning();
    // The battery and converter states are read back from the colour of their panel images, so
    // they count as lit only at exactly kLampOn; an unset image counts as dark.
    s.batteryLamp = prepare->akb_img && prepare->akb_img->color == train_prepare::kLampOn;
    s.converterLamp = prepare->cs_image && prepare->cs_image->color == train_prepare::kLampOn;
    // Only the first letter is kept, so "T1" to "T3" all become 'T'; an empty position counts as
    // neutral.
    s.controller = train_controller::controllerPosition.empty() ? 'N' : train_controller::controllerPosition[0];
    return s;
}

float cab_instruments::reading(GaugeReading reading, const PanelState& shown) const {
    switch (reading) {
        case GaugeReading::Speed:
            return speed->result_w;
        case GaugeReading::BrakeLine:
            // The line pressure follows the bar even without current, unlike the cylinder pressure
            // and the voltage below.
            return prepare->progressBar ? brakeLinePressure(prepare->progressBar->sizeDelta.x) : 0.0f;
        case GaugeReading::BrakeCylinder:
            return shown.powered ? brakeCylinderPressure(train_controller::controllerPosition) : 0.0f;
        case GaugeReading::Voltage:
            return circuitVoltage(shown);
    }
    return 0.0f;
}

// Looks up the lamp's first index only, which identifies it as long as lamps share no vertices.
// The mesh must already have its lit sub-mesh, as update builds it; a lamp without triangles is
// never lit.
bool cab_instruments::shownLit(size_t lamp) const {
    const auto& lit = lampRenderer->mesh->submeshes[kLitLamps];
    return !lamps[lamp].triangles.empty() &&
           std::find(lit.begin(), lit.end(), lamps[lamp].triangles.front()) != lit.end();
}

void cab_instruments::start() {
    requireLinks({{"speed", speed},
                  {"prepare", prepare},
                  {"panel", panel},
                  {"cabLight", cabLight},
                  {"headLight", headLight},
                  {"lampRenderer", lampRenderer},
                  {"dials", dials}});
    for (const Needle& n : needles) require(n.pivot, "a needle's pivot");
    require(lampRenderer->mesh.get(), "the lamps' mesh");
}

void cab_instruments::update() {
    // The desks of other trains keep their last needle positions, lamps and dial glow.
    if (train != Control_angar::currentTrain) return;
    const PanelState shown = panelState();
    const float dt = engine().time().deltaTime();
    // NaN equals nothing, itself included, so the comparison below fails the first time and every
    // pivot gets turned once.
    if (shownAngles_.size() != needles.size()) shownAngles_.assign(needles.size(), std::nanf(""));
    for (size_t i = 0; i < needles.size(); ++i) {
        Needle& n = needles[i];
        const float target = reading(n.reading, shown);
        const float rate = needleRate(n.reading);
        // The step is clamped both ways: at rate 3 and dt 0.02 the value moves by at most 0.06,
        // and it lands on the target without overshooting.
        if (rate <= 0.0f)
            n.value = target;
        else
            n.value += std::clamp(target - n.value, -rate * dt, rate * dt);
        // Most needles rest most of the time: a pivot is turned only when its angle changes.
        const float angle = needleAngle(n.scale, n.value);
        if (angle == shownAngles_[i]) continue;
        n.pivot->setLocalEulerAngles({0.0f, 0.0f, angle});
        shownAngles_[i] = angle;
    }
    // The lamps' triangles sorted again only when one of them changes.
    bool changed = shownLit_.size() != lamps.size();
    // The sizes are compared before this resize, so the first pass rebuilds the mesh even if every
    // lamp is dark.
    shownLit_.resize(lamps.size());
    for (size_t i = 0; i < lamps.size(); ++i)
        if (const bool lit = lampLit(lamps[i].lamp, shown); lit != shownLit_[i]) {
            shownLit_[i] = lit;
            changed = true;
        }
    if (changed) {
        engine::Mesh& mesh = *lampRenderer->mesh;
        // Both lists start empty again, so each lamp's triangles end up in exactly one of them.
        mesh.submeshes.assign(2, {});
        for (size_t i = 0; i < lamps.size(); ++i) {
            auto& into = mesh.submeshes[shownLit_[i] ? kLitLamps : kDarkLamps];
            into.insert(into.end(), lamps[i].triangles.begin(), lamps[i].triangles.end());
        }
        ++mesh.revision;
    }
    dials->emission = shown.powered ? dialGlow : engine::Color::black();
}

}  // namespace game
