// The tunnels' lining, cables, lamps and the detail seen near.
#include "content/general/line/art/tunnel_art.h"

#include <cmath>
#include <cstdio>
#include <numbers>
#include <string>

#include "content/general/line/art/line_paths.h"
#include "content/general/line/art/line_textures.h"
#include "content/general/line/line_layout.h"
#include "content/kit/scene_kit.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/render/modelling.h"

namespace content::line {

namespace {

using engine::Mat4;
using engine::Vec2;
using engine::Vec3;

// Builds tunnel geometry at two distances. For the far view, addTunnelStretch puts lining, floor,
// track and wall lamps into the caller's mesh builder. For the near view, addTunnelDetail cuts the
// same path into pieces, moves each into its own frame, builds rings, sleepers, cables and
// brackets there, and hangs the result on a child object placed back at the cut. Piece meshes and
// the ring flange are kept in the engine's resources under string keys, so a key must tell apart
// whatever changes the mesh. The lining and the flange both take their outline from liningSection,
// which keeps the rings on the wall.
constexpr float kPi = std::numbers::pi_v<float>;
// The roof's radius is the tunnel's half width, so its crown comes out exactly at kTunnelHeight.
constexpr float kWallTop = kTunnelHeight - kTunnelHalfWidth;  // where the roof's half circle starts
constexpr float kLampY = 2.7f;
// Measured as a distance from the middle: positive in a frame, whose z points left, but negated in
// a section, whose x points right.
constexpr float kCableX = kTunnelHalfWidth - 0.12f;  // on the left wall
// The lowest run comes first, because buildPiece sets the bracket's arm just under entry 0.
constexpr float kCableYs[] = {1.3f, 1.5f, 1.7f};
constexpr float kBracketSpacing = 2.5f;

Mat4 moved(const Mat4& frame, Vec3 by) {
    return frame * glm::translate(Mat4(1.0f), by);
}

// A section point (x right, y up) in a frame whose z is the track's left.
Vec3 local(Vec2 s, float along) {
    return {along, s.y, -s.x};
}

// The edge's direction turned a quarter clockwise. Going up the left wall, (0, 1) becomes (1, 0),
// which points into the tunnel, so this holds only while the section runs from the left floor over
// the roof to the right. Two equal points would have no direction to normalise.
Vec2 inwardOf(Vec2 from, Vec2 to) {
    const Vec2 e = to - from;
    return glm::normalize(Vec2(e.y, -e.x));
}

// One ring's flange: a band standing a little proud of the lining all round it, as wide as a flange;
// only its face to the oncoming train is shown, the one a driver sees.
engine::MeshPtr ringFlange(engine::Engine& engine) {
    return engine.resources().get<engine::Mesh>("line/tunnel/flange", [&] {
        const std::vector<Vec2>& s = liningSection();
        const float depth = 0.05f, w = 0.05f;
        std::vector<Vec2> in(s.size());
        for (size_t i = 0; i < s.size(); ++i) {
            // Each corner moves along the average of its neighbouring edges' normals, so the inner
            // outline bends with the lining and has no gaps between segments. The first and last
            // points have one edge and use its normal alone.
            Vec2 n(0.0f);
            if (i > 0) n += inwardOf(s[i - 1], s[i]);
            if (i + 1 < s.size()) n += inwardOf(s[i], s[i + 1]);
            in[i] = s[i] + glm::normalize(n) * depth;
        }
        kit::Paint p{kit::material("flange", engine::Color::white()), engine::Color::white(), 1.0f, 0.0f, {}};
        kit::MeshBuilder mb("flange");
        for (size_t i = 0; i + 1 < s.size(); ++i) {
            const Vec2 n = inwardOf(s[i], s[i + 1]);
            mb.quad(p, local(in[i], -w), local(in[i + 1], -w), local(in[i + 1], w), local(in[i], w), local(n, 0.0f));
            // The frame's x points along the track, so the side at -w with normal -x is the one a
            // train travelling forward meets.
            mb.quad(p, local(s[i], -w), local(s[i + 1], -w), local(in[i + 1], -w), local(in[i], -w), {-1, 0, 0});
        }
        auto built = mb.finish();
        return std::make_shared<engine::Mesh>(*built.mesh);
    });
}

// The detail is drawn in one untextured material, each part in its own colour, so that a piece is one draw.
struct DetailPaints {
    kit::Paint flange, bracket, cable;
    TrackPaints track;
};

DetailPaints detailPaints(engine::Engine& engine) {
    DetailPaints p;
    const kit::Paint metal = kit::paint(engine, kit::Surface::DarkMetal, engine::Color::white());
    p.flange = metal.tinted({0.30f, 0.29f, 0.27f, 1});
    p.bracket = metal.tinted({0.34f, 0.33f, 0.30f, 1});
    p.cable = metal.tinted({0.09f, 0.09f, 0.10f, 1});
    // addTrackDetail draws neither the bed nor the cover, so plain metal just fills those two.
    // trackPaints makes sleepers and insulators in concrete; they are replaced below, as a second
    // material would cost the piece another draw.
    p.track = trackPaints(engine, metal, metal.tinted({0.62f, 0.62f, 0.64f, 1}), metal);
    p.track.conductor = metal.tinted({0.30f, 0.29f, 0.27f, 1});
    p.track.sleeper = metal.tinted({0.50f, 0.49f, 0.46f, 1});
    p.track.insulator = metal.tinted({0.46f, 0.30f, 0.22f, 1});
    return p;
}

// The detail of one piece, built in the piece's frame.
kit::MeshBuilder::Built buildPiece(engine::Engine& engine, const std::vector<Vec3>& piece, float thirdRailSide) {
    const DetailPaints p = detailPaints(engine);
    kit::MeshBuilder mb("tunnel_detail");
    const engine::MeshPtr flange = ringFlange(engine);
    for (const TrackPlace& ring : ringPlaces(piece)) mb.add(p.flange, *flange, frameOf(ring));
    addTrackDetail(mb, p.track, piece, thirdRailSide);
    // The cable runs, thin lines lost from afar, on their brackets on the left wall.
    addCables(mb, p.cable, piece);
    const engine::MeshPtr upright = engine::shapes::box({0.06f, 0.62f, 0.05f});
    const engine::MeshPtr arm = engine::shapes::box({0.05f, 0.025f, 0.14f});
    const float spacing = evenly(lengthOf(piece), kBracketSpacing);
    for (const TrackPlace& at : placesAlong(piece, spacing, spacing * 0.5f)) {
        const Mat4 f = frameOf(at);
        // Positive z puts the brackets on the left wall, where addCables lays the runs at negative
        // section x.
        mb.add(p.bracket, *upright, moved(f, {0, 1.45f, kTunnelHalfWidth - 0.03f}), true);
        mb.add(p.bracket, *arm, moved(f, {0, kCableYs[0] - 0.05f, kCableX + 0.03f}), true);
    }
    return mb.finish();
}

// The part of a path between two runs, in the frame of the place where it starts.
std::vector<Vec3> pieceOf(const std::vector<Vec3>& path, float from, float to, const Mat4& toPiece) {
    // Both ends are interpolated on the path, so a cut may fall between two corners, and the
    // result has at least two points, which pieceKey relies on.
    std::vector<Vec3> out{Vec3(toPiece * engine::Vec4(placeAt(path, from).at, 1.0f))};
    float run = 0.0f;
    for (size_t i = 1; i + 1 < path.size(); ++i) {
        run += glm::length(path[i] - path[i - 1]);
        // Corners within a thousandth of a cut are dropped, since the end points already stand
        // there and a repeat would leave a segment without direction. With corners at runs 0, 15,
        // 25 and 40, the piece from 20 to 40 keeps only the one at 25 between its ends.
        if (run > from + 1e-3f && run < to - 1e-3f) out.push_back(Vec3(toPiece * engine::Vec4(path[i], 1.0f)));
    }
    out.push_back(Vec3(toPiece * engine::Vec4(placeAt(path, to).at, 1.0f)));
    return out;
}

// Pieces of the same shape share their mesh: the key is the piece's end in its own frame.
std::string pieceKey(const std::vector<Vec3>& piece, float thirdRailSide) {
    const Vec3 end = piece.back();
    // Pieces can end at the same spot with different headings, so the last segment's direction is
    // part of the key too. The rounding below lets pieces that differ only by float error share a
    // mesh.
    const Vec3 last = glm::normalize(piece.back() - piece[piece.size() - 2]);
    char key[160];
    std::snprintf(key, sizeof key, "line/tunnel/detail/%.2f,%.2f/%.3f,%.3f/%zu/%.0f", end.x, end.z, last.x, last.z,
                  piece.size(), thirdRailSide);
    return key;
}

}  // namespace

const std::vector<Vec2>& liningSection() {
    static const std::vector<Vec2> s = [] {
        const float hw = kTunnelHalfWidth;
        std::vector<Vec2> out{{-hw, kTrackFloorY}, {-hw, kWallTop}};
        constexpr int kRoof = 10;
        // The roof's inner corners only, from 162 down to 18 degrees in steps of 18. The ends at
        // 180 and 0 are the wall tops added by hand, and repeating them would give inwardOf an
        // edge of no length. At i = 5 the angle is 90 degrees, the crown.
        for (int i = 1; i < kRoof; ++i) {
            const float a = kPi * (1.0f - static_cast<float>(i) / kRoof);
            out.push_back({hw * std::cos(a), kWallTop + hw * std::sin(a)});
        }
        out.push_back({hw, kWallTop});
        out.push_back({hw, kTrackFloorY});
        return out;
    }();
    return s;
}

// The section has no edge along the ground; addTunnelFloor and the track's bed close it there.
void addLining(kit::MeshBuilder& mb, const kit::Paint& lining, const std::vector<Vec3>& path) {
    mb.extrude(lining, liningSection(), path, false, false);
}

// Two strips from the walls to the foot of the ballast. The 0.2 must match the shoulder's width in
// addRails, or a gap or overlap shows beside the bed. Both run from right to left so that they
// face up, by the same winding as the lining.
void addTunnelFloor(kit::MeshBuilder& mb, const kit::Paint& floor, const std::vector<Vec3>& path) {
    const float hw = kTunnelHalfWidth, bed = kBedHalfWidth + 0.2f, y = kTrackFloorY;
    mb.extrude(floor, {{-bed, y}, {-hw, y}}, path, false, false);
    mb.extrude(floor, {{hw, y}, {bed, y}}, path, false, false);
}

void addCables(kit::MeshBuilder& mb, const kit::Paint& cable, const std::vector<Vec3>& path) {
    for (float y : kCableYs) {
        std::vector<Vec2> round;
        for (int k = 0; k < 4; ++k) {
            // Starting at 45 degrees gives a square with level and upright sides, its corners
            // about 0.025 from the middle both ways.
            const float a = kPi * (0.25f + static_cast<float>(k) * 0.5f);
            round.push_back({-kCableX + 0.035f * std::cos(a), y + 0.035f * std::sin(a)});
        }
        mb.extrude(cable, round, path, true, false);
    }
}

void addWallLamps(kit::MeshBuilder& mb, const kit::Paint& housing, const kit::Paint& glass,
                  const std::vector<Vec3>& path, float every) {
    const engine::MeshPtr box = engine::shapes::box({0.42f, 0.26f, 0.16f});
    const float z = -(kTunnelHalfWidth - 0.08f);  // on the right wall
    for (const TrackPlace& at : placesAlong(path, every, every * 0.5f)) {
        const Mat4 f = frameOf(at);
        mb.add(housing, *box, moved(f, {0, kLampY, z}), true);
        // The housing is 0.16 deep, so its face lies 0.08 from its middle; the glass stands 0.005
        // in front of it, as at the same depth the two would flicker. Plus z leads from the right
        // wall into the tunnel.
        auto p = [&](float x, float y) { return Vec3(f * engine::Vec4(x, kLampY + y, z + 0.085f, 1.0f)); };
        // The zero as fourth component turns the normal with the frame without moving it.
        mb.quad(glass, p(-0.16f, -0.08f), p(0.16f, -0.08f), p(0.16f, 0.08f), p(-0.16f, 0.08f),
                Vec3(f * engine::Vec4(0, 0, 1, 0)));
    }
}

TunnelPaints sharedTunnelPaints(engine::Engine& e) {
    TunnelPaints p;
    auto lining = e.resources().get<engine::Material>("line/tunnel/lining", [&] {
        return kit::material("tunnel_lining", engine::Color::white(), lineTextures(e).tunnelLining);
    });
    p.lining = {lining, kLiningTint, 1.0f / 2.5f, 0.0f, {}};
    p.floor = kit::paint(e, kit::Surface::Concrete, {0.42f, 0.41f, 0.39f, 1});
    kit::Paint rail = kit::paint(e, kit::Surface::PolishedMetal, {0.30f, 0.22f, 0.16f, 1});
    rail.tintTop = engine::Color{0.78f, 0.78f, 0.80f, 1};
    // The lamps' housings and the third rail's cover in the rails' untextured material: one draw.
    p.cable = rail.tinted({0.10f, 0.10f, 0.11f, 1});
    p.glass = kit::lamp(e, {1.0f, 0.92f, 0.75f, 1});
    p.housing = rail.tinted({0.22f, 0.23f, 0.24f, 1});
    p.track = trackPaints(e, kit::paint(e, kit::Surface::Ballast, {0.62f, 0.60f, 0.56f, 1}), rail,
                          p.cable.tinted(kCoverTint));
    return p;
}

// The third rail's cover goes on the right, so addTunnelDetail along the same path needs side +1
// for the conductor to lie under it. Cables are not laid here; they come with the near detail.
void addTunnelStretch(kit::MeshBuilder& mb, const TunnelPaints& p, const std::vector<Vec3>& path, float lampEvery) {
    addLining(mb, p.lining, path);
    addTunnelFloor(mb, p.floor, path);
    addRails(mb, p.track, path, 1.0f);
    addWallLamps(mb, p.housing, p.glass, path, lampEvery);
}

std::vector<TrackPlace> ringPlaces(const std::vector<Vec3>& piece) {
    const float spacing = evenly(lengthOf(piece), kRingSpacing);
    // Starting half a spacing in keeps the rhythm across joints: at spacing 2 a piece of 20 has
    // rings at 1, 3 and so on to 19, and the next piece's first stands 2 further on.
    return placesAlong(piece, spacing, spacing * 0.5f);
}

void addTunnelDetail(engine::GameObject& parent, const std::vector<Vec3>& stretch, float thirdRailSide) {
    engine::Engine& engine = parent.scene().engine();
    const float length = lengthOf(stretch);
    const float each = evenly(length, kDetailPiece);
    // Stopping half a piece short of the end keeps rounding in the running sum from adding an
    // extra piece. With length 60 and pieces of 20 the starts are 0, 20 and 40, and a sum just
    // under 60 is still past the limit of 50.
    for (float from = 0.0f; from < length - each * 0.5f; from += each) {
        const Mat4 frame = frameOf(placeAt(stretch, from));
        // The inverse takes the piece to the origin, heading along +x, so equal shapes at
        // different places get equal points and one key. The child's position and rotation below
        // undo it, which works because the frame only turns and moves.
        const std::vector<Vec3> piece = pieceOf(stretch, from, from + each, glm::inverse(frame));
        auto built = engine.resources().get<kit::MeshBuilder::Built>(pieceKey(piece, thirdRailSide), [&] {
            return std::make_shared<kit::MeshBuilder::Built>(buildPiece(engine, piece, thirdRailSide));
        });
        engine::GameObject& o = parent.createChild("tunnel_detail");
        o.setLocalPosition(Vec3(frame[3]));
        o.setLocalRotation(glm::quat_cast(glm::mat3(frame)));
        kit::attach(o, *built, 0.0f, kDetailReach);
    }
}

}  // namespace content::line
