// Laying out a train's desk from its look: the panels fitted under the driver's line of sight, the
// gauges, displays and buttons along them from the left, the lamps in a row over them.
#include "content/trains/cab_layout.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace content::trains::car {

using game::CabLamp;
using game::GaugeReading;

namespace {

constexpr float kDegrees = std::numbers::pi_v<float> / 180.0f;
// What a panel keeps below the line of sight.
constexpr float kSightMargin = 0.015f;
// Where the board's left end meets the handle's plinth, and the plinth's own reach.
constexpr float kBoardLeft = 0.62f;
constexpr float kGap = 0.035f;
constexpr float kLampRadius = 0.012f;
constexpr float kButtonHalf = 0.021f;
constexpr float kRim = 1.26f;

enum class Item { Pressure, Speed, Voltage, Screen, Buttons };

// The desk's items from the driver's left to the right.
std::vector<Item> itemsOf(const game::CabLook& cab) {
    std::vector<Item> items;
    if (cab.desk == game::DeskShape::Board) {
        items = {Item::Pressure, Item::Speed};
        for (int i = 0; i < cab.screens; ++i) items.push_back(Item::Screen);
        items.insert(items.end(), {Item::Voltage, Item::Buttons});
    } else {
        items = {Item::Speed};
        for (int i = 0; i < cab.screens; ++i) items.push_back(Item::Screen);
        items.insert(items.end(), {Item::Pressure, Item::Voltage});
    }
    return items;
}

Quat facingOf(float tilt, float yaw) {
    const float c = std::cos(tilt * kDegrees), s = std::sin(tilt * kDegrees);
    return engine::angleAxisDegrees(yaw, {0, 1, 0}) * engine::lookRotation({c, -s, 0}, {s, c, 0});
}

// Two columns of lit push buttons, top row first.
void buttons(CabLayout& out, const DeskFrame& panel, float right, float up, const std::vector<CabLamp>& lamps) {
    const float pitch = 2.0f * kButtonHalf + 0.02f;
    for (size_t i = 0; i < lamps.size(); ++i) {
        const float col = static_cast<float>(i % 2), row = static_cast<float>(i / 2);
        const DeskFrame f{panel.at(right + (col - 0.5f) * pitch, up - row * pitch + pitch * 0.5f), panel.facing};
        out.lamps.push_back({f, kButtonHalf, lamps[i], true});
    }
}

}  // namespace

engine::Mat4 DeskFrame::matrix() const {
    return glm::translate(engine::Mat4(1.0f), centre) * glm::mat4_cast(facing);
}

DialScale dialScale(DialFace face) {
    switch (face) {
        case DialFace::Speed100:
            return {{0.0f, 100.0f}, 5.0f, 20.0f, 90.0f};
        case DialFace::Speed120:
            return {{0.0f, 120.0f}, 5.0f, 20.0f, 100.0f};
        case DialFace::Pressure:
            return {{0.0f, 10.0f}, 0.5f, 2.0f, 9.0f};
        case DialFace::Voltage:
            return {{0.0f, 150.0f}, 10.0f, 50.0f, 130.0f};
    }
    return {{0.0f, 1.0f}, 0.1f, 1.0f, 2.0f};
}

float sightLine(const TrainLook& look, Vec3 eye, float x) {
    const Windscreen ws = windscreenOf(look);
    // The glass stands a little inside the body's end on an upright front, at the nose's top on a raked one.
    const float foot = look.length * 0.5f + (look.front == FrontShape::Flat ? -0.035f : ws.bottomAhead);
    const float slope = (eye.y - ws.bottom) / std::max(0.1f, foot - eye.x);
    return eye.y - (x - eye.x) * slope;
}

engine::Color lampGlow(CabLamp lamp) {
    switch (lamp) {
        case CabLamp::DoorsClosed:
            return {0.25f, 0.95f, 0.35f, 1};
        case CabLamp::DoorsOpen:
            return {1.0f, 0.62f, 0.12f, 1};
        case CabLamp::CabLight:
            return {0.95f, 0.92f, 0.78f, 1};
        case CabLamp::HeadLight:
            return {0.80f, 0.88f, 1.0f, 1};
        case CabLamp::Compressor:
            return {1.0f, 0.85f, 0.20f, 1};
        case CabLamp::Battery:
            return {0.92f, 0.92f, 0.92f, 1};
        case CabLamp::Converter:
            return {0.30f, 0.90f, 0.85f, 1};
        case CabLamp::Brakes:
            return {1.0f, 0.16f, 0.10f, 1};
        case CabLamp::Traction:
            return {0.30f, 0.60f, 1.0f, 1};
    }
    return engine::Color::white();
}

DialFace faceOf(const DeskGauge& gauge, const game::TrainInfo& train) {
    switch (gauge.needles.front()) {
        case GaugeReading::Speed:
            return train.topShownKmh >= 100.0f ? DialFace::Speed120 : DialFace::Speed100;
        case GaugeReading::BrakeLine:
        case GaugeReading::BrakeCylinder:
            return DialFace::Pressure;
        case GaugeReading::Voltage:
            return DialFace::Voltage;
    }
    return DialFace::Pressure;
}

Vec3 usualEye(const TrainLook& look) {
    return {look.length * 0.5f - kEyeBack, kEyeHeight, kEyeSide};
}

Vec3 handlePlace(const TrainLook& look) {
    return {look.length * 0.5f - 0.6f, 0.3f, 0.75f};
}

CabLayout cabLayoutOf(const TrainLook& look, Vec3 eye) {
    const game::CabLook& cab = look.cab;
    const bool board = cab.desk == game::DeskShape::Board;
    const float half = look.length * 0.5f;
    CabLayout out;
    out.eye = eye;
    out.deskFront = half - (board ? 1.02f : 0.98f);
    out.deskBack = half - 0.08f;
    out.deskTop = 0.17f;
    out.handle = handlePlace(look);
    out.seat = {eye.x - 0.12f, eye.y - 0.78f, eye.z};

    // The panel leans back from its foot as far as the line of sight lets it rise.
    const float tilt = board ? 18.0f : 28.0f;
    const float c = std::cos(tilt * kDegrees), s = std::sin(tilt * kDegrees);
    const float footX = half - (board ? 0.70f : 0.72f);
    const float slope = sightLine(look, out.eye, footX) - sightLine(look, out.eye, footX + 1.0f);
    const float room = sightLine(look, out.eye, footX) - kSightMargin - out.deskTop;
    const float height = std::clamp(room / (c + slope * s), 0.12f, board ? 0.24f : 0.26f);
    // A gauge's rim reaches a quarter past its face; the lamps' row keeps the panel's top strip.
    const float big = std::min(0.07f, (height - 0.05f) / (2.0f * kRim)), small = big * 0.75f;
    const float screenHeight = std::min(0.15f, 2.0f * big + 0.01f), screenWidth = board ? 0.15f : 0.2f;

    const std::vector<Item> items = itemsOf(cab);
    auto widthOf = [&](Item i) {
        switch (i) {
            case Item::Speed:
                return 2.0f * big;
            case Item::Pressure:
            case Item::Voltage:
                return 2.0f * small;
            case Item::Screen:
                return screenWidth;
            case Item::Buttons:
                return 4.0f * kButtonHalf + 0.02f;
        }
        return 0.0f;
    };
    float width = kGap;
    for (Item i : items) width += widthOf(i) + kGap;
    const Quat facing = facingOf(tilt, 0.0f);
    // In front of the driver, short of the handle's plinth on the left.
    const float centreZ = std::min(kBoardLeft - width * 0.5f, eye.z + 0.1f);
    const DeskFrame face{Vec3(footX + s * height * 0.5f, out.deskTop + c * height * 0.5f, centreZ), facing};
    out.panels.push_back({face, width, height, 0.06f});

    // Along the face from the left: its `right` coordinate runs against the model's z.
    const float line = -height * 0.5f + 0.005f + big * kRim;
    float at = -width * 0.5f + kGap;
    for (Item i : items) {
        const float w = widthOf(i), mid = at + w * 0.5f;
        const DeskFrame f{face.at(mid, line), facing};
        switch (i) {
            case Item::Speed:
                out.gauges.push_back({f, big, {GaugeReading::Speed}});
                break;
            case Item::Pressure:
                out.gauges.push_back({f, small, {GaugeReading::BrakeLine, GaugeReading::BrakeCylinder}});
                break;
            case Item::Voltage:
                out.gauges.push_back({f, small, {GaugeReading::Voltage}});
                break;
            case Item::Screen:
                out.screens.push_back({f, screenWidth, screenHeight});
                break;
            case Item::Buttons:
                buttons(out, face, mid, line,
                        {CabLamp::DoorsOpen, CabLamp::DoorsOpen, CabLamp::HeadLight, CabLamp::CabLight});
                break;
        }
        at += w + kGap;
    }

    // The lamps in a row along the top edge, over the gauges and displays.
    const std::vector<CabLamp> row = {CabLamp::DoorsClosed, CabLamp::Battery, CabLamp::Converter,
                                      CabLamp::Compressor,  CabLamp::Brakes,  CabLamp::Traction};
    const float span = width - 2.0f * kGap - (board ? widthOf(Item::Buttons) + kGap : 0.0f);
    for (size_t i = 0; i < row.size(); ++i) {
        const float right =
            -width * 0.5f + kGap + span * (static_cast<float>(i) + 0.5f) / static_cast<float>(row.size());
        out.lamps.push_back({{face.at(right, height * 0.5f - 0.022f), facing}, kLampRadius, row[i], false});
    }

    // A console's wing turns from the face's right edge towards the driver and carries the buttons.
    if (!board) {
        constexpr float kWingWidth = 0.36f, kWingYaw = 28.0f;
        const Quat wingFacing = facingOf(tilt, kWingYaw);
        const Vec3 hinge = face.at(width * 0.5f, 0.0f);
        const DeskFrame wing{hinge + wingFacing * Vec3(kWingWidth * 0.5f, 0, 0), wingFacing};
        out.panels.push_back({wing, kWingWidth, height, 0.06f});
        buttons(out, wing, 0.02f, line,
                {CabLamp::DoorsOpen, CabLamp::DoorsOpen, CabLamp::HeadLight, CabLamp::CabLight});
    }
    return out;
}

}  // namespace content::trains::car
