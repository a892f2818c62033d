// Scene objects: children in order, the effective active flag, re-parenting and world bounds.
#include <gtest/gtest.h>

#include <functional>
#include <utility>

#include "engine/backend/headless/harness.h"
#include "engine/render/mesh_renderer.h"

namespace {

using engine::GameObject;
using engine::Harness;
using engine::Scene;
using engine::Vec3;

// Builds small scenes in a headless harness and asks the object tree questions before and after
// each change. The flag and name tests read an answer, alter a flag, name or parent, and read
// again at once, so an answer remembered from the first read would show up as stale. Only the
// name-search test steps a frame, and only after it has checked the destroy. Placement and bounds
// go through this compare with a tolerance, since turning and scaling in floats leaves rounding.
void expectNear(const Vec3& got, const Vec3& want, float tolerance = 1e-4f) {
    EXPECT_NEAR(got.x, want.x, tolerance);
    EXPECT_NEAR(got.y, want.y, tolerance);
    EXPECT_NEAR(got.z, want.z, tolerance);
}

TEST(GameObject, ChildrenAreFoundByIndexNameAndPath) {
    Harness h;
    Scene& s = h.build("fixture", [](Scene&) {});
    GameObject& root = s.createObject("Canvas");
    GameObject& panel = root.createChild("Panel");
    panel.createChild("doors");
    panel.createChild("lights");
    EXPECT_EQ(panel.child(1)->name(), "lights");
    EXPECT_EQ(panel.child(2), nullptr);
    EXPECT_EQ(root.childByName("Panel"), &panel);
    EXPECT_EQ(root.find("Panel/doors"), panel.child(0));
    EXPECT_EQ(root.find("Panel/nothing"), nullptr);
    EXPECT_EQ(s.findPath("Canvas/Panel/lights"), panel.child(1));
    // The argument object is looked up before the move, so this takes "lights" from index 1 to 0
    // and pushes "doors" behind it.
    panel.child(1)->setSiblingIndex(0);
    EXPECT_EQ(panel.child(0)->name(), "lights");
}

TEST(GameObject, ActiveInHierarchyNeedsEveryAncestor) {
    Harness h;
    Scene& s = h.build("fixture", [](Scene&) {});
    GameObject& a = s.createObject("a");
    GameObject& c = a.createChild("b").createChild("c");
    a.setActive(false);
    // Switching off an ancestor leaves the child's own flag alone; only the effective flag is
    // affected, which is why switching it on again needs no repair below.
    EXPECT_TRUE(c.activeSelf());
    EXPECT_FALSE(c.activeInHierarchy());
    a.setActive(true);
    EXPECT_TRUE(c.activeInHierarchy());
}

// The effective flag is kept between changes: every change to a flag or a parent anywhere must show at once.
TEST(GameObject, ActiveInHierarchyFollowsEveryFlagAndParentChange) {
    Harness h;
    Scene& s = h.build("fixture", [](Scene&) {});
    GameObject& hidden = s.createObject("hidden");
    hidden.setActive(false);
    GameObject& shown = s.createObject("shown");
    GameObject& leaf = shown.createChild("mid").createChild("leaf");
    // Reads the flag once before any change, so that a kept value exists for the later steps to
    // make stale.
    ASSERT_TRUE(leaf.activeInHierarchy());

    // Moves "mid", not the leaf: the leaf's own parent stays the same, so the change has to reach
    // it from further up.
    leaf.parent()->setParent(&hidden);
    EXPECT_FALSE(leaf.activeInHierarchy()) << "moved under a hidden object";
    hidden.setActive(true);
    EXPECT_TRUE(leaf.activeInHierarchy()) << "its new parent shown";
    hidden.setActive(false);
    // Only the leaf leaves; "mid" stays under the hidden object. With no ancestors left, the
    // leaf's own flag alone decides.
    leaf.setParent(nullptr);
    EXPECT_TRUE(leaf.activeInHierarchy()) << "made a root";
    leaf.setParent(&shown);
    shown.setActive(false);
    EXPECT_FALSE(leaf.activeInHierarchy());
    EXPECT_FALSE(shown.activeInHierarchy());
    shown.setActive(true);
    leaf.setActive(false);
    EXPECT_FALSE(leaf.activeInHierarchy());
    EXPECT_TRUE(shown.activeInHierarchy());
}

// Name searches are kept between changes too: a rename, a destroy, a new or moved object shows at once.
TEST(Scene, FindByNameFollowsRenamesDestroysAndMoves) {
    Harness h;
    Scene& s = h.build("fixture", [](Scene&) {});
    GameObject& first = s.createObject("panel");
    GameObject& second = s.createObject("group").createChild("panel");
    // Two objects share the name and the one earlier in tree order wins: the root "panel" stands
    // before "group", whose child is the other.
    EXPECT_EQ(s.find("panel"), &first);
    // This miss is asked for on purpose: a remembered "not found" must give way once an object of
    // that name is created below.
    EXPECT_EQ(s.find("missing"), nullptr);

    first.setName("old panel");
    EXPECT_EQ(s.find("panel"), &second);
    EXPECT_EQ(s.find("old panel"), &first);
    GameObject& late = s.createObject("missing");
    EXPECT_EQ(s.find("missing"), &late) << "a name asked for before it existed";

    first.setName("panel");
    // Moves "group" to the front of the roots. Creation order is unchanged, so the result below
    // shows that the search follows the tree and not the age of the objects.
    second.parent()->setSiblingIndex(0);
    EXPECT_EQ(s.find("panel"), &second) << "its group now comes first";
    s.destroy(second);
    EXPECT_EQ(s.find("panel"), &first) << "a destroyed object is not found, even within the frame";
    h.step();
    EXPECT_EQ(s.find("panel"), &first);
}

TEST(GameObject, ReparentingKeepsTheWorldPlacementOrTheLocalOne) {
    Harness h;
    Scene& s = h.build("fixture", [](Scene&) {});
    GameObject& parent = s.createObject("parent");
    parent.setLocalPosition({10, 0, 0});
    parent.setLocalEulerAngles({0, 90, 0});
    parent.setLocalScale({2, 2, 2});

    GameObject& kept = s.createObject("kept");
    kept.setLocalPosition({1, 2, 3});
    kept.setLocalEulerAngles({0, 30, 0});
    // Keeping the world placement rewrites the local one against a parent turned 90 degrees and
    // doubled: the yaw becomes 30 - 90 = -60, read back as 300, and the local scale must halve for
    // the world scale to stay 1.
    kept.setParent(&parent, true);
    expectNear(kept.position(), {1, 2, 3});
    EXPECT_LT(engine::angleDegrees(kept.rotation(), engine::eulerDegrees(0, 30, 0)), 0.05f);
    expectNear(kept.lossyScale(), {1, 1, 1});
    expectNear(kept.localEulerAngles(), {0, 300, 0}, 1e-3f);
    EXPECT_EQ(parent.child(0), &kept);

    GameObject& local = s.createObject("local");
    local.setLocalPosition({1, 0, 0});
    local.setParent(&parent, false);
    expectNear(local.localPosition(), {1, 0, 0});
    // Turned 90 degrees about y and doubled: local +x lies along world -z.
    expectNear(local.position(), {10, 0, -2});

    // Back to a root, keeping the world placement.
    local.setParent(nullptr, true);
    // A root's local placement is its world placement, so the world position found above now reads
    // back as the local one.
    expectNear(local.localPosition(), {10, 0, -2});
    EXPECT_EQ(local.parent(), nullptr);
}

// A bogie under a turning body: the body carries it along, its heading stays its own, and what
// hangs below it turns with it alone; switching back keeps the heading in the world.
TEST(GameObject, AnObjectKeepingItsHeadingMovesWithItsParentButIsNotTurnedByIt) {
    Harness h;
    Scene& s = h.build("fixture", [](Scene&) {});
    GameObject& body = s.createObject("body");
    body.setLocalPosition({10, 0, 0});
    GameObject& bogie = body.createChild("bogie");
    bogie.setLocalPosition({5, 0, 0});
    GameObject& wheel = bogie.createChild("wheel");
    wheel.setLocalPosition({1, 0, 0});
    bogie.setLocalEulerAngles({0, 10, 0});
    bogie.setInheritsRotation(false);
    EXPECT_LT(engine::angleDegrees(bogie.rotation(), engine::eulerDegrees(0, 10, 0)), 0.01f);

    body.setLocalEulerAngles({0, 90, 0});
    expectNear(bogie.position(), {10, 0, -5});
    EXPECT_LT(engine::angleDegrees(bogie.rotation(), engine::eulerDegrees(0, 10, 0)), 0.01f);
    const Vec3 wheelAt = bogie.position() + engine::eulerDegrees(0, 10, 0) * Vec3(1, 0, 0);
    expectNear(wheel.position(), wheelAt);
    expectNear(Vec3(wheel.localToWorld()[3]), wheelAt);
    expectNear(bogie.inverseTransformPoint(wheelAt), {1, 0, 0});
    // A world rotation given to it is its own.
    bogie.setRotation(engine::eulerDegrees(0, 45, 0));
    EXPECT_LT(engine::angleDegrees(bogie.rotation(), engine::eulerDegrees(0, 45, 0)), 0.01f);

    bogie.setInheritsRotation(true);
    EXPECT_LT(engine::angleDegrees(bogie.rotation(), engine::eulerDegrees(0, 45, 0)), 0.01f);
    body.setLocalEulerAngles({0, 0, 0});
    EXPECT_LT(engine::angleDegrees(bogie.rotation(), engine::eulerDegrees(0, -45, 0)), 0.01f);
}

// The world placement is kept between moves: every move of the object or of any ancestor, by any
// setter or by a new parent, must show at once, as the placement worked out afresh.
TEST(GameObject, WorldPlacementFollowsEveryMoveAbove) {
    Harness h;
    Scene& s = h.build("fixture", [](Scene&) {});
    GameObject& a = s.createObject("a");
    GameObject& b = a.createChild("b");
    GameObject& leaf = b.createChild("leaf");
    leaf.setLocalPosition({1, 0, 0});
    GameObject& other = s.createObject("other");
    other.setLocalPosition({0, 5, 0});
    // Worked out from the local values, as nothing kept could be.
    auto freshPosition = [&] { return leaf.parent()->transformPoint(leaf.localPosition()); };
    auto freshRotation = [&] {
        engine::Quat q = leaf.localRotation();
        for (const GameObject* o = leaf.parent(); o; o = o->parent()) q = glm::normalize(o->localRotation() * q);
        return q;
    };

    const std::pair<const char*, std::function<void()>> moves[] = {
        {"grandparent's position", [&] { a.setLocalPosition(Vec3(3, 0, 0)); }},
        {"grandparent's world position", [&] { a.setPosition(Vec3(0, 0, 7)); }},
        {"parent's rotation", [&] { b.setLocalEulerAngles(Vec3(0, 90, 0)); }},
        {"parent's world rotation", [&] { b.setRotation(engine::eulerDegrees(0, 0, 45)); }},
        {"parent's scale", [&] { b.setLocalScale(Vec3(2)); }},
        {"its own position", [&] { leaf.translate(Vec3(0, 1, 0)); }},
        {"a new parent, local values kept", [&] { b.setParent(&other, false); }},
        {"the new parent's position", [&] { other.setLocalPosition(Vec3(0, -5, 1)); }},
    };
    for (const auto& [what, move] : moves) {
        SCOPED_TRACE(what);
        const Vec3 before = leaf.position();
        (void)leaf.rotation();
        move();
        expectNear(leaf.position(), freshPosition());
        EXPECT_NE(leaf.position(), before) << "the leaf moved with it";
        EXPECT_LT(engine::angleDegrees(leaf.rotation(), freshRotation()), 0.01f);
    }
}

TEST(GameObject, WorldBoundsCoverTheRenderersBelowIt) {
    Harness h;
    Scene& s = h.build("fixture", [](Scene&) {});
    GameObject& car = s.createObject("car");
    car.setLocalPosition({5, 0, 0});
    GameObject& body = car.createChild("body");
    body.addComponent<engine::MeshRenderer>(engine::shapes::box({2, 2, 2}), std::vector<engine::MaterialPtr>{});
    body.setLocalEulerAngles({0, 45, 0});
    GameObject& wheel = car.createChild("wheel");
    wheel.setLocalPosition({0, -2, 0});
    wheel.addComponent<engine::MeshRenderer>(engine::shapes::box({1, 1, 1}), std::vector<engine::MaterialPtr>{});

    const engine::Bounds b = car.worldBounds();
    // The 2 x 2 footprint turned 45 degrees reaches sqrt(2) from its centre in x and z, while its
    // height stays 1 either way. The wheel lies inside that in x and z and only lowers the bottom,
    // to -2 - 0.5 = -2.5.
    const float r = std::sqrt(2.0f);  // a turned cube reaches out by half its diagonal
    expectNear(b.min, {5 - r, -2.5f, -r});
    expectNear(b.max, {5 + r, 1, r});
    // Without a renderer the bounds are marked empty, which a caller can tell from a box of no
    // size at the object's position.
    EXPECT_TRUE(s.createObject("empty").worldBounds().empty);
}

}  // namespace
