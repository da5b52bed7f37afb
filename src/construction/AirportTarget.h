#pragma once

#include "data/SharedRecords.h"
#include "engine/Component.h"
#include "engine/Json.h"
#include "engine/LifeToken.h"

#include <any>
#include <cstdint>
#include <functional>
#include <glm/vec3.hpp>
#include <string>
#include <vector>

// The target-point object of a facility module: where each of its parts stands, where the camera
// goes to show it, and the part models themselves. Prefab field "m_AirportTargetList":
//   [{"id": 1, "targetList": [{"index": 0, "parent": object path, "CameraPoint": [x, y, z],
//                              "CameraSize": 40}, ...]}, ...]
// Entry id 0 describes the module as a whole (its camera view); it has no part model.
class AirportTarget : public engine::Component {
public:
    struct TargetData {
        std::int32_t index = 0;
        std::string parentPath;
        // Where the part model is created.
        engine::GameObject* parent = nullptr;
        // World point the camera frames when the part is selected, and the zoom it takes.
        glm::vec3 CameraPoint{0.0f};
        float CameraSize = 40.0f;
    };
    struct AirportTargetData {
        std::int32_t id = 0;
        std::vector<TargetData> targetList;
    };
    // A part model that was created and is refreshed when its part is upgraded.
    struct PartTarget {
        std::string Path;
        GameDefine::AirportModule Module = GameDefine::AirportModule::NullModule;
        std::int32_t Id = 0;
        std::int32_t Index = 0;
        engine::GameObject* Parent = nullptr;
    };
    // Asked to stop every blink of the module (clear) or to blink the part again.
    using BlinkUpdateCall = std::function<void(const AirportPartData& data, bool clear)>;

    void Configure(const engine::Json& fields);
    void OnDestroy() override;

    // Creates the models of every part (entries with an id other than 0) at their saved levels
    // from `path` + id + "/" + level, and starts following their upgrades. Once per object.
    void Init(const std::string& path, GameDefine::AirportModule module, BlinkUpdateCall call);

    // The first target of a part, searching the entries in order (entry id 0 included); null when
    // there is none.
    const TargetData* FindModuleTarget(std::int32_t id, std::int32_t index) const;
    const std::vector<PartTarget>& PartTargets() const { return m_PartTargetList; }
    // The load effect shown where a part was last upgraded, or null.
    engine::GameObject* LoadEffect() const { return m_LoadEffectLife.IsAlive() ? m_LoadEffect : nullptr; }

    void OnAirportPartUpgrade(const std::any& arg);

private:
    // Creates the part's model for its saved level under `parent`; false when there is no model.
    static bool CreatePartTarget(const std::string& path, GameDefine::AirportModule module, std::int32_t id,
                                 std::int32_t index, engine::GameObject& parent);
    void ShowLoadEffect(const PartTarget& part);

    std::vector<AirportTargetData> m_AirportTargetList;
    GameDefine::AirportModule m_Module = GameDefine::AirportModule::NullModule;
    std::vector<PartTarget> m_PartTargetList;
    BlinkUpdateCall m_BlinkUpdateCall;
    engine::GameObject* m_LoadEffect = nullptr;
    engine::LifeToken m_LoadEffectLife;
    bool m_IsInit = false;
};
