// The line's name on the two route displays of the "81-760" train, written when the run starts.
#pragma once

#include <optional>
#include <string>

#include "engine/core/component.h"
#include "engine/render/text_mesh.h"

namespace game {

class Control_angar;

class informator760 : public engine::Component {
public:
    engine::TextMesh* GenText = nullptr;
    engine::TextMesh* secondText = nullptr;
    Control_angar* ctrl_angar = nullptr;

    // The text id shown for a line, the name of its last station; nothing when no line is chosen.
    static std::optional<std::string> lineTextId(int lineIndex);

protected:
    // Must start after the line was chosen: the scene keeps it on an object shown with the run.
    void start() override;
};

}  // namespace game
