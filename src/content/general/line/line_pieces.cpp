// Pieces shared by the line's sections: materials, the track, the tunnel shell, markers.
#include <cmath>

#include "content/general/line/art/line_mesh.h"
#include "content/general/line/line_layout.h"
#include "content/general/line/line_sections.h"

namespace content::line {

engine::MaterialPtr litMaterial(const char* name, engine::Color color, engine::TexturePtr tex) {
    auto m = std::make_shared<engine::Material>(name);
    m->color = color;
    if (tex) m->setMainTexture(std::move(tex));
    return m;
}

engine::MaterialPtr lampMaterial(const char* name, engine::Color glow) {
    auto m = std::make_shared<engine::Material>(name);
    m->color = glow;
    m->emission = glow;
    return m;
}

void addTrack(MeshBuilder& mb, size_t bedSub, size_t railSub, const std::vector<engine::Vec3>& path) {
    const float g = kGauge * 0.5f;
    // The bed lies a little below the rail top; sleepers are in its texture.
    mb.sweep(bedSub, {{-1.6f, -0.18f}, {1.6f, -0.18f}}, path, 3.2f);
    for (float side : {-g, g}) {
        const float w = 0.04f;
        mb.sweep(railSub, {{side + w, 0.0f}, {side + w, -0.16f}, {side - w, -0.16f}, {side - w, 0.0f}}, path, 1.0f,
                 true);
    }
}

void addTunnelShell(MeshBuilder& mb, size_t shellSub, const std::vector<engine::Vec3>& path) {
    addTunnelLining(mb, shellSub, path);
    addTunnelFloor(mb, shellSub, path);
}

void addTunnelLining(MeshBuilder& mb, size_t sub, const std::vector<engine::Vec3>& path) {
    // A horseshoe: straight walls from the floor, then a round roof; from the right floor over to the left.
    std::vector<engine::Vec2> section;
    const float hw = kTunnelHalfWidth, wall = kTunnelHeight - hw;
    section.push_back({hw, -0.18f});
    section.push_back({hw, wall});
    constexpr int kRoof = 10;
    for (int i = 1; i < kRoof; ++i) {
        const float a = 3.14159265f * static_cast<float>(i) / kRoof;
        section.push_back({hw * std::cos(a), wall + hw * std::sin(a)});
    }
    section.push_back({-hw, wall});
    section.push_back({-hw, -0.18f});
    mb.sweep(sub, section, path, 2.0f);
}

void addTunnelFloor(MeshBuilder& mb, size_t sub, const std::vector<engine::Vec3>& path) {
    // The floor beside the bed.
    const float hw = kTunnelHalfWidth;
    mb.sweep(sub, {{-hw, -0.18f}, {-1.6f, -0.18f}}, path, 2.0f);
    mb.sweep(sub, {{1.6f, -0.18f}, {hw, -0.18f}}, path, 2.0f);
}

engine::GameObject& marker(engine::GameObject& parent, const char* name, const engine::Vec3& local) {
    engine::GameObject& m = parent.createChild(name);
    m.setLocalPosition(local);
    return m;
}

}  // namespace content::line
