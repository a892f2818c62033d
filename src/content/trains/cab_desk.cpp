// Building the desk's instruments from the cab's layout.
#include "content/trains/cab_desk.h"

#include <string>

#include "content/kit/mesh_kit.h"
#include "content/trains/cab_layout.h"
#include "content/trains/cab_pictures.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/render/modelling.h"
#include "game/driving/cab_instruments.h"
#include "game/shared/train_scene_names.h"

namespace content::trains {

using engine::Color;
using engine::GameObject;
using engine::Mat4;
using engine::Vec2;
using engine::Vec3;
using namespace car;

namespace {

// The instruments are drawn only from in the cab or close by it.
constexpr float kDeskDistance = 3.0f;
// Distances out of the dial's plane, by needle index. The face disc stands 0.003 out and each
// needle is 0.002 thick, so the first fills 0.005 to 0.007 and the second 0.008 to 0.010: they
// cross without touching each other or the face. There are two entries, so an index must be 0 or
// 1.
constexpr float kNeedleOut[2] = {0.006f, 0.009f};

// A flat disc facing the driver, its texture coordinates on a face of the dials' picture.
engine::Mesh faceDisc(float radius, FaceArea area) {
    // A fan round a centre vertex. The rim's first point is repeated at the end, giving 26
    // vertices for 24 triangles, so the last triangle can use index i + 1 = 25 without wrapping
    // round.
    constexpr int kSegments = 24;
    engine::Mesh m("dial_face");
    m.positions.push_back({0, 0, 0});
    m.uvs.push_back(area.centre);
    for (int i = 0; i <= kSegments; ++i) {
        const float a = 6.2831853f * static_cast<float>(i) / kSegments;
        const Vec2 d(std::cos(a), std::sin(a));
        m.positions.push_back({d.x * radius, d.y * radius, 0});
        m.uvs.push_back(area.centre + d * area.radius);
    }
    // Sized from the positions, so this has to come after all the vertices are in.
    m.normals.assign(m.positions.size(), {0, 0, -1});
    m.uv2 = m.uvs;
    m.submeshes.resize(1);
    // Wound to face -z, towards the driver.
    for (int i = 1; i <= kSegments; ++i)
        m.submeshes[0].insert(m.submeshes[0].end(), {0u, static_cast<uint32_t>(i + 1), static_cast<uint32_t>(i)});
    return m;
}

// The shift is applied before the frame's own matrix, so `out` is measured along the instrument's
// facing however the panel leans. Local -z points to the driver, hence the minus sign.
Mat4 outOf(const DeskFrame& f, float out) {
    return f.matrix() * glm::translate(Mat4(1.0f), {0, 0, -out});
}

// A needle pointing up its pivot's +y, with a tail and (for the first) the hub over both.
kit::MeshBuilder::Built needleOf(engine::Engine& e, float radius, int index) {
    const Color colour = index == 0 ? Color{0.05f, 0.05f, 0.06f, 1} : Color{0.80f, 0.10f, 0.06f, 1};
    const kit::Paint paint = kit::paint(e, kit::Surface::PaintedMetal, colour);
    kit::MeshBuilder mb("needle");
    // The needle reaches 0.86 of the radius above the pivot and 0.22 below it. The box is
    // therefore 1.08 radii long and centred 0.32 radii up, which leaves the pivot at the origin,
    // where it has to be for the needle to turn about the dial's centre.
    const float z = -kNeedleOut[index], length = radius * 0.86f, tail = radius * 0.22f;
    mb.boxAt(paint, {0, (length - tail) * 0.5f, z}, {radius * 0.05f, length + tail, 0.002f});
    mb.boxAt(paint, {0, length - radius * 0.06f, z}, {radius * 0.03f, radius * 0.12f, 0.002f});
    // The hub fills 0.0085 to 0.0135 out, so its front stands ahead of the second needle's at
    // 0.010. It belongs to the first needle's mesh and turns with it.
    if (index == 0)
        mb.cylinder(kit::paint(e, kit::Surface::PolishedMetal, {0.2f, 0.2f, 0.22f, 1}), {0, 0, -0.011f}, radius * 0.1f,
                    0.005f, kit::Axis::Z, 10);
    return mb.finish();
}

// Each gauge gets a frame object that carries its place and tilt, with a pivot under it for each
// needle. A pivot then only has to turn about its own z, whatever way the dial faces.
void needles(GameObject& desk, game::cab_instruments& ins, const CabLayout& l, const game::TrainInfo& train) {
    engine::Engine& e = desk.scene().engine();
    for (size_t g = 0; g < l.gauges.size(); ++g) {
        const DeskGauge& gauge = l.gauges[g];
        GameObject& frame = desk.createChild("gauge_" + std::to_string(g));
        frame.setLocalPosition(gauge.frame.centre);
        frame.setLocalRotation(gauge.frame.facing);
        // The scale comes from the same face that faces() draws on this gauge, so the needle's
        // angle agrees with the printed marks.
        const game::GaugeScale scale = dialScale(faceOf(gauge, train)).gauge;
        // Stops at two needles because kNeedleOut has two entries; further ones in the layout are
        // left out.
        for (size_t k = 0; k < gauge.needles.size() && k < 2; ++k) {
            GameObject& pivot = frame.createChild("needle_" + std::to_string(k));
            const int index = static_cast<int>(k);
            char key[64];
            // The key holds all that shapes a needle, its radius and index, so equal dials share
            // one mesh. Radii that agree to four decimals count as equal: 0.05 gives
            // "cab/needle/0.0500/0" for a first needle.
            std::snprintf(key, sizeof key, "cab/needle/%.4f/%d", gauge.radius, index);
            auto built = e.resources().get<kit::MeshBuilder::Built>(
                key, [&] { return std::make_shared<kit::MeshBuilder::Built>(needleOf(e, gauge.radius, index)); });
            kit::attach(pivot, *built, 0.0f, kDeskDistance);
            // The pivot starts at the scale's lowest mark, and the entry below records the same
            // value, so the angle and the stored reading agree from the start.
            pivot.setLocalEulerAngles({0, 0, game::cab_instruments::needleAngle(scale, scale.min)});
            ins.needles.push_back({&pivot, gauge.needles[k], scale, scale.min});
        }
    }
}

void faces(GameObject& desk, game::cab_instruments& ins, const CabLayout& l, const game::TrainInfo& train) {
    engine::Engine& e = desk.scene().engine();
    // The faces' material is the desk's own: its glow follows the desk's current.
    auto dials = std::make_shared<engine::Material>("cab_dials_" + std::string(train.id));
    dials->setMainTexture(dialFaces(e));
    dials->smoothness = 0.55f;
    ins.dials = dials;
    // All the faces are one mesh, cached by train id; each disc finds its own dial through its
    // texture coordinates.
    auto built = e.resources().get<kit::MeshBuilder::Built>("cab/" + std::string(train.id) + "/dial_faces", [&] {
        kit::MeshBuilder mb("dial_faces");
        const kit::Paint face{dials, train.look.cab.dial, 1.0f, 0.0f, std::nullopt};
        for (const DeskGauge& g : l.gauges)
            mb.add(face, faceDisc(g.radius, faceArea(faceOf(g, train))), outOf(g.frame, 0.003f));
        return std::make_shared<kit::MeshBuilder::Built>(mb.finish());
    });
    auto& r = kit::attach(desk.createChild("dial_faces"), *built, 0.0f, kDeskDistance);
    // The cached mesh may have been built for an earlier desk and still carry that desk's
    // material. Putting this desk's own in its place keeps the glow tied to the material held in
    // ins.dials.
    r.materials = {dials};
}

// The desk's lamps and lit buttons in one mesh of this scene's own (the instruments sort its triangles
// as the lamps light): each lens in its lamp's colour, lit by a material that shines in it.
void lamps(GameObject& desk, game::cab_instruments& ins, const CabLayout& l) {
    engine::Engine& e = desk.scene().engine();
    auto dark = e.resources().get<engine::Material>("cab/lamp_dark", [] {
        auto m = std::make_shared<engine::Material>("cab_lamp_dark");
        m->color = {0.3f, 0.3f, 0.3f, 1};
        m->smoothness = 0.8f;
        return m;
    });
    auto lit = e.resources().get<engine::Material>("cab/lamp_lit", [] {
        return std::make_shared<engine::Material>("cab_lamp_lit", std::string(engine::kShaderUnlit));
    });
    auto mesh = std::make_shared<engine::Mesh>("desk_lamps");
    // One submesh for dark lamps and one for lit ones, in the order of the materials given to
    // attach below. All lenses start in the dark one.
    mesh->submeshes.resize(2);
    for (const DeskLamp& d : l.lamps) {
        const engine::Color glow = lampGlow(d.lamp);
        // Dividing by the brightest channel keeps the hue and brings the lens colour up to full
        // strength: a glow of (2, 1, 0.5) gives (1, 0.5, 0.25). The glow needs a channel above
        // zero.
        const float top = std::max({glow.r, glow.g, glow.b});
        const kit::Paint lens{dark, {glow.r / top, glow.g / top, glow.b / top, 1}, 1.0f, 20.0f, std::nullopt};
        kit::MeshBuilder one("lamp");
        if (d.button)
            one.add(lens, *engine::shapes::bevelledBox({d.radius * 2.0f, d.radius * 2.0f, 0.012f}, 0.004f),
                    outOf(d.frame, 0.004f), true);
        else
            one.add(lens, *engine::shapes::lathe({{0, 0}, {d.radius, 0}, {d.radius * 0.8f, 0.006f}, {0, 0.008f}}, 10),
                    d.frame.matrix() * glm::mat4_cast(engine::angleAxisDegrees(-90.0f, {1, 0, 0})));
        const kit::MeshBuilder::Built b = one.finish();
        // The index count before the append marks where this lamp's triangles begin. If the first
        // lamp added 36 indices, the second starts at 36, and everything from there to the end is
        // its own. The copy kept in ins.lamps is already numbered for the joint mesh, and stays
        // valid when the submeshes are refilled.
        const size_t from = mesh->submeshes[game::cab_instruments::kDarkLamps].size();
        mesh->append(*b.mesh, Mat4(1.0f), static_cast<int>(game::cab_instruments::kDarkLamps));
        const auto& all = mesh->submeshes[game::cab_instruments::kDarkLamps];
        ins.lamps.push_back(
            {d.lamp, std::vector<uint32_t>(all.begin() + static_cast<std::ptrdiff_t>(from), all.end())});
    }
    auto& r = kit::attach(desk.createChild("lamps"), {mesh, nullptr, {dark, lit}}, 0.0f, kDeskDistance);
    ins.lampRenderer = &r;
}

}  // namespace

// Works from the same cabLayoutOf as addCab, so `eye` must be the one given there for the faces,
// needles and lenses to sit inside the fixed rings. The component is added first because the three
// steps after it fill its lists.
void addCabDesk(GameObject& desk, const game::TrainInfo& train, Vec3 eye) {
    const CabLayout l = cabLayoutOf(train.look, eye);
    auto& ins = desk.addComponent<game::cab_instruments>();
    ins.train = std::string(train.id);
    faces(desk, ins, l, train);
    needles(desk, ins, l, train);
    lamps(desk, ins, l);
    // The digital speed display stands on the first display, a little out of it.
    if (!l.screens.empty()) {
        GameObject& display = desk.createChild(std::string(game::kCabSpeedDisplayName));
        const DeskScreen& s = l.screens.front();
        // Left of the display's centre and a little below it. At 0.012 out it clears the lit page,
        // which addCab draws at 0.0105.
        display.setLocalPosition(s.frame.at(-s.width * 0.22f, -s.height * 0.08f, 0.012f));
        display.setLocalRotation(s.frame.facing);
    }
}

}  // namespace content::trains

namespace content::trains {

// The parts are built with the pivot at the origin, so turning or moving `handle` carries them
// all.
void addHandleArm(GameObject& handle, Vec3 stem) {
    engine::Engine& e = handle.scene().engine();
    char key[64];
    std::snprintf(key, sizeof key, "cab/handle_arm/%.3f,%.3f,%.3f", stem.x, stem.y, stem.z);
    auto built = e.resources().get<kit::MeshBuilder::Built>(key, [&] {
        kit::MeshBuilder mb("handle_arm");
        const kit::Paint metal = kit::paint(e, kit::Surface::PolishedMetal, {0.72f, 0.73f, 0.75f, 1});
        const kit::Paint grip = kit::paint(e, kit::Surface::Plastic, {0.10f, 0.10f, 0.11f, 1});
        const float length = glm::length(stem);
        // Turns the shapes' own y axis onto the stem's direction. Both vectors must be of unit
        // length, so the stem is divided by its length and must not be zero.
        const Mat4 along = glm::mat4_cast(engine::Quat(Vec3(0, 1, 0), stem / length));
        // The arm, a collar at the pivot, and the grip as a ball on its end.
        mb.add(metal, *engine::shapes::cylinder(0.016f, length * 0.9f, 10),
               glm::translate(Mat4(1.0f), stem * 0.45f) * along);
        mb.add(metal, *engine::shapes::lathe({{0.0f, -0.02f}, {0.035f, -0.02f}, {0.03f, 0.02f}, {0.0f, 0.025f}}, 12),
               along);
        // The arm stops at 0.9 of the stem and the ball covers the gap: on a 0.3 stem the arm ends
        // at 0.27 and the ball begins at 0.26.
        mb.add(grip, *engine::shapes::sphere(0.04f, 12), glm::translate(Mat4(1.0f), stem));
        return std::make_shared<kit::MeshBuilder::Built>(mb.finish());
    });
    kit::attach(handle.createChild("lever"), *built, 0.0f, kDeskDistance);
}

void addHandleHousing(GameObject& mount, bool sliding) {
    engine::Engine& e = mount.scene().engine();
    // The shape depends on `sliding` alone, so two keys are enough for all housings.
    auto built = e.resources().get<kit::MeshBuilder::Built>(sliding ? "cab/handle_plate" : "cab/handle_drum", [&] {
        kit::MeshBuilder mb("handle_housing");
        const kit::Paint body = kit::paint(e, kit::Surface::DarkMetal, {0.16f, 0.16f, 0.17f, 1});
        const kit::Paint slot = kit::paint(e, kit::Surface::Rubber, {0.03f, 0.03f, 0.03f, 1});
        const kit::Paint marks = kit::paint(e, kit::Surface::PaintedMetal, {0.85f, 0.85f, 0.80f, 1});
        if (sliding) {
            // A plate with the slot the handle runs along, and marks for its positions.
            mb.bevelledBox(body, {0, -0.025f, 0}, {0.3f, 0.05f, 0.16f}, 0.01f);
            // The plate's top is at y = 0; the slot rises 0.001 above it so that the two surfaces
            // don't coincide.
            mb.box(slot, {-0.13f, -0.001f, -0.015f}, {0.13f, 0.001f, 0.015f});
            // Seven marks 0.04 apart, from -0.12 to 0.12, inside the slot's ends at 0.13 either
            // way and set to one side of it.
            for (int i = 0; i < 7; ++i)
                mb.box(marks, {-0.12f + 0.04f * static_cast<float>(i) - 0.003f, 0.0f, 0.03f},
                       {-0.12f + 0.04f * static_cast<float>(i) + 0.003f, 0.002f, 0.06f});
        } else {
            // A drum on its side across the handle's turn, with a quadrant over it.
            mb.add(body, *engine::shapes::cylinder(0.1f, 0.14f, 16),
                   glm::mat4_cast(engine::angleAxisDegrees(90.0f, {1, 0, 0})) * glm::translate(Mat4(1.0f), {0, 0, 0}));
            mb.bevelledBox(body, {0, -0.06f, 0}, {0.26f, 0.06f, 0.2f}, 0.012f);
            // The drum's end is at z = 0.07; this plate fills 0.071 to 0.079, just clear of it.
            mb.bevelledBox(marks, {0, 0.0f, 0.075f}, {0.2f, 0.12f, 0.008f}, 0.003f);
        }
        return std::make_shared<kit::MeshBuilder::Built>(mb.finish());
    });
    kit::attach(mount.createChild("controller_base"), *built, 0.0f, kDeskDistance);
}

}  // namespace content::trains
