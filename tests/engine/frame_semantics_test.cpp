// The frame dispatcher's promises: step order, held-back starts, failures that end one step only.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/backend/headless/harness.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace {

using engine::Component;
using engine::Harness;
using engine::Scene;

// Records its steps into a shared journal.
class Spy : public Component {
public:
    // The journal is held by reference and is still written to in onDestroy, so it has to be
    // declared before the harness in a test, to be destroyed after it.
    Spy(std::vector<std::string>& journal, std::string tag) : journal_(journal), tag_(std::move(tag)) {}
    bool throwInUpdate = false;
    int updates = 0;

protected:
    void awake() override { journal_.push_back(tag_ + ".awake"); }
    void start() override { journal_.push_back(tag_ + ".start"); }
    void update() override {
        // The count and the journal entry come before the throw, so a failing update still leaves
        // proof that it ran.
        ++updates;
        journal_.push_back(tag_ + ".update");
        if (throwInUpdate) throw std::runtime_error("boom");
    }
    void onDestroy() override { journal_.push_back(tag_ + ".destroy"); }

private:
    std::vector<std::string>& journal_;
    std::string tag_;
};

TEST(FrameDispatcher, CreationStepsOfASceneRunBeforeAnyStart) {
    std::vector<std::string> journal;  // outlives the harness, which destroys the spies
    Harness h;
    h.build("fixture", [&](Scene& s) {
        s.createObject("a").addComponent<Spy>(journal, "a");
        s.createObject("b").addComponent<Spy>(journal, "b");
    });
    h.step();
    // The order is by step first and by creation within a step: both objects are awake before
    // either starts, and both have started before either updates.
    const std::vector<std::string> expected{"a.awake", "b.awake", "a.start", "b.start", "a.update", "b.update"};
    EXPECT_EQ(journal, expected);
}

TEST(FrameDispatcher, AComponentHeldDisabledStartsWhenFirstEnabled) {
    std::vector<std::string> journal;  // outlives the harness, which destroys the spies
    Harness h;
    Spy* held = nullptr;
    h.build("fixture", [&](Scene& s) {
        held = &s.createObject("held").addComponent<Spy>(journal, "held");
        // Disabling inside the builder comes before the creation steps run. It holds back start
        // and update but not awake, as the journal below shows.
        held->setEnabled(false);
    });
    h.step(3);
    EXPECT_EQ(journal, std::vector<std::string>{"held.awake"});
    held->setEnabled(true);
    h.step();
    // The start that was held back and the first update happen in the same frame, in that order,
    // and awake does not run again.
    EXPECT_EQ(journal, (std::vector<std::string>{"held.awake", "held.start", "held.update"}));
}

TEST(FrameDispatcher, AnInactiveObjectsComponentStartsWhenShown) {
    std::vector<std::string> journal;  // outlives the harness, which destroys the spies
    Harness h;
    engine::GameObject* parent = nullptr;
    h.build("fixture", [&](Scene& s) {
        parent = &s.createObject("parent");
        parent->createChild("child").addComponent<Spy>(journal, "child");
        // Only the parent is switched off; the child's own state is untouched. The child must
        // still wait, as it is not shown while its parent is hidden.
        parent->setActive(false);
    });
    h.step(2);
    EXPECT_EQ(journal.size(), 1u);
    parent->setActive(true);
    h.step();
    EXPECT_EQ(journal.back(), "child.update");
}

// Runs a change to another component in its per-frame step, once.
class Switch : public Component {
public:
    std::function<void()> change;

protected:
    void update() override {
        if (change) change();
        change = nullptr;
    }
};

// The walk keeps the list of components that run between frames; a step that changes which ones
// do still counts for those after it in the same frame, as the flags say when their turn comes.
TEST(FrameDispatcher, AStepThatEnablesShowsDisablesOrHidesALaterOneCountsAtOnce) {
    struct Case {
        const char* what;
        void (*before)(Spy&);  // the later component's state before the frame
        void (*change)(Spy&);  // what the earlier one's step does to it
        int updatesThatFrame;
    };
    const Case cases[] = {
        {"enabled", [](Spy& t) { t.setEnabled(false); }, [](Spy& t) { t.setEnabled(true); }, 1},
        {"disabled", [](Spy&) {}, [](Spy& t) { t.setEnabled(false); }, 0},
        {"shown", [](Spy& t) { t.gameObject().setActive(false); }, [](Spy& t) { t.gameObject().setActive(true); }, 1},
        {"hidden", [](Spy&) {}, [](Spy& t) { t.gameObject().setActive(false); }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> journal;  // outlives the harness, which destroys the spies
        Harness h;
        Switch* first = nullptr;
        Spy* later = nullptr;
        h.build("fixture", [&](Scene& s) {
            first = &s.createObject("first").addComponent<Switch>();
            later = &s.createObject("later").addComponent<Spy>(journal, "later");
        });
        h.step(2);  // both started, and the walk's list is settled
        c.before(*later);
        h.step(2);
        const int updates = later->updates;
        first->change = [&] { c.change(*later); };
        h.step();
        EXPECT_EQ(later->updates - updates, c.updatesThatFrame);
    }
}

TEST(FrameDispatcher, AnExceptionEndsOnlyThatStepAndIsLogged) {
    std::vector<std::string> journal;  // outlives the harness, which destroys the spies
    Harness h;
    Spy* failing = nullptr;
    Spy* other = nullptr;
    h.build("fixture", [&](Scene& s) {
        failing = &s.createObject("failing").addComponent<Spy>(journal, "f");
        failing->throwInUpdate = true;
        // This object is created after the failing one, so its update comes later in the frame and
        // would be lost if the exception ended the whole pass.
        other = &s.createObject("other").addComponent<Spy>(journal, "o");
    });
    h.step(2);
    EXPECT_EQ(failing->updates, 2) << "the failing step runs again next frame";
    EXPECT_EQ(other->updates, 2);
    // Both frames fail with the same message, but it is logged only the first time.
    EXPECT_EQ(h.engine().log().count("Error in Spy.update on 'failing': boom"), 1u);
}

TEST(FrameDispatcher, AFailureOfEveryFrameIsLoggedOnceThenCounted) {
    std::vector<std::string> journal;
    Harness h;
    Spy* failing = nullptr;
    h.build("fixture", [&](Scene& s) {
        failing = &s.createObject("failing").addComponent<Spy>(journal, "f");
        failing->throwInUpdate = true;
    });
    const auto& log = h.engine().log();
    const std::string line = "Error in Spy.update on 'failing': boom";
    // Twelve seconds of failing frames: the line, then a count every five seconds.
    h.stepUntil([] { return false; }, 12.0f);
    // The count includes lines that merely begin with this text: the first report plus the
    // summaries after about 5 and 10 s make three. The failures of the last two seconds are not
    // reported yet.
    EXPECT_EQ(log.count(line), 3u);
    EXPECT_EQ(log.count(line + " [again "), 2u);
    EXPECT_TRUE(log.lines().back().find("times in the last 5 s]") != std::string::npos) << log.lines().back();
    // It stops: the rest is counted once, and the next failure is news again.
    failing->throwInUpdate = false;
    // Two seconds without a failure are enough for the log to treat the trouble as over and report
    // the failures still uncounted.
    h.step(120);
    EXPECT_EQ(log.count("times, then it stopped]"), 1u);
    failing->throwInUpdate = true;
    h.step();
    // The whole line is compared, so a repeat with a count added at its end would not pass: the
    // failure must be reported as a new one.
    EXPECT_EQ(log.lines().back(), line);
}

// Destroys an object of its scene in its per-frame step.
class Destroyer : public Component {
public:
    // The target is a reference to the test's own pointer, because the test fills that in only
    // after this component has been created.
    explicit Destroyer(engine::GameObject*& target) : target_(target) {}

protected:
    void update() override {
        if (target_) scene().destroy(*target_);
        // Clearing the pointer makes this a single destroy. The object is freed at the end of the
        // frame, so a pointer kept for the next update would dangle.
        target_ = nullptr;
    }

private:
    engine::GameObject*& target_;
};

TEST(FrameDispatcher, ADestroyTakesTheChildrenAtTheEndOfTheFrame) {
    std::vector<std::string> journal;  // outlives the harness, which destroys the spies
    Harness h;
    engine::GameObject* doomed = nullptr;
    h.build("fixture", [&](Scene& s) {
        // The destroyer is created first so that its update runs before those of the doomed
        // objects in the same frame.
        s.createObject("destroyer").addComponent<Destroyer>(doomed);
        doomed = &s.createObject("doomed");
        doomed->addComponent<Spy>(journal, "parent");
        doomed->createChild("child").addComponent<Spy>(journal, "child");
        s.createObject("bystander").addComponent<Spy>(journal, "other");
    });
    h.step(2);
    EXPECT_EQ(h.engine().scenes().findObject("doomed"), nullptr);
    EXPECT_EQ(h.engine().scenes().findObject("child"), nullptr);
    // The second frame gives a repeated destroy the chance to show: each object must be told
    // exactly once.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "parent.destroy"), 1);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "child.destroy"), 1);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "other.update"), 2);
    // The objects are freed only at the end of the frame, yet a destroyed one already gets no
    // further update within it.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "parent.update"), 0) << "destroyed before its turn";
}

TEST(FrameDispatcher, AnObjectMovedUnderADestroyedOneGoesWithIt) {
    std::vector<std::string> journal;  // outlives the harness, which destroys the spies
    Harness h;
    Scene& s = h.build("fixture", [&](Scene& scene) {
        scene.createObject("doomed");
        scene.createObject("late").addComponent<Spy>(journal, "late");
    });
    engine::GameObject& doomed = *s.find("doomed");
    s.destroy(doomed);
    // The move comes after the destroy call, while the doomed object still exists. The children
    // must therefore be gathered when the destroy is carried out; a list made at the call would
    // miss this one.
    s.find("late")->setParent(&doomed);
    h.step(2);
    EXPECT_EQ(h.engine().scenes().findObject("late"), nullptr);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "late.destroy"), 1);
}

TEST(FrameDispatcher, DestroysQueuedChildFirstOrParentFirstFreeEachOnce) {
    for (bool childFirst : {true, false}) {
        SCOPED_TRACE(childFirst ? "child first" : "parent first");
        std::vector<std::string> journal;
        Harness h;
        Scene& s = h.build("fixture", [&](Scene& scene) {
            auto& parent = scene.createObject("parent");
            parent.addComponent<Spy>(journal, "parent");
            parent.createChild("child").addComponent<Spy>(journal, "child");
        });
        engine::GameObject& parent = *s.find("parent");
        engine::GameObject& child = *s.find("child");
        if (childFirst) s.destroy(child);
        s.destroy(parent);
        // Both calls come before the step, so both objects still exist and the references are
        // valid in either order.
        if (!childFirst) s.destroy(child);
        h.step();
        EXPECT_EQ(s.rootCount(), 0u);
        // The child is reachable twice, through its own request and through its parent's. Handling
        // both would run onDestroy twice and free the object twice.
        EXPECT_EQ(std::count(journal.begin(), journal.end(), "child.destroy"), 1);
    }
}

TEST(FrameDispatcher, KeptAliveObjectsOfABuilderAreCreatedWithTheirSceneInOrder) {
    std::vector<std::string> journal;  // outlives the harness, which destroys the spies
    Harness h;
    auto& scenes = h.engine().scenes();
    h.build("fixture", [&](Scene& s) {
        auto& hub = s.createObject("hub");
        hub.addComponent<Spy>(journal, "hub");
        // Keeping the hub alive moves it out of the scene being built, which must neither wake it
        // early nor cost it its place ahead of the objects created after it.
        scenes.keepAlive(hub);
        hub.addComponent<Spy>(journal, "hub2");  // added after the move: still waits for the build
        s.createObject("b").addComponent<Spy>(journal, "b");
        journal.push_back("built");
    });
    h.step();
    // The entry "built" comes first because no awake runs until the builder has returned, not even
    // for the hub that was moved out.
    const std::vector<std::string> expected{"built",      "hub.awake", "hub2.awake", "b.awake",     "hub.start",
                                            "hub2.start", "b.start",   "hub.update", "hub2.update", "b.update"};
    EXPECT_EQ(journal, expected);
}

// Needs a door and a sound; counts its per-frame steps. ring() is what another component calls.
class Wired : public Component {
public:
    engine::GameObject* door = nullptr;
    std::shared_ptr<int> sound;
    int updates = 0;

    void ring() { requireLinks({{"door", door}}); }

protected:
    void start() override { requireLinks({{"door", door}, {"sound", sound}}); }
    void update() override { ++updates; }
};

// Calls into a component it is given, from its own per-frame step.
class Caller : public Component {
public:
    Wired* target = nullptr;

protected:
    void update() override { target->ring(); }
};

TEST(RequiredLinks, AMissingLinkIsLoggedWithTypePathAndEveryFieldAndTheStepsAreHeldBack) {
    Harness h;
    Wired* wired = nullptr;
    Wired* whole = nullptr;
    h.build("fixture", [&](Scene& s) {
        wired = &s.createObject("panel").createChild("doors").addComponent<Wired>();
        whole = &s.createObject("whole").addComponent<Wired>();
        whole->door = &s.createObject("door");
        whole->sound = std::make_shared<int>(1);
    });
    h.step(3);
    const auto& log = h.engine().log();
    EXPECT_EQ(log.count("Error in Wired.start on 'panel/doors': missing required links: door, sound"), 1u);
    EXPECT_EQ(log.count("Error in "), 1u) << "no per-frame step runs on links it could not find";
    EXPECT_EQ(wired->updates, 0);
    EXPECT_EQ(whole->updates, 3) << "the others run on";

    // Its start ended before it was set up: links set late do not make up for it.
    wired->door = whole->door;
    wired->sound = whole->sound;
    h.step();
    EXPECT_EQ(wired->updates, 0);
}

TEST(RequiredLinks, ACallIntoAComponentNotWiredNamesThatComponent) {
    Harness h;
    h.build("fixture", [&](Scene& s) {
        auto& target = s.createObject("target").addComponent<Wired>();
        target.setEnabled(false);
        s.createObject("caller").addComponent<Caller>().target = &target;
    });
    h.step();
    EXPECT_EQ(
        h.engine().log().count("Error in Caller.update on 'caller': Wired on 'target': missing required link: door"),
        1u);
}

// Looks one thing up in its start step.
class Looks : public Component {
public:
    explicit Looks(std::function<void(Looks&)> look) : look_(std::move(look)) {}
    using Component::requireChild;
    using Component::requireObject;

protected:
    void start() override { look_(*this); }

private:
    std::function<void(Looks&)> look_;
};

TEST(RequiredLinks, ALookupThatFindsNothingNamesWhatItLookedFor) {
    struct Case {
        std::function<void(Looks&)> look;
        const char* named;
    };
    const Case cases[] = {
        {[](Looks& l) { l.requireObject("lamp"); }, "object \"lamp\""},
        {[](Looks& l) { l.requireChild(l.gameObject(), "lamp"); }, "child \"lamp\" of 'panel'"},
        {[](Looks& l) { l.requireChild(l.gameObject(), 2); }, "child 2 of 'panel'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.named);
        Harness h;
        h.build("fixture", [&](Scene& s) {
            auto& panel = s.createObject("panel");
            panel.createChild("door");
            panel.addComponent<Looks>(c.look);
        });
        h.step();
        EXPECT_EQ(
            h.engine().log().count(std::string("Error in Looks.start on 'panel': missing required link: ") + c.named),
            1u);
    }
}

// Sets a flag from a button's click; the per-frame step of the same frame must see it.
class SeesClick : public Component {
public:
    bool clicked = false;
    bool seenInUpdate = false;

protected:
    void update() override {
        if (clicked) seenInUpdate = true;
    }
};

TEST(FrameDispatcher, InputHandlersRunBeforeThePerFrameSteps) {
    Harness h;
    SeesClick* watcher = nullptr;
    h.build("fixture", [&](Scene& s) {
        auto& canvas = s.createObject("Canvas");
        canvas.addComponent<engine::Canvas>();
        auto& button = canvas.createChild("ok");
        button.addComponent<engine::RectTransform>(engine::Vec2(200, 100));
        button.addComponent<engine::Image>();
        auto& b = button.addComponent<engine::Button>();
        watcher = &s.createObject("watcher").addComponent<SeesClick>();
        // The handler reaches the watcher through the test's local pointer, which is set on the
        // line above and outlives the click.
        b.addListener([&] { watcher->clicked = true; });
    });
    h.step();
    ASSERT_TRUE(h.click("Canvas/ok"));
    // No step follows the click here, so update must have seen the flag within the frames that the
    // click itself ran.
    EXPECT_TRUE(watcher->seenInUpdate);
}

}  // namespace
