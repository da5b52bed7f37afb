#pragma once

#include "engine/Component.h"
#include "engine/Json.h"

#include <cstdint>
#include <string>
#include <vector>

// A HUD counter that flying prop icons of one prop head for.
struct FlyPropTarget {
    // The prop id (GameDefine::GameProp).
    std::int32_t Id = 0;
    engine::GameObject* Target = nullptr;
};

// The HUD's list of where each prop's flying icons go (the gold, gem... counters).
class UIFlyPropList : public engine::Component {
public:
    // Prefab field "m_FlyPropTargetList": [{"Id": 10000, "Target": "Gold/Icon"}, ...] (object paths).
    void Configure(const engine::Json& fields);
    void Awake() override;

    // The target of the first entry for the prop; the first entry's when none is for it; null for an
    // empty list.
    engine::GameObject* GetFlyTarget(std::int32_t id) const;

    void SetFlyPropTargetList(std::vector<FlyPropTarget> targets) {
        m_FlyPropTargetList = std::move(targets);
    }

private:
    struct ConfiguredTarget {
        std::int32_t Id = 0;
        std::string Target;
    };
    std::vector<ConfiguredTarget> m_Configured;
    std::vector<FlyPropTarget> m_FlyPropTargetList;
};
