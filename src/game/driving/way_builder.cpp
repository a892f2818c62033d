// Lays the line ahead of the train and keeps the next-station announcement up to date.
#include "game/driving/way_builder.h"

#include <cmath>
#include <stdexcept>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/ui/text.h"
#include "game/cab/continue_message.h"
#include "game/cab/information_bar.h"
#include "game/cab/light_and_sound_station.h"
#include "game/depot/control_angar.h"
#include "game/driving/final_result.h"
#include "game/driving/stop_ctrl_and_ppl.h"
#include "game/texts/hub_text.h"
#include "game/texts/text_translation_hub.h"

namespace game {

namespace {

// Reuses one set of sections as an endless line, moving each piece ahead when the train's front
// passes a trigger object. start() fills the plans and names from the line table. update() then
// alternates two moves: entering a station lays the section the plan names next, and entering that
// tunnel moves the station beyond it. The flags clearToCalculate and clearToCalculateStation hand
// the turn from one move to the other, so a trigger that stays passed for many frames acts once.
// changeInformator() is called from outside and reads its own index, specialStationIndex.
constexpr std::string_view S = sectionType(Section::Straight);
constexpr std::string_view C = sectionType(Section::Curved);
constexpr std::string_view O = sectionType(Section::Turnaround);

// The entry at index, or nullptr past either end.
const std::string* entryAt(std::span<const std::string> entries, int32_t index) {
    return index >= 0 && static_cast<size_t>(index) < entries.size() ? &entries[static_cast<size_t>(index)] : nullptr;
}

}  // namespace

bool way_builder::isPassThrough(const LineInfo& line, int32_t index) {
    // The index has already moved past the station the train is in, hence the minus one: index 3
    // asks about stations[2]. Index 0 has no station before it and gives false.
    return index >= 1 && index <= line.stationCount() && line.stations[static_cast<size_t>(index - 1)].passThrough;
}

int32_t way_builder::lineIndex() const {
    return require(ctrl_angar, "ctrl_angar").lineIndex;
}

way_builder::LineTables way_builder::tablesOf(int32_t line) const {
    if (!lineInfo(line)) return {};
    const LineFields& f = kLineFields[static_cast<size_t>(line - 1)];
    // These spans view the component's own vectors and hold only until those are filled again;
    // plan() and names() hand out copies instead.
    return {this->*f.plan, this->*f.names};
}

std::vector<std::string> way_builder::plan(int32_t line) const {
    const auto entries = tablesOf(line).plan;
    return {entries.begin(), entries.end()};
}

std::vector<std::string> way_builder::names(int32_t line) const {
    const auto entries = tablesOf(line).names;
    return {entries.begin(), entries.end()};
}

const std::string* way_builder::planAt(int32_t index) const {
    return entryAt(tablesOf(lineIndex()).plan, index);
}

const std::string* way_builder::nameAt(int32_t index) const {
    return entryAt(tablesOf(lineIndex()).names, index);
}

void way_builder::start() {
    requireLinks({{"trainFrontRadar", trainFrontRadar},
                  {"oborot", oborot},
                  {"tunnelStreight", tunnelStreight},
                  {"tunnelWithTurn", tunnelWithTurn},
                  {"station", station},
                  {"startPositionStrTunnel", startPositionStrTunnel},
                  {"startPositionTunnelTurn", startPositionTunnelTurn},
                  {"startPositionStation", startPositionStation},
                  {"stationRend", stationRend},
                  {"final_script", final_script},
                  {"stationNameText", stationNameText},
                  {"inf_text", inf_text},
                  {"ctrl_angar", ctrl_angar},
                  {"light_oborot", light_oborot},
                  {"stop_pos", stop_pos},
                  {"msg_create", msg_create},
                  {"ads_lite", ads_lite},
                  {"columnMaterial", columnMaterial},
                  {"headerMaterial", headerMaterial}});
    // Written as a negated test so that a NaN size is refused along with zero and negative ones.
    if (!(stationSize > 0.0f && tunnelStrSize > 0.0f && tunnelTurnSize > 0.0f))
        throw std::logic_error(
            "way_builder: the sections' sizes (stationSize, tunnelStrSize, tunnelTurnSize) not given");
    translationHub = TextTranslationHub::find(engine());
    // The names first: a missing text leaves the plans unlaid rather than half the run set up.
    for (size_t i = 0; i < kLines.size(); ++i) {
        const LineInfo& line = kLines[i];
        std::vector<std::string>& names = this->*kLineFields[i].names;
        names.clear();
        for (int n = 0; n < line.nameCount(); ++n)
            names.push_back(hubText(engine(), translationHub, line.stationNameId(n)));
    }
    for (size_t i = 0; i < kLines.size(); ++i) {
        std::vector<std::string>& plan = this->*kLineFields[i].plan;
        // Every slot starts empty and the stations' entries are written over the first ones, so
        // planSlots must be at least the number of stations. A slot left empty names no section to
        // lay.
        plan.assign(static_cast<size_t>(kLines[i].planSlots), std::string());
        for (size_t s = 0; s < kLines[i].stations.size(); ++s) plan[s] = sectionType(kLines[i].stations[s].next);
    }

    // The first station and the run's column and header dressing.
    auto& rnd = engine().looksRandom();
    if (auto m = stationRend->material(kPlatformSlot)) m->setMainTexture(platformTexture.at(rnd.range(0, 2)));
    if (auto m = stationRend->material(kWallSlot)) m->setMainTexture(wallTexture.at(rnd.range(0, 9)));
    if (auto m = stationRend->material(kTrackWallSlot)) m->setMainTexture(wallTexture.at(rnd.range(0, 9)));
    // The column and header materials are dressed only here, once a run, while dressStation()
    // redraws the three station slots at each move.
    columnMaterial->setMainTexture(wallTexture.at(rnd.range(0, 9)));
    headerMaterial->setMainTexture(headerTexture.at(rnd.range(0, 1)));

    if (lineInfo(lineIndex()))
        if (const std::string* name = nameAt(specialStationIndex)) stationNameText->text = *name;
}

void way_builder::update() {
    const LineInfo* line = lineInfo(lineIndex());
    const float front = trainFrontRadar->position().x;

    // 1. The line's pass-through stations switch the stop handling off.
    if (line && line->hasPassThroughs()) {
        if (isPassThrough(*line, currentStationIndex)) {
            // once_ remembers that the stop handling was switched off here, so process_ is written
            // only on entering and leaving a pass-through position, not every frame.
            if (!once_) {
                once_ = true;
                stop_pos->process_ = false;
                msg_create->canShow = true;
            }
        } else if (once_) {
            once_ = false;
            stop_pos->process_ = true;
        }
    }
    // 2. The front entered the station: lay the section that follows it.
    if (front >= startPositionStation->position().x && line)
        if (const std::string* next = planAt(currentStationIndex)) calculateNewPositionTunnel(*next);
    // 3-4. The front entered the tunnel: move the station beyond it.
    if (lastTunnel == S && front >= startPositionStrTunnel->position().x) calculateStationPosition(S);
    // lastTunnel decides which trigger counts. It is empty until the first tunnel is laid, so the
    // station stays put although clearToCalculateStation starts out true.
    if (lastTunnel == C && front >= startPositionTunnelTurn->position().x) calculateStationPosition(C);
}

void way_builder::calculateNewPositionTunnel(std::string_view obj) {
    // Stays shut from the laying of a section until dressStation() opens it again. An entry that
    // is none of the three kinds leaves it open and moves nothing.
    if (!clearToCalculate) return;
    const engine::Vec3 st = station->position();
    if (obj == O) {
        light_oborot->canOborotAffect = false;
        // The turnaround ends the laying: unlike the two tunnels it does not allow a station move,
        // so dressStation() is not reached again to reopen this flag.
        clearToCalculate = false;
        oborot->setPosition({st.x + 294.88f, st.y - 2.08f, st.z - 0.25f});
        oborot->setEulerAngles({-90.0f, 0.0f, 180.0f});
        final_script->setEnabled(true);
        // On a line with pass-through stations one step more: the index then stands past the last
        // station, which makes that station, whatever the one before it, a stop again.
        if (const LineInfo* line = lineInfo(lineIndex()); line && line->hasPassThroughs()) currentStationIndex += 1;
    } else if (obj == S) {
        // Centre to centre, less a small overlap: a station at x 100 with sizes 50 and 80 puts the
        // tunnel at 229.23. fabs drops the sign, so the layout relies on the line running through
        // positive x.
        const float x = std::fabs(st.x + stationSize + tunnelStrSize - 0.77f);
        tunnelStreight->setPosition({x, tunnelStreight->position().y, st.z - 7.57f});
        clearToCalculate = false;
        // Advanced as soon as the section is laid, while the train is still entering the station:
        // plan[0] is read at the first station, and from then on the index is 1.
        currentStationIndex += 1;
        clearToCalculateStation = true;
        lastTunnel = S;
    } else if (obj == C) {
        const float x = std::fabs(st.x + stationSize + tunnelTurnSize - 0.77f);
        tunnelWithTurn->setPosition({x, tunnelWithTurn->position().y, st.z - 270.02f});
        clearToCalculate = false;
        currentStationIndex += 1;
        clearToCalculateStation = true;
        lastTunnel = C;
    }
}

void way_builder::calculateStationPosition(std::string_view afterTunnelType) {
    if (!clearToCalculateStation) return;
    auto& rnd = engine().looksRandom();
    engine::Vec3 p = station->position();
    if (afterTunnelType == S) {
        // Measured from the tunnel just laid, so tunnel and station together carry the station
        // forward by twice the sum of both sizes, less 1.52. Its y and z stay the same on a
        // straight section.
        p.x = tunnelStreight->position().x + stationSize + tunnelStrSize - 0.75f;
        station->setPosition(p);
        dressStation();
        // A new crowd on the platform: swap the places of the first four standing passengers.
        for (int k = 0; k < 5; ++k) {
            const int f = rnd.range(0, 3);
            const int s = rnd.range(0, 3);
            // Tested after both draws, so the loop takes ten numbers from the generator however
            // many passengers there are, and later looks do not depend on the crowd. If both draws
            // are equal, the swap changes nothing.
            if (standingPpl.size() < 4) continue;
            const engine::Vec3 pf = standingPpl[f]->position();
            standingPpl[f]->setPosition(standingPpl[s]->position());
            standingPpl[s]->setPosition(pf);
        }
        const bool lit = rnd.range(0, 6) < 4;
        ads_lite->setActive(lit);
    } else if (afterTunnelType == C) {
        p.x = tunnelWithTurn->position().x + stationSize + tunnelTurnSize - 1.54f;
        // The bend shifts the track sideways in two parts: 270.02 from station to tunnel and
        // 254.87 from tunnel to station, so the next station lies 524.89 lower in z. The crowd and
        // the adverts stay as they were on this branch.
        p.z = tunnelWithTurn->position().z - 254.87f;
        station->setPosition(p);
        dressStation();
    }
}

void way_builder::dressStation() {
    // Besides the looks, this passes the turn back: the next section may be laid and the station
    // may not move again until then. It therefore belongs to a station move and is not a plain
    // redraw.
    clearToCalculate = true;
    clearToCalculateStation = false;
    auto& rnd = engine().looksRandom();
    // The draws must stay within the texture lists, as at() throws on an index past the end.
    if (auto m = stationRend->material(kPlatformSlot)) m->setMainTexture(platformTexture.at(rnd.range(0, 2)));
    if (auto m = stationRend->material(kWallSlot)) m->setMainTexture(wallTexture.at(rnd.range(0, 9)));
    if (auto m = stationRend->material(kTrackWallSlot)) m->setMainTexture(wallTexture.at(rnd.range(0, 9)));
}

void way_builder::changeInformator() {
    // Called by the cab and the station stop, whose steps end here when the line is not wired.
    requireLinks({{"inf_text", inf_text}, {"stationNameText", stationNameText}, {"ctrl_angar", ctrl_angar}});
    if (const LineInfo* line = lineInfo(lineIndex())) {
        const std::string* name = nameAt(specialStationIndex);
        // An index outside the names gives an empty name, which leaves the sign blank and ends the
        // announcement after the fixed words.
        const std::string next = name ? *name : std::string();
        const std::string lineName = hubText(engine(), translationHub, line->nameId());
        const std::string words = hubText(engine(), translationHub, "@nxt_station_txt");
        require(inf_text->textForm, "inf_text.textForm").text = lineName + ". " + words + " " + next;
        stationNameText->text = next;
    }
    // Runs for an unknown line too, in which case the form and the sign keep their former text.
    inf_text->updateLastText();
}

}  // namespace game
