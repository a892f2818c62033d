// The modelling shapes, baked ambient occlusion, the shared resources and the far stand-ins of a mesh.
#include "engine/render/modelling.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/render/ambient_occlusion.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/resource_cache.h"

namespace {

using engine::Mesh;
using engine::MeshPtr;
using engine::Vec2;
using engine::Vec3;

Vec3 faceNormal(const Mesh& m, const std::vector<uint32_t>& sub, size_t i) {
    return glm::cross(m.positions[sub[i + 1]] - m.positions[sub[i]], m.positions[sub[i + 2]] - m.positions[sub[i]]);
}

TEST(ModellingShapes, AreClosedOutwardFacingSolidsOfTheirSize) {
    const std::vector<Vec2> square = {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
    // A drum: from the middle of the bottom out, up the side, and in to the middle of the top.
    const std::vector<Vec2> drum = {{0, -1}, {0.5f, -1}, {0.5f, 1}, {0, 1}};
    struct Case {
        const char* name;
        MeshPtr mesh;
        Vec3 min, max;
    };
    const Case cases[] = {
        {"bevelled box", engine::shapes::bevelledBox({2, 1, 4}, 0.1f), {-1, -0.5f, -2}, {1, 0.5f, 2}},
        {"rounded box", engine::shapes::roundedBox({2, 1, 4}, 0.2f, 3), {-1, -0.5f, -2}, {1, 0.5f, 2}},
        {"extruded square",
         engine::shapes::extrudeProfile(square, {{0, 0, 0}, {3, 0, 0}}),
         {0, -0.5f, -0.5f},
         {3, 0.5f, 0.5f}},
        {"lathe", engine::shapes::lathe(drum, 24), {-0.5f, -1, -0.5f}, {0.5f, 1, 0.5f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Mesh& m = *c.mesh;
        ASSERT_EQ(m.submeshCount(), 1u);
        ASSERT_EQ(m.normals.size(), m.positions.size());
        const engine::Bounds b = m.localBounds();
        for (int k = 0; k < 3; ++k) {
            EXPECT_NEAR(b.min[k], c.min[k], 1e-3f);
            EXPECT_NEAR(b.max[k], c.max[k], 1e-3f);
        }
        // Convex about their centre: every triangle faces away from it (what the renderer culls by),
        // and the faces' areas add up to nothing, which only a closed surface does.
        const Vec3 centre = b.center();
        Vec3 total(0.0f);
        const auto& sub = m.submeshes[0];
        ASSERT_EQ(sub.size() % 3, 0u);
        for (size_t i = 0; i < sub.size(); i += 3) {
            const Vec3 n = faceNormal(m, sub, i);
            const Vec3 mid = (m.positions[sub[i]] + m.positions[sub[i + 1]] + m.positions[sub[i + 2]]) / 3.0f;
            EXPECT_GT(glm::dot(n, mid - centre), 0.0f) << "triangle " << i / 3 << " faces inward";
            total += n;
        }
        EXPECT_LT(glm::length(total), 1e-3f);
    }
}

TEST(ModellingShapes, ShadeRoundsSmoothlyAndKeepSharpEdges) {
    // A drum of 24 segments: round its side, sharp where the side meets the top.
    const MeshPtr m = engine::shapes::lathe({{0, -1}, {0.5f, -1}, {0.5f, 1}, {0, 1}}, 24);
    for (size_t i = 0; i < m->positions.size(); ++i) {
        const Vec3 p = m->positions[i], n = m->normals[i];
        const bool onSide = std::abs(glm::length(Vec2(p.x, p.z)) - 0.5f) < 1e-4f && std::abs(p.y) < 1.0f - 1e-4f;
        // The side's normals point straight out from the axis, so neighbouring faces blend.
        if (onSide) {
            EXPECT_NEAR(glm::dot(n, glm::normalize(Vec3(p.x, 0, p.z))), 1.0f, 1e-4f);
        }
        // On the caps' faces, including their rims, straight up or down.
        if (std::abs(n.y) > 0.5f) {
            EXPECT_NEAR(std::abs(n.y), 1.0f, 1e-4f);
        }
    }
    // With no smoothing at all, the side of the same lathe is faceted: normals differ along a face.
    const MeshPtr flat = engine::shapes::lathe({{0.5f, -1}, {0.5f, 1}}, 6, 0.0f);
    EXPECT_NE(flat->normals[0], flat->normals[2]);
}

TEST(ModellingShapes, AnExtrusionAlongACurveKeepsItsProfileUprightAndSquareToThePath) {
    const std::vector<Vec2> profile = {{-1, 0}, {1, 0}, {1, 2}, {-1, 2}};
    std::vector<Vec3> path;
    for (int i = 0; i <= 8; ++i) {
        const float a = glm::radians(90.0f * static_cast<float>(i) / 8.0f);
        path.emplace_back(10.0f * std::sin(a), 0.0f, 10.0f - 10.0f * std::cos(a));
    }
    const MeshPtr m = engine::shapes::extrudeProfile(profile, path, true, false);
    // Every vertex lies one unit beside the curve (the arc of radius 10 about (0, 0, 10)), 0 or 2 up;
    // the two ends stand square to the first and the last segment, not to the arc.
    const float length = m->uvs.back().y;
    for (size_t i = 0; i < m->positions.size(); ++i) {
        if (m->uvs[i].y < 1e-3f || m->uvs[i].y > length - 1e-3f) continue;
        const Vec3 p = m->positions[i];
        const float fromCentre = glm::length(Vec2(p.x, p.z - 10.0f));
        EXPECT_NEAR(std::abs(fromCentre - 10.0f), 1.0f, 1e-3f);
        EXPECT_TRUE(std::abs(p.y) < 1e-4f || std::abs(p.y - 2.0f) < 1e-4f);
    }
}

// A floor with a wall standing on its +x edge.
Mesh floorAndWall() {
    Mesh m("room");
    m.append(*engine::shapes::box({4, 0.1f, 4}), glm::translate(engine::Mat4(1.0f), Vec3(0, -0.05f, 0)));
    m.append(*engine::shapes::box({0.1f, 2, 4}), glm::translate(engine::Mat4(1.0f), Vec3(2.05f, 1, 0)));
    return m;
}

TEST(AmbientOcclusion, DarkensCornersAndLeavesOpenSurfacesAlone) {
    const Mesh room = floorAndWall();
    const std::vector<float> open = engine::vertexOpenness(room);
    float byTheWall = 1.0f, awayFromIt = 0.0f, wallTop = 0.0f;
    for (size_t i = 0; i < room.positions.size(); ++i) {
        const Vec3 p = room.positions[i];
        if (room.normals[i].y > 0.9f && std::abs(p.y) < 1e-4f) {
            if (p.x > 1.9f) byTheWall = std::min(byTheWall, open[i]);
            if (p.x < -1.9f) awayFromIt = std::max(awayFromIt, open[i]);
        }
        if (room.normals[i].y > 0.9f && p.y > 1.9f) wallTop = std::max(wallTop, open[i]);
    }
    // At the foot of the wall about half the sky is hidden; the far edge of the floor and the top
    // of the wall see all of it.
    EXPECT_LT(byTheWall, 0.8f);
    EXPECT_GT(byTheWall, 0.2f);
    EXPECT_FLOAT_EQ(awayFromIt, 1.0f);
    EXPECT_FLOAT_EQ(wallTop, 1.0f);
}

TEST(AmbientOcclusion, AGroundHidesTheUndersideAndTheBakeKeepsTints) {
    Mesh block("block");
    block.append(*engine::shapes::box({1, 1, 1}), glm::translate(engine::Mat4(1.0f), Vec3(0, 0.6f, 0)), 0,
                 {0.5f, 1.0f, 1.0f, 1});
    engine::OcclusionSettings s;
    s.groundY = 0.0f;
    engine::bakeAmbientOcclusion(block, s);
    ASSERT_EQ(block.colors.size(), block.positions.size());
    for (size_t i = 0; i < block.positions.size(); ++i) {
        const engine::Color c = block.colors[i];
        // The tint's proportions stay whatever the shade.
        EXPECT_NEAR(c.r, 0.5f * c.g, 1e-5f);
        if (block.normals[i].y < -0.9f) {
            EXPECT_LT(c.g, 0.5f) << "the underside, 0.1 over the ground";
        }
        if (block.normals[i].y > 0.9f) {
            EXPECT_FLOAT_EQ(c.g, 1.0f) << "the top";
        }
    }
}

// A vertex whose normal is no number (a degenerate triangle's) is left open, and a bake with it is defined
// behaviour: no point that is no number is turned into a cell of the grid.
TEST(AmbientOcclusion, AVertexWithoutANormalIsLeftOpen) {
    Mesh room = floorAndWall();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    room.normals[0] = {nan, nan, nan};
    room.positions[1] = {nan, 0, 0};
    const std::vector<float> open = engine::vertexOpenness(room);
    EXPECT_FLOAT_EQ(open[0], 1.0f);
    for (float o : open) EXPECT_TRUE(o >= 0.0f && o <= 1.0f);
}

TEST(ResourceCache, MakesEachKeyOnceAndKeepsTypesApart) {
    engine::ResourceCache cache;
    int made = 0;
    auto make = [&] {
        ++made;
        return engine::shapes::box({1, 1, 1});
    };
    const MeshPtr a = cache.get<Mesh>("box", make);
    const MeshPtr b = cache.get<Mesh>("box", make);
    EXPECT_EQ(a, b);
    EXPECT_EQ(made, 1);
    const auto material = cache.get<engine::Material>("box", [] { return std::make_shared<engine::Material>(); });
    EXPECT_NE(material, nullptr);
    EXPECT_EQ(cache.get<Mesh>("other", make), cache.get<Mesh>("other", make));
    EXPECT_EQ(made, 2);
}

TEST(MeshRenderer, GivesWayToItsStandInsByDistanceScaledByDetail) {
    engine::MeshRenderer r;
    r.mesh = engine::shapes::box({1, 1, 1});
    const MeshPtr far = engine::shapes::box({1, 1, 1});
    r.lods = {{20.0f, far}, {60.0f, nullptr}};
    struct Case {
        float distance, scale;
        const MeshPtr* want;
    };
    const MeshPtr none;
    const Case cases[] = {{0, 1, &r.mesh}, {19.9f, 1, &r.mesh}, {20, 1, &far},     {59, 1, &far},
                          {60, 1, &none},  {12, 0.5f, &far},    {35, 0.5f, &none}, {39, 2, &r.mesh}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.distance);
        SCOPED_TRACE(c.scale);
        EXPECT_EQ(r.meshAt(c.distance, c.scale), *c.want);
    }
}

TEST(Mesh, AppendingAColouredPartGivesTheRestWhite) {
    Mesh m("m");
    m.append(*engine::shapes::box({1, 1, 1}));
    EXPECT_TRUE(m.colors.empty());
    const engine::Color red{1, 0, 0, 1};
    m.append(*engine::shapes::box({1, 1, 1}), engine::Mat4(1.0f), 0, red);
    ASSERT_EQ(m.colors.size(), m.positions.size());
    EXPECT_EQ(m.colors.front(), engine::Color::white());
    EXPECT_EQ(m.colors.back(), red);
}

}  // namespace
