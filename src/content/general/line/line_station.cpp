// The station: an island platform between two tracks under a vault, dressed in its line's style, with
// its name signs, clocks, the exit's escalators, standing passengers, an advertising light box and the
// markers the run reads.
#include <cmath>
#include <numbers>
#include <string>

#include "content/general/line/art/station_art.h"
#include "content/general/line/line_detail.h"
#include "content/general/line/line_layout.h"
#include "content/general/line/line_sections.h"
#include "content/general/line/line_sounds.h"
#include "content/general/line/platform_places.h"
#include "content/kit/person_figures.h"
#include "content/kit/scene_kit.h"
#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/text_mesh.h"
#include "game/driving/clock_hands.h"
#include "game/driving/station_signs.h"
#include "game/driving/station_style.h"
#include "game/driving/time.h"
#include "game/driving/track_section.h"
#include "game/driving/way_builder.h"
#include "game/shared/stored_quality.h"

namespace content::line {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec3;

constexpr float kHalf = kStationHalfLength;
// The station's simpler shell from this far away (the tunnel before it), its style's from nearer.
constexpr float kShellFar = 40.0f;
constexpr float kStyleFar = 30.0f;
// What stands beyond the end walls is not drawn from farther than this.
constexpr float kBeyondReach = 60.0f;
// Signs, clocks and the light box are small: not drawn from farther than this.
constexpr float kSmallReach = 60.0f;

template <class Make>
std::shared_ptr<kit::MeshBuilder::Built> cached(engine::Engine& e, const std::string& key, Make make) {
    return e.resources().get<kit::MeshBuilder::Built>(
        key, [&] { return std::make_shared<kit::MeshBuilder::Built>(make()); });
}

// The built materials with this scene's in the slots given.
std::vector<engine::MaterialPtr> withSlots(std::vector<engine::MaterialPtr> built,
                                           const std::vector<std::pair<size_t, engine::MaterialPtr>>& own) {
    for (const auto& [slot, m] : own) built.at(slot) = m;
    return built;
}

// A standing passenger, facing the track of the train; the looks after the exchange's eight.
GameObject& person(GameObject& parent, const char* name, const Vec3& at, int look) {
    GameObject& p = parent.createChild(name);
    p.setLocalPosition(at);
    p.setLocalEulerAngles({0, 180.0f + 35.0f * static_cast<float>(look % 3 - 1), 0});
    kit::addFigure(p, parent.scene().engine(), look + 8, {});
    return p;
}

// A name sign on a track wall: the name (a 3D text on the sign's object) on a plate in the line's colour
// behind it, one unit wide, which the signs' component stretches to the name.
game::station_signs::Sign nameSign(GameObject& sign, const kit::MeshBuilder::Built& plate,
                                   const engine::MaterialPtr& lineColour) {
    auto& text = sign.addComponent<engine::TextMesh>();
    text.characterSize = 0.55f;
    text.bold = true;
    text.color = {0.97f, 0.97f, 0.95f, 1};
    GameObject& back = sign.createChild("plate");
    back.setLocalPosition({0, 0, 0.05f});
    kit::attach(back, plate, 0.0f, kSmallReach).materials.at(0) = lineColour;
    return {&text, &back};
}

kit::MeshBuilder::Built plateMesh(const engine::MaterialPtr& lineColour) {
    kit::MeshBuilder mb("name_plate", {lineColour});
    mb.bevelledBox({lineColour, Color::white(), 1.0f, 0.0f, {}}, {0, 0, 0}, {1.0f, 0.9f, 0.08f}, 0.03f);
    return mb.finish();
}

// The dial on the near end wall over the exit, facing the incoming train, and its hands.
void dial(GameObject& st, engine::Engine& e) {
    GameObject& clock = st.createChild("station_dial");
    clock.setLocalPosition({kStationHalfLength - 0.27f, 3.75f, 0.0f});
    // Its −z looks along the platform, back towards the train.
    clock.setLocalEulerAngles({0, 90.0f, 0});
    auto body = cached(e, "line/station/dial", [&] {
        kit::MeshBuilder mb("dial");
        const kit::Paint casing = kit::paint(e, kit::Surface::DarkMetal, {0.16f, 0.16f, 0.17f, 1});
        const kit::Paint face = casing.tinted({0.95f, 0.94f, 0.90f, 1});
        mb.cylinder(casing, {0, 0, 0.02f}, 0.66f, 0.16f, kit::Axis::Z, 24);
        mb.cylinder(face, {0, 0, -0.02f}, 0.58f, 0.14f, kit::Axis::Z, 24);
        for (int k = 0; k < 12; ++k) {
            const float a = std::numbers::pi_v<float> * 2.0f * static_cast<float>(k) / 12.0f;
            const float len = k % 3 == 0 ? 0.13f : 0.07f;
            const float r = 0.5f - len * 0.5f;
            mb.boxAt(casing, {r * std::sin(a), r * std::cos(a), -0.092f}, {k % 3 == 0 ? 0.045f : 0.025f, len, 0.004f},
                     {0, 0, -glm::degrees(a)});
        }
        return mb.finish();
    });
    kit::attach(clock, *body, 0.0f, kSmallReach);
    const auto hand = [&](const char* key, float length, float width, Color colour) {
        return cached(e, std::string("line/station/hand/") + key, [&] {
            kit::MeshBuilder mb(key);
            mb.boxAt(kit::paint(e, kit::Surface::DarkMetal, colour), {0, length * 0.5f - 0.06f, 0},
                     {width, length, 0.008f});
            return mb.finish();
        });
    };
    auto& hands = clock.addComponent<game::clock_hands>();
    const auto add = [&](const kit::MeshBuilder::Built& b, float out, std::vector<GameObject*>& into) {
        GameObject& h = clock.createChild("dial_hand");
        h.setLocalPosition({0, 0, -0.1f - out});
        kit::attach(h, b, 0.0f, kSmallReach);
        into.push_back(&h);
    };
    add(*hand("hour", 0.32f, 0.05f, {0.08f, 0.08f, 0.09f, 1}), 0.0f, hands.hours);
    add(*hand("minute", 0.47f, 0.035f, {0.08f, 0.08f, 0.09f, 1}), 0.006f, hands.minutes);
    add(*hand("second", 0.52f, 0.012f, {0.80f, 0.10f, 0.08f, 1}), 0.012f, hands.seconds);
}

}  // namespace

StationParts buildStation(engine::Scene& scene, const Vec3& origin) {
    engine::Engine& e = scene.engine();
    const LineDetail detail = lineDetail(e.settings());
    const LineTextures& tex = lineTextures(e);
    StationParts parts;
    GameObject& st = scene.createObject(kStation);
    st.setPosition(origin);
    parts.root = &st;

    // The shell, with this scene's materials in the slots the line builder dresses.
    const DressedMaterials dressed{litMaterial("station_lower_wall", {1, 1, 1, 1}, tex.walls[0]),
                                   litMaterial("station_platform", {1, 1, 1, 1}, tex.platforms[0]),
                                   litMaterial("station_track_wall", {1, 1, 1, 1}, tex.walls[0])};
    auto shell = cached(e, "line/station/shell", [&] { return buildStationShell(e, dressed); });
    GameObject& model = st.createChild(kStationModel);
    auto& shellRenderer = kit::attach(model, *shell, kShellFar);
    shellRenderer.materials = withSlots(shell->materials, {{game::way_builder::kTrackWallSlot, dressed.lowerWall},
                                                           {game::way_builder::kPlatformSlot, dressed.platform},
                                                           {game::way_builder::kWallSlot, dressed.wall}});

    // Each line's dress of the hall; the chosen line's is shown.
    parts.columnMaterial = litMaterial("station_columns", {1, 1, 1, 1}, tex.walls[5]);
    GameObject& columns = st.createChild(kStationDress);
    auto& style = columns.addComponent<game::station_style>();
    for (size_t i = 0; i < kStationStyles.size(); ++i) {
        auto built =
            cached(e, "line/station/style/" + std::to_string(i) + "/" + std::to_string(detail.stationLights),
                   [&] { return buildStationStyle(e, kStationStyles[i], parts.columnMaterial, detail.stationLights); });
        GameObject& dress = columns.createChild("style_" + std::to_string(i + 1));
        kit::attach(dress, *built, kStyleFar).materials.at(0) = parts.columnMaterial;
        dress.setActive(false);
        style.dresses.push_back(&dress);
    }
    parts.headerMaterial = litMaterial("station_header", {1, 1, 1, 1}, tex.headers[0]);
    GameObject& header = st.createChild("header");
    auto band = cached(e, "line/station/header", [&] { return buildStationHeader(e, parts.headerMaterial); });
    kit::attach(header, *band).materials.at(0) = parts.headerMaterial;
    // Beyond the end walls: seen only through the exit's arch and the other track's portals.
    kit::attach(st.createChild("station_exit"), *cached(e, "line/station/exit", [&] { return buildStationExit(e); }),
                0.0f, kBeyondReach);
    for (float end : {-1.0f, 1.0f})
        kit::attach(st.createChild("portal_stub"),
                    *cached(e, "line/station/stub/" + std::to_string(end), [&] { return buildPortalStub(e, end); }),
                    0.0f, kBeyondReach);

    // The name signs on both track walls; the line builder writes the first, just ahead of the cab of
    // a stopped train, facing the track.
    style.lineColour = litMaterial("station_line_colour", {0.3f, 0.3f, 0.3f, 1});
    auto plate = cached(e, "line/station/plate", [&] { return plateMesh(style.lineColour); });
    auto& signs = st.addComponent<game::station_signs>();
    const auto sign = [&](const char* name, float x, float side) -> GameObject& {
        GameObject& s = st.createChild(name);
        s.setLocalPosition({x, kPlatformY + 2.4f, side * (kWallZ - 0.1f)});
        s.setLocalEulerAngles({0, side < 0 ? 180.0f : 0.0f, 0});
        signs.signs.push_back(nameSign(s, *plate, style.lineColour));
        return s;
    };
    GameObject& nameSignObject = sign(kStationName, kStopMarkerX + 1.0f, -1.0f);
    signs.nameText = nameSignObject.getComponent<engine::TextMesh>();
    // On the same wall where the train runs in, and where the station view sees it over the train.
    for (float x : {-24.0f, 18.0f}) sign("station_name_copy", x, -1.0f);
    for (float x : {-10.0f, 22.0f}) sign("station_name_copy", x, 1.0f);

    // The clock display above the far portal of the train's track, facing the incoming train, and the
    // dial over the platform.
    GameObject& clock = st.createChild(kStationClock);
    clock.setLocalPosition({kHalf - 0.35f, kStationRailY + kTunnelHeight + 0.9f, kStationTrackZ});
    clock.setLocalEulerAngles({0, 90, 0});
    auto& clockText = clock.addComponent<engine::TextMesh>();
    clockText.characterSize = 0.35f;
    clockText.color = {1.0f, 0.25f, 0.15f, 1};
    clock.addComponent<game::time>();
    GameObject& clockCase = clock.createChild("case");
    clockCase.setLocalPosition({0, 0, 0.08f});
    kit::attach(clockCase,
                *cached(e, "line/station/clock_case",
                        [&] {
                            kit::MeshBuilder mb("clock_case");
                            const kit::Paint metal = kit::paint(e, kit::Surface::DarkMetal, {0.20f, 0.20f, 0.22f, 1});
                            mb.bevelledBox(metal, {0, 0, 0.02f}, {3.8f, 0.72f, 0.16f}, 0.04f);
                            mb.boxAt(metal.tinted({0.03f, 0.03f, 0.03f, 1}), {0, 0, -0.062f}, {3.55f, 0.5f, 0.01f});
                            return mb.finish();
                        }),
                0.0f, kSmallReach);
    dial(st, e);

    // Standing passengers on the platform; the first four are shuffled at every station. The lowest
    // quality shows only those four, as a weak machine's player expects a thinner crowd.
    GameObject& people = st.createChild(kStandingPeople);
    const size_t crowd = game::storedQual(e.settings()) <= game::kQualLowest ? 4 : kStandingPlaces.size();
    for (size_t i = 0; i < crowd; ++i)
        person(people, ("standing_" + std::to_string(i)).c_str(), kStandingPlaces[i], static_cast<int>(i));

    // The advertising light box on the far track wall.
    GameObject& ads = st.createChild(kAdsLite);
    ads.setLocalPosition({-2.0f, kPlatformY + 2.0f, -kWallZ + 0.12f});
    auto poster = litMaterial("ads_poster", {1, 1, 1, 1}, tex.adsPoster);
    poster->emission = {0.85f, 0.85f, 0.85f, 1};
    kit::MeshBuilder box("ads_box", {poster});
    box.quad({poster, Color::white(), 1.0f, 0.0f, {}}, {2.4f, -0.85f, 0.11f}, {-2.4f, -0.85f, 0.11f},
             {-2.4f, 0.85f, 0.11f}, {2.4f, 0.85f, 0.11f}, {0, 0, 1}, {0, 0}, {1, 1});
    box.bevelledBox(kit::paint(e, kit::Surface::PolishedMetal, {0.55f, 0.55f, 0.57f, 1}), {0, 0, 0}, {5.0f, 1.9f, 0.2f},
                    0.04f);
    kit::attach(ads, box.finish(), 0.0f, kSmallReach);
    GameObject& glow = ads.createChild("ads_glow");
    glow.setLocalPosition({0, 0, 1.0f});
    auto& glowLight = glow.addComponent<engine::Light>();
    glowLight.color = {0.75f, 0.85f, 1.0f, 1};
    glowLight.intensity = 0.8f;
    glowLight.range = 6.0f;

    // The hall's lights, where its lamps hang.
    for (float x : lampXs(detail.stationLights)) {
        GameObject& l = st.createChild("station_light");
        l.setLocalPosition({x, kVaultSpringY + 1.5f, 0});
        auto& light = l.addComponent<engine::Light>();
        light.type = engine::Light::Type::Point;
        light.color = {1.0f, 0.95f, 0.85f, 1};
        light.intensity = 1.4f;
        light.range = 22.0f;
    }

    // The station's murmur, started and faded by the station light and sound.
    GameObject& audio = st.createChild(kStationAudio);
    audio.setLocalPosition({0, kPlatformY + 1.5f, 0});
    auto& src = audio.addComponent<engine::AudioSource>();
    src.clip = sounds::stationAmbience();
    src.loop = true;
    src.volume = 0.0f;

    // Markers along the train's track.
    const auto onTrack = [&](const char* name, float x) { marker(st, name, {x, kStationRailY, kStationTrackZ}); };
    onTrack(kStationEntry, -kHalf);
    onTrack(kStationStart, -kHalf);
    onTrack(kPlatformIn, -kPlatformHalfLength);
    onTrack(kStopWindowStart, kStopMarkerX - kStopWindow);
    onTrack(kStopMarker, kStopMarkerX);
    onTrack(kPlatformOut, kPlatformHalfLength);
    onTrack(kStationEnd, kHalf);
    st.addComponent<game::track_section>().centreline = {{-kHalf, kStationRailY, kStationTrackZ},
                                                         {kHalf, kStationRailY, kStationTrackZ}};
    return parts;
}

}  // namespace content::line
