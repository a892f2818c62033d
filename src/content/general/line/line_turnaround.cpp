// The turnaround: the track beyond the last station to a buffer stop, with the 35 zone and the end point.
#include "content/general/line/art/line_mesh.h"
#include "content/general/line/line_layout.h"
#include "content/general/line/line_sections.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "game/driving/track_section.h"

namespace content::line {

namespace {
constexpr float kStart = -kOborotOffsetX + kStationHalfLength - 0.8f;  // just inside the station's far end
constexpr float kBuffer = 130.0f;
}  // namespace

engine::GameObject& buildTurnaround(engine::Scene& scene, const LineTextures& tex, const engine::Vec3& origin) {
    using engine::Vec3;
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
    const auto path = resample({{kStart, railY, z}, {kBuffer + 12.0f, railY, z}}, 10.0f);
    MeshBuilder mb("oborot", 5);
    addTunnelShell(mb, 0, path);
    addTrack(mb, 1, 2, path);
    // The buffer stop with its red lamps, and the end wall behind it.
    mb.box(3, {kBuffer, railY + 0.6f, z}, {0.6f, 1.2f, 2.6f});
    mb.box(4, {kBuffer - 0.35f, railY + 1.0f, z - 0.8f}, {0.1f, 0.25f, 0.25f});
    mb.box(4, {kBuffer - 0.35f, railY + 1.0f, z + 0.8f}, {0.1f, 0.25f, 0.25f});
    mb.box(3, {kBuffer + 12.0f, railY + kTunnelHeight * 0.5f, z}, {0.4f, kTunnelHeight + 0.5f, 2 * kTunnelHalfWidth});
    model.addComponent<engine::MeshRenderer>(mb.finish(),
                                             std::vector{litMaterial("oborot_lining", {1, 1, 1, 1}, tex.tunnelLining),
                                                         litMaterial("oborot_bed", {0.9f, 0.9f, 0.9f, 1}, tex.trackBed),
                                                         litMaterial("oborot_rails", {0.55f, 0.55f, 0.58f, 1}),
                                                         litMaterial("oborot_buffer", {0.55f, 0.45f, 0.12f, 1}),
                                                         lampMaterial("oborot_stop_lamps", {1.0f, 0.1f, 0.05f, 1})});
    model.addComponent<game::track_section>().centreline = path;
    for (float x = kStart + 30.0f; x < kBuffer; x += 60.0f) {
        engine::GameObject& l = model.createChild("oborot_light");
        l.setLocalPosition({x, railY + 3.2f, z});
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
