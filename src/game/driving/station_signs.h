// The station's name signs: the line builder writes the name on one of them; the others repeat it,
// and every plate is as wide as the name, which shrinks when it would not fit the widest plate.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"

namespace engine {
class GameObject;
class TextMesh;
}  // namespace engine

namespace game {

class station_signs : public engine::Component {
public:
    // The sign the line builder writes (`way_builder.stationNameText`).
    engine::TextMesh* nameText = nullptr;
    // Every sign, the line builder's too: its text, and its plate, one unit wide, stretched along x.
    struct Sign {
        engine::TextMesh* text = nullptr;
        engine::GameObject* plate = nullptr;
    };
    std::vector<Sign> signs;
    float characterSize = 0.55f;  // the name's height while it fits
    float margin = 0.45f;         // the plate beyond the name on each side
    float widestPlate = 9.0f;

    // The plate's width for a name, and the name's height on it.
    struct Fit {
        float plateWidth;
        float characterSize;
    };
    Fit fit(const std::string& name) const;

protected:
    void start() override;
    void update() override;

private:
    bool shown_ = false;
    std::string name_;
};

}  // namespace game
