// The content kit: parts merged per surface with their colours in the vertices, near and far meshes,
// shared materials and meshes, and people in their poses.
#include "content/kit/mesh_kit.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "content/kit/person.h"
#include "content/kit/scene_kit.h"
#include "engine/backend/headless/harness.h"
#include "engine/core/scene.h"

namespace {

using content::kit::MeshBuilder;
using content::kit::Surface;
using engine::Color;
using engine::Vec3;

// Only the surface decides the grouping, so three parts give two materials here. The red box goes
// in first because the checks below read the first material and the first vertex colour.
TEST(MeshKit, PartsOfOneSurfaceAreOneSubMeshWhateverTheirColour) {
    engine::Harness h;
    engine::Engine& e = h.engine();
    MeshBuilder mb("car");
    const Color red{0.8f, 0.1f, 0.1f, 1}, blue{0.1f, 0.2f, 0.8f, 1};
    mb.box(content::kit::paint(e, Surface::PaintedMetal, red), {0, 0, 0}, {1, 1, 1});
    mb.cylinder(content::kit::paint(e, Surface::PaintedMetal, blue), {3, 0, 0}, 0.5f, 1.0f, content::kit::Axis::Y);
    mb.box(content::kit::paint(e, Surface::Glass, Color::white()), {0, 2, 0}, {1, 3, 1});
    const auto built = mb.finish();
    // The box and the cylinder share the painted metal entry, and the glass box adds the second.
    ASSERT_EQ(built.materials.size(), 2u);
    EXPECT_EQ(built.materials[0], content::kit::surfaceMaterial(e, Surface::PaintedMetal));
    // No part was limited to near or far, so no separate far mesh is built.
    EXPECT_FALSE(built.far);
    // The tints live in the vertices: the red box's and the blue cylinder's.
    const auto& m = *built.mesh;
    // One colour per vertex, otherwise the lookups by vertex index would not line up.
    ASSERT_EQ(m.colors.size(), m.positions.size());
    EXPECT_EQ(m.colors.front(), red);
    EXPECT_TRUE(std::count(m.colors.begin(), m.colors.end(), blue) > 0);
}

TEST(MeshKit, NearAndFarMeshesTakeTheirOwnPartsAndShareTheRest) {
    engine::Harness h;
    const auto p = content::kit::paint(h.engine(), Surface::DarkMetal, Color::white());
    MeshBuilder mb("bogie");
    mb.box(p, {0, 0, 0}, {2, 0.3f, 1});  // both
    // The detail setting holds for the parts added after it until it is changed again. The frame
    // box, added before, stays in both meshes.
    mb.setDetail(MeshBuilder::Detail::NearOnly);
    mb.cylinder(p, {0.5f, 0, 0}, 0.4f, 0.1f, content::kit::Axis::Z, 16);
    mb.setDetail(MeshBuilder::Detail::FarOnly);
    mb.box(p, {0.1f, -0.4f, 0}, {0.9f, 0.4f, 0.1f});
    const auto built = mb.finish();
    ASSERT_TRUE(built.far);
    // A box is six faces of two triangles, hence 12. The wheel's count comes from a cylinder with
    // the same radius, height and 16 sides as above, so the two calls have to be changed together.
    const size_t frame = 12, wheel = engine::shapes::cylinder(0.4f, 0.1f, 16)->triangleCount();
    EXPECT_EQ(built.mesh->triangleCount(), frame + wheel);
    // The far mesh has the frame and the flat box that stands for the wheel: 12 + 12 = 24
    // triangles.
    EXPECT_EQ(built.far->triangleCount(), frame + 12);
    // On an object the far mesh stands in from its distance on.
    engine::GameObject& o = h.build("s", [](engine::Scene&) {}).createObject("bogie");
    // The far mesh takes over at 25 and nothing is drawn past 80, so the probes at 10, 30 and 90
    // fall one in each range.
    const auto& r = content::kit::attach(o, built, 25.0f, 80.0f);
    EXPECT_EQ(r.meshAt(10.0f), built.mesh);
    EXPECT_EQ(r.meshAt(30.0f), built.far);
    EXPECT_EQ(r.meshAt(90.0f), nullptr);
}

TEST(MeshKit, FinishingWithOcclusionShadesWhereThePartsMeet) {
    engine::Harness h;
    const auto p = content::kit::paint(h.engine(), Surface::Concrete, Color::white());
    MeshBuilder mb("corner");
    // The slab's top lies at y = 0 and the wall rises from there at x = 2, so the two meet along
    // that edge and leave the side at x = -2 in the open.
    mb.box(p, {-2, -0.1f, -2}, {2, 0, 2});
    mb.box(p, {2, 0, -2}, {2.1f, 2, 2});
    engine::OcclusionSettings ao;
    const auto built = mb.finish(&ao);
    const auto& m = *built.mesh;
    // Each starts at the value that fails its check: if no vertex matched, 1 is not below 0.85 and
    // 0 is not 1, so the test cannot pass on an empty selection.
    float atWall = 1, open = 0;
    for (size_t i = 0; i < m.positions.size(); ++i) {
        if (m.normals[i].y < 0.9f || std::abs(m.positions[i].y) > 1e-4f) continue;  // the floor's top
        // The paint is white, so a green value below 1 can only come from the occlusion.
        if (m.positions[i].x > 1.9f) atWall = std::min(atWall, m.colors[i].g);
        if (m.positions[i].x < -1.9f) open = std::max(open, m.colors[i].g);
    }
    EXPECT_LT(atWall, 0.85f);
    EXPECT_FLOAT_EQ(open, 1.0f);
}

TEST(MeshKit, TexturedBoxesRepeatTheirTextureAtTheSurfacesScale) {
    engine::Harness h;
    MeshBuilder mb("wall");
    mb.box(content::kit::paint(h.engine(), Surface::CeramicTiles, Color::white()), {0, 0, 0}, {6, 3, 0.2f});
    const auto built = mb.finish();
    // Its 6 by 3 face shows 6 and 3 units' worth of tiles, whatever the box's size.
    float u = 0, v = 0;
    // Only the face towards +z is measured, by its largest coordinates, which counts repeats as
    // long as they start from 0 at a corner.
    for (size_t i = 0; i < built.mesh->positions.size(); ++i)
        if (built.mesh->normals[i].z > 0.9f)
            u = std::max(u, built.mesh->uvs[i].x), v = std::max(v, built.mesh->uvs[i].y);
    const float tile = content::kit::surfaceInfo(Surface::CeramicTiles).tile;
    // With a tile of 1.5 units, say, u would reach 4 and v 2.
    EXPECT_NEAR(u, 6.0f / tile, 1e-4f);
    EXPECT_NEAR(v, 3.0f / tile, 1e-4f);
}

TEST(MeshKit, SurfacesBoxesAndTexturesAreMadeOncePerEngine) {
    engine::Harness h;
    engine::Engine& e = h.engine();
    // These compare pointers: the same material object has to come back, not just an equal one.
    EXPECT_EQ(content::kit::surfaceMaterial(e, Surface::Marble), content::kit::surfaceMaterial(e, Surface::Marble));
    EXPECT_NE(content::kit::surfaceMaterial(e, Surface::Marble), content::kit::surfaceMaterial(e, Surface::Concrete));
    EXPECT_TRUE(content::kit::surfaceMaterial(e, Surface::Marble)->mainTexture());
    EXPECT_FALSE(content::kit::surfaceMaterial(e, Surface::PaintedMetal)->mainTexture());
    EXPECT_EQ(content::kit::lamp(e, {1, 0, 0, 1}).material, content::kit::lamp(e, {1, 0, 0, 1}).material);
    EXPECT_NE(content::kit::lamp(e, {1, 0, 0, 1}).material, content::kit::lamp(e, {0, 1, 0, 1}).material);
    engine::Scene& s = h.build("boxes", [](engine::Scene&) {});
    engine::GameObject& root = s.createObject("root");
    auto mat = content::kit::material("m", Color::white());
    // The first two boxes have the same size and share a mesh. The third differs only in depth, by
    // one unit, and that is enough for a mesh of its own.
    auto& a = content::kit::box(root, "a", {1, 2, 3}, mat);
    auto& b = content::kit::box(root, "b", {1, 2, 3}, mat);
    auto& c = content::kit::box(root, "c", {1, 2, 4}, mat);
    auto meshOf = [](engine::GameObject& o) { return o.getComponent<engine::MeshRenderer>()->mesh; };
    EXPECT_EQ(meshOf(a), meshOf(b));
    EXPECT_NE(meshOf(a), meshOf(c));
}

using content::kit::PersonLook;
using content::kit::Pose;
using content::kit::PoseKind;

TEST(Person, StandsWalksAndSitsOnTheFloorAtItsHeight) {
    engine::Harness h;
    PersonLook look;
    look.height = 1.8f;
    struct Case {
        const char* name;
        Pose pose;
        float minTop, maxTop;
    };
    // The height bands belong to the 1.8 set above and have to move with it. Walking may lower the
    // head by up to 0.08, while standing has only 0.01 either way.
    const Case cases[] = {
        {"standing", {PoseKind::Standing, 0}, 1.79f, 1.81f},
        {"walking, left foot ahead", {PoseKind::Walking, 0.0f}, 1.72f, 1.81f},
        {"walking, mid-stride", {PoseKind::Walking, 0.25f}, 1.72f, 1.81f},
        {"walking, right foot ahead", {PoseKind::Walking, 0.5f}, 1.72f, 1.81f},
        // Seated the thighs lie level on the seat, so the head is lower by about their length.
        {"seated", {PoseKind::Seated, 0}, 1.25f, 1.40f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MeshBuilder mb("person");
        content::kit::addPerson(mb, h.engine(), look, c.pose);
        const engine::Bounds b = mb.finish().mesh->localBounds();
        EXPECT_NEAR(b.min.y, 0.0f, 0.02f) << "the soles on the floor";
        EXPECT_GT(b.max.y, c.minTop);
        EXPECT_LT(b.max.y, c.maxTop);
        // The joints are worked out from the same look and pose as the mesh, so they can be
        // checked without picking them out of its vertices.
        const auto k = content::kit::skeletonOf(look, c.pose);
        if (c.pose.kind == PoseKind::Seated) {
            EXPECT_NEAR(k.hip[0].y, k.knee[0].y, 1e-4f) << "level thighs";
            EXPECT_NEAR(k.knee[0].z, 0.0f, 1e-4f) << "the knees over the seat's front edge";
            // The hip joint is inside the body, so it lies above the seat's surface rather than on
            // it.
            EXPECT_GT(k.hip[0].y, content::kit::kSeatHeight);
        }
    }
    // The walking cycle: the leading foot changes sides each half, the arm swings against its leg.
    const auto at0 = content::kit::skeletonOf(look, {PoseKind::Walking, 0.0f});
    const auto at5 = content::kit::skeletonOf(look, {PoseKind::Walking, 0.5f});
    // Index 0 is the left side and +z is forward.
    EXPECT_GT(at0.ankle[0].z, at0.ankle[1].z + 0.3f);
    EXPECT_GT(at5.ankle[1].z, at5.ankle[0].z + 0.3f);
    // The left foot leads at phase 0, so the left wrist has to be behind the right one.
    EXPECT_LT(at0.wrist[0].z, at0.wrist[1].z);
}

// Moving on by the stride per cycle keeps the foot that stands on the ground where it is: the leading
// foot at phase 0 is the trailing one half a cycle, and half a stride, later.
TEST(Person, AStrideOnPerCycleKeepsTheStandingFootInPlace) {
    for (float height : {1.55f, 1.9f}) {
        SCOPED_TRACE(height);
        PersonLook look;
        look.height = height;
        const float stride = content::kit::strideOf(look);
        // A plausible range in proportion to the body: for 1.55 it runs from 0.93 to about 1.7.
        EXPECT_GT(stride, 0.6f * height);
        EXPECT_LT(stride, 1.1f * height);
        const auto at0 = content::kit::skeletonOf(look, {PoseKind::Walking, 0.0f});
        const auto at5 = content::kit::skeletonOf(look, {PoseKind::Walking, 0.5f});
        // Ankles are measured from the body, which has moved on by half a stride between the two
        // poses. With a stride of 1.2, a foot 0.3 ahead has to end up 0.3 behind: -0.3 + 0.6 =
        // 0.3.
        EXPECT_NEAR(at0.ankle[0].z, at5.ankle[0].z + stride * 0.5f, 0.01f);
    }
}

// Into a mesh drawn near and far, the far one gets a plainer person of the same height, in one draw
// (near: one for the untextured parts, one for the clothes).
TEST(Person, IsPlainerFromAfarAndFewDraws) {
    engine::Harness h;
    MeshBuilder mb("person");
    content::kit::addPerson(mb, h.engine(), PersonLook{}, {});
    const auto built = mb.finish();
    // The test never sets a detail, so the separate far mesh comes from addPerson switching it by
    // itself.
    ASSERT_TRUE(built.far);
    EXPECT_LT(built.far->triangleCount() * 3, built.mesh->triangleCount());
    EXPECT_NEAR(built.far->localBounds().max.y, built.mesh->localBounds().max.y, 0.05f);
    EXPECT_NEAR(built.far->localBounds().min.y, 0.0f, 0.02f);
    // If it were left changed, parts the caller adds after a person would end up in only one of
    // the meshes.
    EXPECT_EQ(mb.detail(), MeshBuilder::Detail::Both) << "the builder's detail as it was";
    auto draws = [](const engine::Mesh& m) {
        // Only sub-meshes with indices cost a draw, so empty ones are left out of the count.
        return std::count_if(m.submeshes.begin(), m.submeshes.end(), [](const auto& s) { return !s.empty(); });
    };
    EXPECT_EQ(draws(*built.mesh), 2);
    EXPECT_EQ(draws(*built.far), 1);
}

TEST(Person, LooksVaryInHeightBuildAndColour) {
    engine::Harness h;
    // A fixed seed gives the same forty looks on each run, so the spreads checked below do not
    // vary by chance.
    h.engine().random().seed(3);
    // Both start beyond any real height, so the first look replaces them.
    float lowest = 10, tallest = 0;
    int coats = 0;
    std::vector<Color> tops;
    for (int i = 0; i < 40; ++i) {
        const PersonLook look = content::kit::randomLook(h.engine().random());
        lowest = std::min(lowest, look.height), tallest = std::max(tallest, look.height);
        coats += look.longCoat;
        // Keeps each top colour once, so the size is the number of different colours.
        if (std::find(tops.begin(), tops.end(), look.top) == tops.end()) tops.push_back(look.top);
    }
    EXPECT_GT(tallest - lowest, 0.2f);
    EXPECT_GT(tops.size(), 4u);
    EXPECT_GT(coats, 0);
    // A broader build is broader at the shoulders.
    PersonLook slight, broad;
    slight.build = 0.85f, broad.build = 1.2f;
    const auto a = content::kit::skeletonOf(slight, {}), b = content::kit::skeletonOf(broad, {});
    // Side 0 is the one at larger x, so both differences are positive widths. The builds differ by
    // 1.2 / 0.85, about 1.41, and asking for 1.3 leaves some room for a width not strictly in
    // proportion.
    EXPECT_GT(b.shoulder[0].x - b.shoulder[1].x, (a.shoulder[0].x - a.shoulder[1].x) * 1.3f);
}

}  // namespace
