// Lays the line ahead of the train: moves the one station and the tunnels beyond each other, plan by plan.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "game/shared/field_rows.h"
#include "game/shared/line_table.h"
#include "game/shared/station_announcer.h"

namespace engine {
class GameObject;
class MeshRenderer;
class TextMesh;
}  // namespace engine

namespace game {

class Control_angar;
class TextTranslationHub;
class continue_message;
class final_result;
class information_bar;
class light_and_sound_station;
class stop_ctrl_and_ppl;

// The scene holds one station, one straight tunnel, one curved tunnel and one turnaround; this
// component keeps moving them ahead of the train following the chosen line's plan, dresses each
// station anew, and keeps the next-station announcement and the station's name sign up to date.
class way_builder : public engine::Component, public StationAnnouncer {
public:
    engine::GameObject* trainFrontRadar = nullptr;
    engine::GameObject* oborot = nullptr;
    engine::GameObject* tunnelStreight = nullptr;
    engine::GameObject* tunnelWithTurn = nullptr;
    engine::GameObject* station = nullptr;
    engine::GameObject* startPositionStrTunnel = nullptr;
    engine::GameObject* startPositionTunnelTurn = nullptr;
    engine::GameObject* startPositionStation = nullptr;
    engine::MeshRenderer* stationRend = nullptr;
    // How far from a section's middle the next one is laid, for each kind of section: the scene's
    // lengths, given, so that how the sections look changes nothing of where the track runs.
    float stationSize = 0.0f;
    float tunnelStrSize = 0.0f;
    float tunnelTurnSize = 0.0f;
    final_result* final_script = nullptr;
    engine::TextMesh* stationNameText = nullptr;
    information_bar* inf_text = nullptr;
    Control_angar* ctrl_angar = nullptr;
    light_and_sound_station* light_oborot = nullptr;
    stop_ctrl_and_ppl* stop_pos = nullptr;
    continue_message* msg_create = nullptr;
    bool clearToCalculate = true;
    bool clearToCalculateStation = true;
    std::string lastTunnel;
    int32_t currentStationIndex = 0;
    int32_t specialStationIndex = 0;
    std::vector<engine::TexturePtr> wallTexture;
    std::vector<engine::TexturePtr> platformTexture;
    std::vector<engine::TexturePtr> headerTexture;
    std::vector<engine::GameObject*> standingPpl;
    engine::GameObject* ads_lite = nullptr;
    // Each line's plan (`planSlots` of its row, those past the plan empty) and its station names,
    // filled at start from the line table (see kLineFields below).
    std::vector<std::string> firstLineBuild;
    std::vector<std::string> secondLineBuild;
    std::vector<std::string> thirdLineBuild;
    std::vector<std::string> fourLineBuild;
    std::vector<std::string> fiveLineBuild;
    std::vector<std::string> firstLineNames;
    std::vector<std::string> secondLineNames;
    std::vector<std::string> thirdLineNames;
    std::vector<std::string> fourLineNames;
    std::vector<std::string> fiveLineNames;
    engine::MaterialPtr columnMaterial;
    engine::MaterialPtr headerMaterial;
    bool once_ = false;
    TextTranslationHub* translationHub = nullptr;

    // The station material slots that are dressed anew at every station.
    static constexpr size_t kPlatformSlot = 25;
    static constexpr size_t kWallSlot = 26;
    static constexpr size_t kTrackWallSlot = 6;

    // Announces the next station on the information line and the name sign.
    void changeInformator() override;

    // The chosen line, 0 when none is known.
    int32_t lineIndex() const;
    // The plan and the names of a line of the line table (empty for any other line).
    std::vector<std::string> plan(int32_t line) const;
    std::vector<std::string> names(int32_t line) const;
    // Whether the stop handling is off at this position in the plan: the train is at the station
    // before it (the index moves on as the train enters a station), and that station is one the
    // train passes through.
    static bool isPassThrough(const LineInfo& line, int32_t currentStationIndex);

protected:
    void start() override;
    void update() override;

private:
    // The plan and the names of a line of the line table (both empty for any other line).
    struct LineTables {
        std::span<const std::string> plan;
        std::span<const std::string> names;
    };
    LineTables tablesOf(int32_t line) const;

    void calculateNewPositionTunnel(std::string_view obj);
    void calculateStationPosition(std::string_view afterTunnelType);
    void dressStation();
    const std::string* nameAt(int32_t index) const;
    const std::string* planAt(int32_t index) const;
};

// The plan and the names fields of each line, in the line table's order.
struct LineFields {
    std::vector<std::string> way_builder::*plan;
    std::vector<std::string> way_builder::*names;
};
inline constexpr std::array<LineFields, kLineCount> kLineFields = {{
    {&way_builder::firstLineBuild, &way_builder::firstLineNames},
    {&way_builder::secondLineBuild, &way_builder::secondLineNames},
    {&way_builder::thirdLineBuild, &way_builder::thirdLineNames},
    {&way_builder::fourLineBuild, &way_builder::fourLineNames},
    {&way_builder::fiveLineBuild, &way_builder::fiveLineNames},
}};
static_assert(namesEachFieldOnce(kLineFields, &LineFields::plan, &LineFields::names),
              "every line of the line table has its own plan and names fields");

}  // namespace game
