// The line builder on a small fixture: plans and names, laying the tunnels and moving the station with its
// dressing, the turnaround, the pass-through stations, and the announcement.
#include "game/driving/way_builder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/backend/headless/harness.h"
#include "engine/core/scene.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/cab/continue_message.h"
#include "game/cab/information_bar.h"
#include "game/cab/light_and_sound_station.h"
#include "game/depot/control_angar.h"
#include "game/driving/final_result.h"
#include "game/driving/stop_ctrl_and_ppl.h"
#include "game/driving/time.h"
#include "game/shared/line_table.h"
#include "game/texts/text_translation_hub.h"

namespace {

using engine::GameObject;
using engine::Vec3;

// Sections as boxes: a station 100 long, a straight tunnel 400 long, a curved one 300 long in x.
struct LineFixture {
    engine::Harness h;
    // These pointers lead into the scene that h builds. They are filled in the constructor's build
    // callback, nothing here deletes them, and they can be used only while that scene is loaded.
    game::way_builder* wb = nullptr;
    game::Control_angar* depot = nullptr;
    game::information_bar* bar = nullptr;
    game::continue_message* hint = nullptr;
    game::light_and_sound_station* light = nullptr;
    GameObject* front = nullptr;

    // The line number goes into the depot's lineIndex, which the builder reaches through
    // ctrl_angar; 0 stands for no line chosen, as the last test uses it.
    explicit LineFixture(int line) {
        // A fixed seed makes the engine's random draws repeat from run to run. The dressing test
        // needs at least one visible trade of places and one changed texture, which must not hang
        // on luck.
        h.engine().random().seed(7);
        h.build("fixture", [&](engine::Scene& s) {
            auto& hub = s.createObject("hub").addComponent<game::TextTranslationHub>();
            std::vector<std::string> ids, texts;
            // Lines count from 1, name indices from 0. Each made-up name carries both numbers, so
            // "L4S0" in a failed check tells at once which line and which entry was picked.
            for (int l = 1; l <= game::kLineCount; ++l) {
                const game::LineInfo& info = *game::lineInfo(l);
                ids.push_back(info.nameId());
                texts.push_back("Line " + std::to_string(l));
                for (int i = 0; i < info.nameCount(); ++i) {
                    ids.push_back(info.stationNameId(i));
                    texts.push_back("L" + std::to_string(l) + "S" + std::to_string(i));
                }
            }
            ids.push_back("@nxt_station_txt");
            texts.push_back("Next station:");
            hub.currentDatabaseContent.id = ids;
            hub.currentDatabaseContent.text = texts;

            GameObject& depotObject = s.createObject("depot");
            // The depot only carries the line number here, so its object is switched off before
            // the component is added.
            depotObject.setActive(false);
            depot = &depotObject.addComponent<game::Control_angar>();
            depot->lineIndex = line;

            auto material = [](const char* n) { return std::make_shared<engine::Material>(n); };
            // Each slot gets a Material object of its own, even though all share one name, so a
            // texture set in one slot does not show in another. The station has 27 slots because
            // the tests read up to slot 26.
            auto section = [&](const char* name, Vec3 at, Vec3 size, size_t materials) -> GameObject& {
                GameObject& o = s.createObject(name);
                o.setPosition(at);
                std::vector<engine::MaterialPtr> mats;
                for (size_t i = 0; i < materials; ++i) mats.push_back(material(name));
                o.addComponent<engine::MeshRenderer>(engine::shapes::box(size), mats);
                return o;
            };
            // The station's centre is at x = 100 and its box is 100 long, so it spans x = 50 to
            // 150. The tunnels and the turnaround start thousands of units away; a test sees them
            // in the line only once the builder has brought them there.
            GameObject& station = section("station", {100, 2.83f, 23.18f}, {100, 8, 20}, 27);
            GameObject& str = section("tunnel_str", {-3000, 0, 15.61f}, {400, 6, 6}, 1);
            GameObject& turn = section("tunnel_turn", {-6000, 0, -6000}, {300, 6, 530}, 1);
            GameObject& oborot = s.createObject("oborot");
            oborot.setPosition({-4000, 0, 0});

            GameObject& o = s.createObject("line");
            wb = &o.addComponent<game::way_builder>();
            front = &s.createObject("front");
            wb->trainFrontRadar = front;
            wb->ctrl_angar = depot;
            wb->station = &station;
            wb->tunnelStreight = &str;
            wb->tunnelWithTurn = &turn;
            wb->oborot = &oborot;
            // A mark is a child of its section, so it moves along whenever the builder moves the
            // section. The tests therefore read a mark's world position anew each time and keep no
            // copy of it.
            auto mark = [](GameObject& parent, const char* name, float x) {
                GameObject& m = parent.createChild(name);
                m.setLocalPosition({x, 0, 0});
                return &m;
            };
            // The station's mark is on its near end, at world x = 100 - 50 = 50. The tunnels'
            // marks lie inside their boxes: 30 past the near end of the straight one (-200 to
            // -170) and 130 past that of the curved one (-150 to -20).
            wb->startPositionStation = mark(station, "entry", -50);
            wb->startPositionStrTunnel = mark(str, "entry", -170);
            wb->startPositionTunnelTurn = mark(turn, "entry", -20);
            wb->stationRend = station.getComponent<engine::MeshRenderer>();
            // These are half lengths along x: 100 / 2, 400 / 2 and 300 / 2. They must fit the
            // boxes above, since the expected distances between centres are sums of two of them,
            // such as 50 + 150.
            wb->stationSize = 50.0f;
            wb->tunnelStrSize = 200.0f;
            wb->tunnelTurnSize = 150.0f;
            wb->stationNameText = &station.createChild("sign").addComponent<engine::TextMesh>();
            // The textures are told apart by their pointers, not by their pixels, so a tiny size
            // is enough.
            for (int i = 0; i < 10; ++i)
                wb->wallTexture.push_back(std::make_shared<engine::Texture>("wall" + std::to_string(i), 2, 2));
            for (int i = 0; i < 3; ++i)
                wb->platformTexture.push_back(std::make_shared<engine::Texture>("floor" + std::to_string(i), 2, 2));
            for (int i = 0; i < 2; ++i)
                wb->headerTexture.push_back(std::make_shared<engine::Texture>("header" + std::to_string(i), 2, 2));
            wb->columnMaterial = material("columns");
            wb->headerMaterial = material("header");
            for (int i = 0; i < 6; ++i) {
                GameObject& p = station.createChild("person" + std::to_string(i));
                // Everyone gets a different place, from (-30, 1, 0) for the first to (20, 1, 5)
                // for the last. With neighbours more than 10 units apart, a trade of places cannot
                // hide within the tolerance of 1e-3.
                p.setLocalPosition({-30.0f + 10.0f * i, 1, static_cast<float>(i)});
                wb->standingPpl.push_back(&p);
            }
            wb->ads_lite = &station.createChild("ads");

            GameObject& barObject = s.createObject("bar");
            barObject.addComponent<engine::RectTransform>(engine::Vec2(400, 50));
            barObject.addComponent<engine::Text>("");
            bar = &barObject.addComponent<game::information_bar>();
            GameObject& clock = s.createObject("clock");
            clock.setActive(false);
            bar->timeScript = &clock.addComponent<game::time>();
            wb->inf_text = bar;
            GameObject& hintObject = s.createObject("hint");
            hint = &hintObject.addComponent<game::continue_message>();
            wb->msg_create = hint;
            GameObject& lightObject = s.createObject("light");
            lightObject.setActive(false);
            light = &lightObject.addComponent<game::light_and_sound_station>();
            wb->light_oborot = light;
            // The parts the builder switches: held off, as the run holds them until their turn.
            GameObject& runParts = s.createObject("run_parts");
            wb->final_script = &runParts.addComponent<game::final_result>();
            wb->final_script->setEnabled(false);
            wb->stop_pos = &runParts.addComponent<game::stop_ctrl_and_ppl>();
            wb->stop_pos->setEnabled(false);
        });
        // One step lets the components start before the train's front gets its place. The front
        // then waits at x = -100, which is 150 short of the station's mark at x = 50, so nothing
        // counts as entered yet.
        h.step();
        front->setPosition({-100, 0, 0});
    }
    GameObject& station() const { return *wb->station; }
    // Moves the front and runs one step, so the builder has exactly one chance to react to the new
    // position. A test that calls this twice has given it two.
    void frontTo(float x) {
        front->setPosition({x, 0, 0});
        h.step();
    }
    // The front lands exactly on the mark, so reaching it must already count as entering. This is
    // the moment when the next section is laid and the index goes up.
    void enterStation() { frontTo(wb->startPositionStation->position().x); }
    // Relies on lastTunnel, so enterStation() must have laid a tunnel first. Any value but
    // "tunnelStr" leads to the curved tunnel's mark. Entering the tunnel is what moves the station
    // to the far side of it.
    void enterTunnel() {
        frontTo(
            (wb->lastTunnel == "tunnelStr" ? wb->startPositionStrTunnel : wb->startPositionTunnelTurn)->position().x);
    }
    // Returns a shared pointer, so a texture read before a change stays alive and can be compared
    // with the slot's new one.
    engine::TexturePtr slot(size_t i) const { return wb->stationRend->material(i)->mainTexture(); }
};

TEST(WayBuilder, PlansAndNamesOfEveryLine) {
    LineFixture f(1);
    for (int line = 1; line <= game::kLineCount; ++line) {
        SCOPED_TRACE(line);
        const game::LineInfo& info = *game::lineInfo(line);
        const auto plan = f.wb->plan(line);
        ASSERT_EQ(plan.size(), static_cast<size_t>(info.planSlots));
        for (size_t i = 0; i < plan.size(); ++i)
            EXPECT_EQ(plan[i], i < info.stations.size() ? game::sectionType(info.stations[i].next) : "") << i;
        const auto names = f.wb->names(line);
        ASSERT_EQ(names.size(), static_cast<size_t>(info.nameCount()));
        EXPECT_EQ(names.front(), "L" + std::to_string(line) + "S0");
        EXPECT_EQ(names.back(), "L" + std::to_string(line) + "S" + std::to_string(info.stationCount()));
    }
    // The numbers just outside the table, 0 below and kLineCount + 1 above, must give empty lists.
    EXPECT_TRUE(f.wb->plan(0).empty());
    EXPECT_TRUE(f.wb->names(game::kLineCount + 1).empty());
    // The first station's sign shows the first name.
    EXPECT_EQ(f.wb->stationNameText->text, "L1S0");
    // The fixture creates these two materials without giving them a texture, so one found here was
    // put on by the builder.
    EXPECT_NE(f.wb->columnMaterial->mainTexture(), nullptr);
    EXPECT_NE(f.wb->headerMaterial->mainTexture(), nullptr);
}

TEST(WayBuilder, ThreeCurvedTunnelsInARowEachDropTheStation) {
    LineFixture f(3);  // S C S C C C O
    f.enterStation();
    f.enterTunnel();  // the straight tunnel and the station beyond it
    // Each round is one full cycle: entering the station lays the tunnel, entering the tunnel
    // moves the station. The tunnel's type has to be read from the plan beforehand, because the
    // index has already moved on when the tunnel lies there.
    for (int k = 0; k < 4; ++k) {
        const int tunnel = f.wb->currentStationIndex;
        const std::string type = f.wb->plan(3)[static_cast<size_t>(tunnel)];
        // A copy, because there is only one station object and entering the tunnel moves it; the
        // checks after that need its old place.
        const Vec3 st = f.station().position();
        f.enterStation();
        ASSERT_EQ(f.wb->currentStationIndex, tunnel + 1);
        ASSERT_EQ(f.wb->lastTunnel, type);
        if (type == "tunnelTurn") {
            const Vec3 t = f.wb->tunnelWithTurn->position();
            // Centre to centre this is half the station plus half the tunnel, less a small
            // overlap: 50 + 150 - 0.77 = 199.23 beyond the station.
            EXPECT_FLOAT_EQ(t.x, st.x + 50 + 150 - 0.77f);
            EXPECT_FLOAT_EQ(t.z, st.z - 270.02f);
        }
        // Laid once: standing in the station lays nothing more.
        f.h.step(5);
        EXPECT_EQ(f.wb->currentStationIndex, tunnel + 1);
        f.enterTunnel();
        const Vec3 next = f.station().position();
        if (type == "tunnelTurn") {
            // The drop in z is measured from the station's old place, but x from the tunnel's new
            // one. A curved section thus carries the station 199.23 + 198.46 = 397.69 along x and
            // 524.89 down z, while a straight one leaves z alone.
            EXPECT_NEAR(next.z, st.z - 524.89f, 1e-3f);
            EXPECT_FLOAT_EQ(next.x, f.wb->tunnelWithTurn->position().x + 50 + 150 - 1.54f);
        } else {
            EXPECT_FLOAT_EQ(next.z, st.z);
            EXPECT_FLOAT_EQ(next.x, f.wb->tunnelStreight->position().x + 50 + 200 - 0.75f);
        }
        EXPECT_FLOAT_EQ(next.y, st.y);
    }
}

TEST(WayBuilder, DressingAfterEachKindOfTunnel) {
    LineFixture f(2);  // S S C ...
    std::vector<Vec3> places;
    // Places are kept relative to the station's centre, so the station's own move to the next stop
    // cancels out and only a passenger's move within it shows.
    for (auto* p : f.wb->standingPpl) places.push_back(p->position() - f.station().position());
    const auto localPlaces = [&] {
        std::vector<Vec3> out;
        for (auto* p : f.wb->standingPpl) out.push_back(p->position() - f.station().position());
        return out;
    };
    // After straight tunnels the first four passengers trade places among themselves; the rest stay.
    bool shuffled = false;
    // A single shuffle may happen to leave all four where they were, so the flag gathers over both
    // straight tunnels and one visible trade is enough.
    for (int k = 0; k < 2; ++k) {
        f.enterStation();
        f.enterTunnel();
        const auto now = localPlaces();
        for (size_t i = 4; i < now.size(); ++i) EXPECT_NEAR(glm::length(now[i] - places[i]), 0.0f, 1e-3f);
        for (size_t i = 0; i < 4; ++i) {
            bool among = false;
            // The order is open, but each of the four must stand on one of the four first places;
            // a new spot fails.
            for (size_t j = 0; j < 4; ++j) among = among || glm::length(now[i] - places[j]) < 1e-3f;
            EXPECT_TRUE(among) << i;
            shuffled = shuffled || glm::length(now[i] - places[i]) > 1e-3f;
        }
    }
    EXPECT_TRUE(shuffled);
    // After the curved tunnel the passengers and the light box stay as they were; floor and walls change.
    const auto before = localPlaces();
    const bool ads = f.wb->ads_lite->activeSelf();
    f.enterStation();
    ASSERT_EQ(f.wb->lastTunnel, "tunnelTurn");
    int changed = 0;
    // The first round's station was already entered above to check the tunnel's type, so only
    // later rounds enter it here. The slots are read before the tunnel is entered, because that is
    // when the station gets its new dressing.
    for (int k = 0; k < 6; ++k) {
        const auto floor = f.slot(25), wall = f.slot(26), low = f.slot(6);
        if (k > 0) {
            f.enterStation();
        }
        f.enterTunnel();
        // Each comparison adds 0 or 1, so a round adds at most 3. A draw may pick the same texture
        // again, so only the sum over the six rounds has to be above zero.
        changed += (f.slot(25) != floor) + (f.slot(26) != wall) + (f.slot(6) != low);
        if (k == 0) {
            const auto after = localPlaces();
            for (size_t i = 0; i < after.size(); ++i) EXPECT_NEAR(glm::length(after[i] - before[i]), 0.0f, 1e-3f);
            EXPECT_EQ(f.wb->ads_lite->activeSelf(), ads);
        }
    }
    EXPECT_GT(changed, 0);
}

TEST(WayBuilder, TurnaroundEndsTheLine) {
    for (int line = 1; line <= game::kLineCount; ++line) {
        SCOPED_TRACE(line);
        // A new fixture for each line, because the turnaround stops the builder for good and the
        // line number is fixed when the scene is built.
        LineFixture f(line);
        const auto plan = f.wb->plan(line);
        int last = 0;
        while (plan[static_cast<size_t>(last)] != "oborot") ++last;
        // The drive stops one section before the turnaround. The guard ends it after 20 rounds if
        // the index no longer moves, so that a stuck builder fails the checks below and does not
        // hang the test.
        for (int guard = 0; guard < 20 && f.wb->currentStationIndex < last; ++guard) {
            f.enterStation();
            f.enterTunnel();
        }
        const Vec3 st = f.station().position();
        f.enterStation();
        EXPECT_FALSE(f.wb->clearToCalculate);
        EXPECT_FALSE(f.light->canOborotAffect);
        const Vec3 ob = f.wb->oborot->position();
        EXPECT_NEAR(ob.x, st.x + 294.88f, 1e-3f);
        EXPECT_NEAR(ob.y, st.y - 2.08f, 1e-4f);
        EXPECT_NEAR(ob.z, st.z - 0.25f, 1e-4f);
        // Rotations are compared by the angle between them, since a quaternion and its negative
        // stand for the same rotation and a check by component could fail.
        EXPECT_LT(engine::angleDegrees(f.wb->oborot->rotation(), engine::eulerDegrees(-90, 0, 180)), 0.01f);
        // A line with pass-through stations steps once more, past its last station.
        const game::LineInfo& info = *game::lineInfo(line);
        // Without pass-through stations the index stays on the turnaround's own slot, so laying it
        // does not count as a further step.
        const int end = info.hasPassThroughs() ? info.stationCount() : last;
        EXPECT_EQ(f.wb->currentStationIndex, end);
        // Nothing is laid after it.
        f.frontTo(ob.x + 500);
        EXPECT_EQ(f.wb->currentStationIndex, end);
    }
}

TEST(WayBuilder, PassThroughStationsStartTheHintOnce) {
    const auto withPassThroughs = std::find_if(game::kLines.begin(), game::kLines.end(),
                                               [](const game::LineInfo& l) { return l.hasPassThroughs(); });
    ASSERT_NE(withPassThroughs, game::kLines.end());
    const game::LineInfo& info = *withPassThroughs;
    // The table starts at 0 but lines count from 1, hence the + 1.
    LineFixture f(static_cast<int>(withPassThroughs - game::kLines.begin()) + 1);
    // The index moves on as the train enters a station: at index i the train is at station i - 1.
    for (int index = 0; index <= info.stationCount(); ++index) {
        SCOPED_TRACE(index);
        // The index is set by hand, so each station is checked without driving there and without
        // laying any tunnels.
        f.wb->currentStationIndex = index;
        f.hint->canShow = false;
        f.h.step();
        // Index 0 has no station behind it; the first condition keeps the lookup from reaching
        // before the start of the list.
        const bool through = index >= 1 && info.stations[static_cast<size_t>(index - 1)].passThrough;
        EXPECT_EQ(f.wb->once_, through);
        EXPECT_EQ(f.hint->canShow, through);
        // Still at the same station: the hint is not started again.
        f.hint->canShow = false;
        // With the index unchanged, a second step must leave canShow as the test has just cleared
        // it.
        f.h.step();
        EXPECT_FALSE(f.hint->canShow);
    }
}

TEST(WayBuilder, AnnouncesTheNextStationOnTheBarAndTheSign) {
    LineFixture f(4);
    f.wb->changeInformator();
    EXPECT_EQ(f.bar->textForm->text, "Line 4. Next station: L4S0");
    EXPECT_EQ(f.bar->prevText, "Line 4. Next station: L4S0");
    // After the last station's stop marker the extra name is the next one.
    const int last = game::lineInfo(4)->stationCount();
    // Names run from 0 to stationCount(), so this index is the last valid one and picks the extra
    // name.
    f.wb->specialStationIndex = last;
    f.wb->changeInformator();
    EXPECT_EQ(f.wb->stationNameText->text, "L4S" + std::to_string(last));
    EXPECT_EQ(f.bar->prevText, "Line 4. Next station: L4S" + std::to_string(last));

    // No line chosen: only the bar takes what it holds.
    LineFixture none(0);
    none.bar->textForm->text = "kept";
    none.wb->changeInformator();
    EXPECT_EQ(none.bar->prevText, "kept");
    EXPECT_EQ(none.wb->stationNameText->text, "");
    // On any real line this step would lay the first tunnel and raise the index to 1.
    none.enterStation();
    EXPECT_EQ(none.wb->currentStationIndex, 0) << "nothing is laid without a line";
}

}  // namespace
