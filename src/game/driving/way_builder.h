// Lays the line ahead of the train: moves the one station and the tunnels beyond each other, plan by plan.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"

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
class way_builder : public engine::Component {
public:
    engine::GameObject* trainFrontRadar = nullptr;
    engine::GameObject* oborot = nullptr;
    engine::GameObject* tunnelStreight = nullptr;
    engine::GameObject* tunnelWithTurn = nullptr;
    engine::GameObject* station = nullptr;
    engine::GameObject* startPositionStrTunnel = nullptr;
    engine::GameObject* startPositionTunnelTurn = nullptr;
    engine::GameObject* startPositionStation = nullptr;
    engine::MeshRenderer* tunnelStrRend = nullptr;
    engine::MeshRenderer* tunnelTurnRend = nullptr;
    engine::MeshRenderer* stationRend = nullptr;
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
    std::array<std::string, 11> firstLineBuild;
    std::array<std::string, 11> secondLineBuild;
    std::array<std::string, 11> thirdLineBuild;
    std::array<std::string, 11> fourLineBuild;
    std::array<std::string, 18> fiveLineBuild;
    std::array<std::string, 11> firstLineNames;
    std::array<std::string, 10> secondLineNames;
    std::array<std::string, 8> thirdLineNames;
    std::array<std::string, 11> fourLineNames;
    std::array<std::string, 18> fiveLineNames;
    engine::MaterialPtr columnMaterial;
    engine::MaterialPtr headerMaterial;
    bool once_ = false;
    TextTranslationHub* translationHub = nullptr;

    // The station material slots that are dressed anew at every station.
    static constexpr size_t kPlatformSlot = 25;
    static constexpr size_t kWallSlot = 26;
    static constexpr size_t kTrackWallSlot = 6;

    // Announces the next station on the information line and the name sign.
    void changeInformator();

    // The chosen line, 0 when none is known.
    int32_t lineIndex() const;
    // The plan and the names of a line 1-5 (empty for any other line).
    std::vector<std::string> plan(int32_t line) const;
    std::vector<std::string> names(int32_t line) const;
    // The fifth line's stations at which the train passes through without stopping.
    static bool isPassThrough(int32_t currentStationIndex);

protected:
    void start() override;
    void update() override;

private:
    // The plan and the names of a line 1-5 (both empty for any other line).
    struct LineTables {
        std::span<const std::string> plan;
        std::span<const std::string> names;
    };
    LineTables tablesOf(int32_t line) const;

    void calculateNewPositionTunnel(const std::string& obj);
    void calculateStationPosition(const std::string& afterTunnelType);
    void dressStation();
    const std::string* nameAt(int32_t index) const;
    const std::string* planAt(int32_t index) const;
};

}  // namespace game
