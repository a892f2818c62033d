// The station: an island platform between two tracks under a vault, columns, header bands, name sign,
// clock, standing passengers and an advertising light box, with the markers the run reads.
#include <cmath>

#include "content/general/line/art/line_mesh.h"
#include "content/general/line/line_layout.h"
#include "content/general/line/line_sections.h"
#include "content/general/line/line_sounds.h"
#include "content/kit/person_figures.h"
#include "engine/audio/audio_source.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/text_mesh.h"
#include "game/driving/time.h"
#include "game/driving/track_section.h"
#include "game/driving/way_builder.h"
#include "game/shared/stored_quality.h"

namespace content::line {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec3;

// Sub-meshes of the station model; 6, 25 and 26 are dressed anew at every station.
enum StationSlot : size_t {
    kBed = 0,
    kRails = 1,
    kEdge = 2,
    kCeiling = 3,
    kLamps = 4,
    kBenches = 5,
    kLowerWall = game::way_builder::kTrackWallSlot,  // 6: the walls' lower band and the end walls
    kPlatformSide = 7,
    kPortal = 8,
    kPit = 9,
    kFittings = 10,
    kSlotCount = 27,
    kPlatformFloor = game::way_builder::kPlatformSlot,  // 25
    kTrackWall = game::way_builder::kWallSlot,          // 26
};

constexpr float kRailY = kStationRailY;
constexpr float kPlatformY = kStationRailY + kPlatformHeight;
constexpr float kWallZ = 10.4f;       // the track walls
constexpr float kVaultSpring = 4.6f;  // where the vault starts, above the platform
constexpr float kVaultRise = 2.6f;
constexpr float kHalf = kStationHalfLength;

std::vector<engine::MaterialPtr> stationMaterials(const LineTextures& tex) {
    std::vector<engine::MaterialPtr> m(kSlotCount);
    const auto plain = [](const char* n, Color c) { return litMaterial(n, c); };
    m[kBed] = litMaterial("station_bed", {0.9f, 0.9f, 0.9f, 1}, tex.trackBed);
    m[kRails] = plain("station_rails", {0.55f, 0.55f, 0.58f, 1});
    m[kEdge] = litMaterial("station_edge", {1, 1, 1, 1}, tex.edgeStrip);
    m[kCeiling] = litMaterial("station_ceiling", {1, 1, 1, 1}, tex.ceiling);
    m[kLamps] = lampMaterial("station_lamps", {1.0f, 0.96f, 0.86f, 1});
    m[kBenches] = plain("station_benches", {0.45f, 0.30f, 0.18f, 1});
    m[kLowerWall] = litMaterial("station_lower_wall", {0.8f, 0.8f, 0.8f, 1}, tex.walls[0]);
    m[kPlatformSide] = plain("station_platform_side", {0.22f, 0.21f, 0.20f, 1});
    m[kPortal] = plain("station_portal", {0.04f, 0.04f, 0.045f, 1});
    m[kPit] = plain("station_pit", {0.10f, 0.10f, 0.10f, 1});
    m[kFittings] = plain("station_fittings", {0.35f, 0.36f, 0.38f, 1});
    for (size_t i = 0; i < kSlotCount; ++i)
        if (!m[i]) m[i] = plain("station_spare", {0.5f, 0.5f, 0.5f, 1});
    m[kPlatformFloor] = litMaterial("station_platform", {1, 1, 1, 1}, tex.platforms[0]);
    m[kTrackWall] = litMaterial("station_track_wall", {1, 1, 1, 1}, tex.walls[0]);
    return m;
}

void buildStationModel(MeshBuilder& mb) {
    // Both tracks through the whole station.
    for (float tz : {kStationTrackZ, -kStationTrackZ}) {
        addTrack(mb, kBed, kRails, {{-kHalf, kRailY, tz}, {kHalf, kRailY, tz}});
        // The pit floor between platform and wall.
        mb.quad(kPit, {-kHalf, kRailY - 0.2f, tz + 2.4f}, {kHalf, kRailY - 0.2f, tz + 2.4f},
                {kHalf, kRailY - 0.2f, tz - 2.4f}, {-kHalf, kRailY - 0.2f, tz - 2.4f}, 4, 4);
    }
    // The island platform: floor, warning edges and side faces.
    const float pz = kPlatformHalfWidth, px = kPlatformHalfLength;
    mb.quad(kPlatformFloor, {-px, kPlatformY, pz - 0.5f}, {px, kPlatformY, pz - 0.5f}, {px, kPlatformY, -pz + 0.5f},
            {-px, kPlatformY, -pz + 0.5f}, 2.5f, 2.5f);
    for (float s : {-1.0f, 1.0f}) {
        const float inner = s * (pz - 0.5f), outer = s * pz;
        if (s > 0)
            mb.quad(kEdge, {-px, kPlatformY, outer}, {px, kPlatformY, outer}, {px, kPlatformY, inner},
                    {-px, kPlatformY, inner}, 1.0f, 0.5f);
        else
            mb.quad(kEdge, {-px, kPlatformY, inner}, {px, kPlatformY, inner}, {px, kPlatformY, outer},
                    {-px, kPlatformY, outer}, 1.0f, 0.5f);
        // The face down to the track bed, facing the track.
        const float y0 = kRailY - 0.2f;
        if (s > 0)
            mb.quad(kPlatformSide, {-px, y0, outer}, {px, y0, outer}, {px, kPlatformY, outer}, {-px, kPlatformY, outer},
                    2, 2);
        else
            mb.quad(kPlatformSide, {px, y0, outer}, {-px, y0, outer}, {-px, kPlatformY, outer}, {px, kPlatformY, outer},
                    2, 2);
    }
    // The platform's ends step down to the track level.
    for (float s : {-1.0f, 1.0f})
        mb.box(kPlatformSide, {s * (px + 0.05f), (kPlatformY + kRailY - 0.2f) * 0.5f, 0},
               {0.1f, kPlatformY - kRailY + 0.2f, 2 * pz}, 2);

    // Track walls: lower band (slot 6) up to the platform's height + 1, dressed wall above (slot 26).
    const float bandTop = kPlatformY + 1.0f, wallTop = kPlatformY + kVaultSpring;
    for (float s : {-1.0f, 1.0f}) {
        const float z = s * kWallZ;
        const auto wall = [&](size_t sub, float y0, float y1, float tile) {
            // Facing the station's middle.
            if (s < 0)
                mb.quad(sub, {-kHalf, y0, z}, {kHalf, y0, z}, {kHalf, y1, z}, {-kHalf, y1, z}, tile, tile);
            else
                mb.quad(sub, {kHalf, y0, z}, {-kHalf, y0, z}, {-kHalf, y1, z}, {kHalf, y1, z}, tile, tile);
        };
        wall(kLowerWall, kRailY - 0.2f, bandTop, 2.0f);
        wall(kTrackWall, bandTop, wallTop, 2.0f);
    }
    // The vault over the whole hall, from wall to wall.
    {
        std::vector<engine::Vec2> vault;
        constexpr int kSteps = 16;
        for (int i = 0; i <= kSteps; ++i) {
            const float t = static_cast<float>(i) / kSteps;
            const float a = 3.14159265f * t;
            // From the right (−z) wall over to the left (+z): x of the section is the track frame's right.
            vault.push_back({kWallZ * std::cos(a), wallTop + kVaultRise * std::sin(a)});
        }
        mb.sweep(kCeiling, vault, {{-kHalf, 0, 0}, {kHalf, 0, 0}}, 4.0f);
    }
    // Lamp strips along the vault over the platform and over each track.
    for (float z : {-2.5f, 2.5f, kStationTrackZ, -kStationTrackZ})
        for (float x = -kHalf + 4; x < kHalf - 3; x += 6)
            mb.box(kLamps, {x, wallTop + kVaultRise * 0.95f - std::abs(z) * 0.12f, z}, {4.0f, 0.08f, 0.35f});
    // End walls with a portal for each track.
    for (float s : {-1.0f, 1.0f}) {
        const float x = s * (kHalf - 0.15f);
        const float top = wallTop + kVaultRise;
        const float pw = kTunnelHalfWidth, ph = kTunnelHeight;
        const float outerZ = kWallZ, trackZ = -kStationTrackZ;
        // Between the portals, beside them, and above them.
        mb.box(kLowerWall, {x, (kRailY + top) * 0.5f, 0}, {0.3f, top - kRailY + 0.4f, 2 * (trackZ - pw)}, 2);
        for (float side : {-1.0f, 1.0f}) {
            const float zc = side * (trackZ + pw + (outerZ - trackZ - pw) * 0.5f);
            mb.box(kLowerWall, {x, (kRailY + top) * 0.5f, zc}, {0.3f, top - kRailY + 0.4f, outerZ - trackZ - pw}, 2);
            mb.box(kLowerWall, {x, (kRailY + ph + top) * 0.5f, side * trackZ}, {0.3f, top - kRailY - ph, 2 * pw}, 2);
            // A dark mouth just behind the portal, so the tunnel beyond reads as deep.
            mb.box(kPortal, {x + s * 0.6f, kRailY + ph + 0.3f, side * trackZ}, {1.0f, 0.6f, 2 * pw}, 2);
        }
    }
    // Benches along the platform's middle, and fittings (bins, signs' posts) beside them.
    for (float x = -30; x <= 30; x += 15) {
        mb.box(kBenches, {x, kPlatformY + 0.45f, 0}, {3.0f, 0.08f, 0.6f});
        mb.box(kFittings, {x - 1.3f, kPlatformY + 0.22f, 0}, {0.1f, 0.44f, 0.5f});
        mb.box(kFittings, {x + 1.3f, kPlatformY + 0.22f, 0}, {0.1f, 0.44f, 0.5f});
    }
}

engine::MeshPtr columnsMesh() {
    MeshBuilder mb("station_columns", 1);
    for (float z : {-kPlatformHalfWidth + 1.2f, kPlatformHalfWidth - 1.2f})
        for (float x = -36; x <= 36; x += 8) {
            mb.box(0, {x, kPlatformY + kVaultSpring * 0.5f, z}, {0.9f, kVaultSpring, 0.9f}, 1.0f);
            mb.box(0, {x, kPlatformY + kVaultSpring - 0.2f, z}, {1.3f, 0.4f, 1.3f}, 1.0f);
        }
    return mb.finish();
}

engine::MeshPtr headerMesh() {
    MeshBuilder mb("station_header", 1);
    const float y0 = kPlatformY + kVaultSpring - 0.9f, y1 = kPlatformY + kVaultSpring;
    // Bands along both track walls, facing the tracks, and beams along the column lines.
    const float z = kWallZ - 0.05f;
    mb.quad(0, {-kHalf, y0, -z}, {kHalf, y0, -z}, {kHalf, y1, -z}, {-kHalf, y1, -z}, 2.0f, 0.9f);
    mb.quad(0, {kHalf, y0, z}, {-kHalf, y0, z}, {-kHalf, y1, z}, {kHalf, y1, z}, 2.0f, 0.9f);
    for (float cz : {-kPlatformHalfWidth + 1.2f, kPlatformHalfWidth - 1.2f})
        mb.box(0, {0, y1 + 0.25f, cz}, {2 * kPlatformHalfLength - 2, 0.5f, 1.0f}, 1.0f);
    return mb.finish();
}

// A standing passenger, facing the track of the train; the looks after the exchange's eight.
GameObject& person(GameObject& parent, const char* name, const Vec3& at, int look) {
    GameObject& p = parent.createChild(name);
    p.setLocalPosition(at);
    p.setLocalEulerAngles({0, 180.0f + 35.0f * static_cast<float>(look % 3 - 1), 0});
    kit::addFigure(p, parent.scene().engine(), look + 8, {});
    return p;
}

}  // namespace

StationParts buildStation(engine::Scene& scene, const LineTextures& tex, const Vec3& origin) {
    StationParts parts;
    GameObject& st = scene.createObject(kStation);
    st.setPosition(origin);
    parts.root = &st;

    MeshBuilder mb("station_model", kSlotCount);
    buildStationModel(mb);
    GameObject& model = st.createChild(kStationModel);
    model.addComponent<engine::MeshRenderer>(mb.finish(), stationMaterials(tex));

    parts.columnMaterial = litMaterial("station_columns", {1, 1, 1, 1}, tex.walls[5]);
    GameObject& columns = st.createChild("columns");
    columns.addComponent<engine::MeshRenderer>(columnsMesh(), std::vector{parts.columnMaterial});
    parts.headerMaterial = litMaterial("station_header", {1, 1, 1, 1}, tex.headers[0]);
    GameObject& header = st.createChild("header");
    header.addComponent<engine::MeshRenderer>(headerMesh(), std::vector{parts.headerMaterial});

    // The name sign on the far track wall, just ahead of the cab of a stopped train, facing the track.
    GameObject& sign = st.createChild(kStationName);
    sign.setLocalPosition({kStopMarkerX + 1.0f, kPlatformY + 2.4f, -kWallZ + 0.1f});
    sign.setLocalEulerAngles({0, 180, 0});
    auto& signText = sign.addComponent<engine::TextMesh>();
    signText.characterSize = 0.55f;
    signText.bold = true;
    signText.color = {0.95f, 0.95f, 0.92f, 1};
    GameObject& plate = sign.createChild("plate");
    plate.setLocalPosition({0, 0, 0.05f});
    plate.addComponent<engine::MeshRenderer>(engine::shapes::box({9.0f, 0.9f, 0.06f}),
                                             std::vector{litMaterial("name_plate", {0.08f, 0.10f, 0.20f, 1})});

    // The clock above the far portal of the train's track, facing the incoming train.
    GameObject& clock = st.createChild(kStationClock);
    clock.setLocalPosition({kHalf - 0.35f, kRailY + kTunnelHeight + 0.9f, kStationTrackZ});
    clock.setLocalEulerAngles({0, 90, 0});
    auto& clockText = clock.addComponent<engine::TextMesh>();
    clockText.characterSize = 0.35f;
    clockText.color = {1.0f, 0.25f, 0.15f, 1};
    clock.addComponent<game::time>();
    GameObject& clockCase = clock.createChild("case");
    clockCase.setLocalPosition({0, 0, 0.08f});
    clockCase.addComponent<engine::MeshRenderer>(engine::shapes::box({3.6f, 0.6f, 0.1f}),
                                                 std::vector{litMaterial("clock_case", {0.05f, 0.05f, 0.05f, 1})});

    // Standing passengers on the platform; the first four are shuffled at every station. The lowest
    // quality shows only those four, as a weak machine's player expects a thinner crowd.
    GameObject& people = st.createChild(kStandingPeople);
    const Vec3 spots[] = {{-24, kPlatformY, -2.6f}, {-9, kPlatformY, 1.8f},  {6, kPlatformY, -3.1f},
                          {21, kPlatformY, 2.4f},   {-16, kPlatformY, 3.0f}, {30, kPlatformY, -1.2f}};
    const int crowd = game::storedQual(scene.engine().settings()) <= game::kQualLowest ? 4 : 6;
    for (int i = 0; i < crowd; ++i) person(people, ("standing_" + std::to_string(i)).c_str(), spots[i], i);

    // The advertising light box on the far track wall.
    GameObject& ads = st.createChild(kAdsLite);
    ads.setLocalPosition({-18.0f, kPlatformY + 2.0f, -kWallZ + 0.12f});
    auto poster = litMaterial("ads_poster", {1, 1, 1, 1}, tex.adsPoster);
    poster->emission = {0.85f, 0.85f, 0.85f, 1};
    ads.addComponent<engine::MeshRenderer>(engine::shapes::box({5.0f, 1.8f, 0.2f}), std::vector{poster});
    GameObject& glow = ads.createChild("ads_glow");
    glow.setLocalPosition({0, 0, 1.0f});
    auto& glowLight = glow.addComponent<engine::Light>();
    glowLight.color = {0.75f, 0.85f, 1.0f, 1};
    glowLight.intensity = 0.8f;
    glowLight.range = 6.0f;

    // The hall's lights.
    for (float x = -36; x <= 36; x += 18) {
        GameObject& l = st.createChild("station_light");
        l.setLocalPosition({x, kPlatformY + kVaultSpring + 1.5f, 0});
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
    const auto onTrack = [&](const char* name, float x) { marker(st, name, {x, kRailY, kStationTrackZ}); };
    onTrack(kStationEntry, -kHalf);
    onTrack(kStationStart, -kHalf);
    onTrack(kPlatformIn, -kPlatformHalfLength);
    onTrack(kStopWindowStart, kStopMarkerX - kStopWindow);
    onTrack(kStopMarker, kStopMarkerX);
    onTrack(kPlatformOut, kPlatformHalfLength);
    onTrack(kStationEnd, kHalf);
    st.addComponent<game::track_section>().centreline = {{-kHalf, kRailY, kStationTrackZ},
                                                         {kHalf, kRailY, kStationTrackZ}};
    return parts;
}

}  // namespace content::line
