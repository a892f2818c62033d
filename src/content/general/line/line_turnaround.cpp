// The turnaround: the track beyond the last station to a buffer stop, with the 35 zone and the end point.
#include "content/general/line/art/line_paths.h"
#include "content/general/line/art/tunnel_art.h"
#include "content/general/line/line_detail.h"
#include "content/general/line/line_layout.h"
#include "content/general/line/line_sections.h"
#include "engine/core/engine.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "game/driving/track_section.h"

namespace content::line {

namespace {
constexpr float kStart = -kOborotOffsetX + kStationHalfLength - 0.8f;  // just inside the station's far end
constexpr float kBuffer = 130.0f;
constexpr float kEndWall = kBuffer + 12.0f;

// The buffer stop: two posts braced back to the floor, a beam striped red and white, its red lamps,
// and the wall that closes the tunnel behind it.
void addBufferStop(kit::MeshBuilder& mb, engine::Engine& e, float railY, float z) {
    using engine::Vec3;
    const kit::Paint steel = kit::paint(e, kit::Surface::PaintedMetal, {0.24f, 0.24f, 0.26f, 1});
    const kit::Paint red = kit::paint(e, kit::Surface::GlossPaint, {0.78f, 0.12f, 0.10f, 1});
    const kit::Paint white = kit::paint(e, kit::Surface::GlossPaint, {0.92f, 0.92f, 0.90f, 1});
    const kit::Paint wall = kit::paint(e, kit::Surface::Concrete, {0.46f, 0.45f, 0.43f, 1});
    const kit::Paint glow = kit::lamp(e, {1.0f, 0.1f, 0.05f, 1});
    for (float s : {-0.76f, 0.76f}) {
        mb.bevelledBox(steel, {kBuffer, railY + 0.55f, z + s}, {0.2f, 1.1f, 0.2f}, 0.03f);
        mb.beam(steel, {kBuffer, railY + 0.9f, z + s}, {kBuffer + 1.6f, railY - 0.1f, z + s}, 0.14f);
    }
    mb.bevelledBox(red, {kBuffer - 0.05f, railY + 0.95f, z}, {0.3f, 0.4f, 2.6f}, 0.05f);
    for (float s : {-0.8f, 0.0f, 0.8f}) mb.boxAt(white, {kBuffer - 0.205f, railY + 0.95f, z + s}, {0.02f, 0.41f, 0.3f});
    for (float s : {-0.8f, 0.8f}) {
        mb.cylinder(steel, {kBuffer - 0.25f, railY + 1.45f, z + s}, 0.13f, 0.12f, kit::Axis::X, 10);
        mb.cylinder(glow, {kBuffer - 0.32f, railY + 1.45f, z + s}, 0.1f, 0.02f, kit::Axis::X, 10);
    }
    mb.box(wall, {kEndWall - 0.2f, railY - 0.4f, z - kTunnelHalfWidth},
           {kEndWall + 0.2f, railY + kTunnelHeight, z + kTunnelHalfWidth});
}
}  // namespace

engine::GameObject& buildTurnaround(engine::Scene& scene, const engine::Vec3& origin) {
    using engine::Vec3;
    engine::Engine& e = scene.engine();
    const LineDetail detail = lineDetail(e.settings());
    engine::GameObject& ob = scene.createObject(kOborot);
    ob.setPosition(origin);
    // The line builder lays the turnaround turned by (−90, 0, 180); its content is turned back, and
    // lifted by the laying offsets, so that inside it the station's frame holds.
    const engine::Quat laid = engine::eulerDegrees(-90.0f, 0.0f, 180.0f);
    ob.setRotation(laid);
    engine::GameObject& model = ob.createChild(kOborotModel);
    model.setLocalRotation(glm::inverse(laid));
    model.setLocalPosition(glm::inverse(laid) * Vec3(0, -kOborotOffsetY, -kOborotOffsetZ));

    const float railY = kStationRailY, z = kStationTrackZ;
    const auto path = resample({{kStart, railY, z}, {kEndWall, railY, z}}, 10.0f);
    const auto meshPath = resample({{kStart, railY, z}, {kEndWall, railY, z}}, 15.0f);
    const TunnelPaints p = sharedTunnelPaints(e);
    auto built = e.resources().get<kit::MeshBuilder::Built>("line/oborot/" + std::to_string(detail.lampEvery), [&] {
        kit::MeshBuilder mb("oborot");
        addTunnelStretch(mb, p, meshPath, detail.lampEvery);
        addBufferStop(mb, e, railY, z);
        return std::make_shared<kit::MeshBuilder::Built>(mb.finish());
    });
    kit::attach(model, *built);
    model.addComponent<game::track_section>().centreline = path;
    addTunnelDetail(model, {path.front(), path.back()}, 1.0f);
    for (const TrackPlace& at : placesAlong(path, 60.0f, 30.0f)) {
        if (at.at.x >= kBuffer) break;
        engine::GameObject& l = model.createChild("oborot_light");
        l.setLocalPosition(at.at + Vec3(0, 3.2f, 0));
        auto& light = l.addComponent<engine::Light>();
        light.color = {1.0f, 0.85f, 0.55f, 1};
        light.intensity = 0.7f;
        light.range = 40.0f;
    }

    marker(model, kOborotStart, {kStart + 5.0f, railY, z});
    marker(model, kOverPoint, {-60.0f, railY, z});
    marker(model, kOborotEnd, {100.0f, railY, z});
    marker(model, kOborotFLightOut, {kStart + 45.0f, railY, z});
    marker(model, kOborotSLightIn, {kStart + 95.0f, railY, z});
    marker(model, kOborotSLightOut, {kStart + 145.0f, railY, z});
    return ob;
}

}  // namespace content::line
