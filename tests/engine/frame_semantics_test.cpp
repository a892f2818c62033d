// The frame dispatcher's promises: step order, held-back starts, failures that end one step only.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/backend/headless/harness.h"

namespace {

using engine::Component;
using engine::Harness;
using engine::Scene;

// Records its steps into a shared journal.
class Spy : public Component {
public:
    Spy(std::vector<std::string>& journal, std::string tag) : journal_(journal), tag_(std::move(tag)) {}
    bool throwInUpdate = false;
    int updates = 0;

protected:
    void awake() override { journal_.push_back(tag_ + ".awake"); }
    void start() override { journal_.push_back(tag_ + ".start"); }
    void update() override {
        ++updates;
        journal_.push_back(tag_ + ".update");
        if (throwInUpdate) throw std::runtime_error("boom");
    }

private:
    std::vector<std::string>& journal_;
    std::string tag_;
};

TEST(FrameDispatcher, CreationStepsOfASceneRunBeforeAnyStart) {
    Harness h;
    std::vector<std::string> journal;
    h.build("fixture", [&](Scene& s) {
        s.createObject("a").addComponent<Spy>(journal, "a");
        s.createObject("b").addComponent<Spy>(journal, "b");
    });
    h.step();
    const std::vector<std::string> expected{"a.awake", "b.awake", "a.start", "b.start", "a.update", "b.update"};
    EXPECT_EQ(journal, expected);
}

TEST(FrameDispatcher, AComponentHeldDisabledStartsWhenFirstEnabled) {
    Harness h;
    std::vector<std::string> journal;
    Spy* held = nullptr;
    h.build("fixture", [&](Scene& s) {
        held = &s.createObject("held").addComponent<Spy>(journal, "held");
        held->setEnabled(false);
    });
    h.step(3);
    EXPECT_EQ(journal, std::vector<std::string>{"held.awake"});
    held->setEnabled(true);
    h.step();
    EXPECT_EQ(journal, (std::vector<std::string>{"held.awake", "held.start", "held.update"}));
}

TEST(FrameDispatcher, AnInactiveObjectsComponentStartsWhenShown) {
    Harness h;
    std::vector<std::string> journal;
    engine::GameObject* parent = nullptr;
    h.build("fixture", [&](Scene& s) {
        parent = &s.createObject("parent");
        parent->createChild("child").addComponent<Spy>(journal, "child");
        parent->setActive(false);
    });
    h.step(2);
    EXPECT_EQ(journal.size(), 1u);
    parent->setActive(true);
    h.step();
    EXPECT_EQ(journal.back(), "child.update");
}

TEST(FrameDispatcher, AnExceptionEndsOnlyThatStepAndIsLogged) {
    Harness h;
    std::vector<std::string> journal;
    Spy* failing = nullptr;
    Spy* other = nullptr;
    h.build("fixture", [&](Scene& s) {
        failing = &s.createObject("failing").addComponent<Spy>(journal, "f");
        failing->throwInUpdate = true;
        other = &s.createObject("other").addComponent<Spy>(journal, "o");
    });
    h.step(2);
    EXPECT_EQ(failing->updates, 2) << "the failing step runs again next frame";
    EXPECT_EQ(other->updates, 2);
    EXPECT_EQ(h.engine().log().count("Error in Spy.update on 'failing': boom"), 2u);
}

}  // namespace
