// Where everything stands in a train's cab, in the model frame: the driver's eye and seat, the desk, the
// board in front of the driver (or the console's face and its wing) and on it the gauges, the lamps, the
// lit push buttons and the displays. The cab's mesh and its moving parts are both placed from here, so
// that a needle turns on its own dial and a lamp lights in its own ring.
#pragma once

#include <vector>

#include "content/trains/car_shape.h"
#include "game/driving/cab_instruments.h"
#include "game/shared/train_table.h"

namespace content::trains::car {

using engine::Quat;
using engine::Vec3;

// The driver's eye before the camera set-up's travel is fitted into the cab: behind the body's end,
// above the middle line, and left of the middle where the driver sits.
inline constexpr float kEyeBack = 1.35f;
inline constexpr float kEyeHeight = 0.55f;
inline constexpr float kEyeSide = 0.35f;

// The faces of the dials' picture, one for each scale a gauge reads on.
enum class DialFace { Speed100, Speed120, Pressure, Voltage };
inline constexpr int kDialFaces = 4;

// The scale a face is drawn with: what it reads from and to, a numbered mark every `numbered`, a mark
// every `step`, and the red band from `redFrom` to the end (none when it lies past the end).
struct DialScale {
    game::GaugeScale gauge;
    float step, numbered, redFrom;
};
DialScale dialScale(DialFace face);

// A place on the desk and which way it faces: +z into the desk, +y up its face, +x to the driver's right.
struct DeskFrame {
    Vec3 centre;
    Quat facing;
    // A point on the face, `right` across it, `up` along it and `out` towards the driver.
    Vec3 at(float right, float up, float out = 0.0f) const { return centre + facing * Vec3(right, up, -out); }
    engine::Mat4 matrix() const;
};

struct DeskGauge {
    DeskFrame frame;  // its face's middle
    float radius;
    std::vector<game::GaugeReading> needles;  // the first in black, a second in red
};
// The face a gauge wears on a train: the speedometer's reaches past the train's top speed.
DialFace faceOf(const DeskGauge& gauge, const game::TrainInfo& train);

struct DeskLamp {
    DeskFrame frame;
    float radius;  // a round lamp's; a button is a square twice as wide
    game::CabLamp lamp;
    bool button;  // a push button lit from inside
};

struct DeskScreen {
    DeskFrame frame;
    float width, height;
};

// A panel of the desk: the board or a console's face or wing, from its foot up to its top edge.
struct DeskPanel {
    DeskFrame frame;  // the face's middle
    float width, height, depth;
};

struct CabLayout {
    Vec3 eye;
    // The desk runs across the cab from its edge towards the driver up to the front, its top at deskTop;
    // under the board the driver's knees find room.
    float deskFront, deskBack, deskTop;
    std::vector<DeskPanel> panels;  // the board (or the console's face) first
    std::vector<DeskGauge> gauges;
    std::vector<DeskLamp> lamps;
    std::vector<DeskScreen> screens;  // the first carries the speed display where the train has one
    Vec3 handle;                      // the controller handle's pivot
    Vec3 seat;                        // the top of the seat's cushion, in its middle
};

// The layout round the driver's eye as the camera set-up fitted it into the cab (train_model): the
// board stands in front of it.
CabLayout cabLayoutOf(const TrainLook& look, Vec3 eye);
// The eye before that fitting.
Vec3 usualEye(const TrainLook& look);
// Where the controller handle's pivot stands on the desk, left of the driver.
Vec3 handlePlace(const TrainLook& look);

// The height at x of the line from the driver's eye over the windscreen's foot: a desk that stays
// below it hides nothing the windscreen shows.
float sightLine(const TrainLook& look, Vec3 eye, float x);

// Each lamp's colour when lit.
engine::Color lampGlow(game::CabLamp lamp);

}  // namespace content::trains::car
