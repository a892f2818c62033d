// Pieces shared by the line's sections: materials and markers.
#include "content/general/line/line_sections.h"

namespace content::line {

// Each call makes a new material, so redressing one leaves the others unchanged.
engine::MaterialPtr litMaterial(const char* name, engine::Color color, engine::TexturePtr tex) {
    auto m = std::make_shared<engine::Material>(name);
    m->color = color;
    if (tex) m->setMainTexture(std::move(tex));
    return m;
}

engine::MaterialPtr lampMaterial(const char* name, engine::Color glow) {
    auto m = std::make_shared<engine::Material>(name);
    m->color = glow;
    // Emission repeats the colour, so the lamp glows without light falling on it.
    m->emission = glow;
    return m;
}

engine::GameObject& marker(engine::GameObject& parent, const char* name, const engine::Vec3& local) {
    engine::GameObject& m = parent.createChild(name);
    // Set in the parent's frame, so the marker moves with its section.
    m.setLocalPosition(local);
    return m;
}

}  // namespace content::line
