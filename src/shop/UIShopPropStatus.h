#pragma once

#include "data/GameDefine.h"
#include "engine/Component.h"
#include "engine/Json.h"

#include <any>
#include <string>

namespace engine {
class GameObject;
}

// A label on its own object showing the amount of one prop as a whole number with a unit after
// it, kept current through "UpdateGamePropCount". Prefab field "m_GamePropID"; the two kinds name
// their label field and unit.
class UIShopPropStatus : public engine::Component {
public:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;

protected:
    UIShopPropStatus(std::string_view labelField, std::string_view unit)
        : m_LabelField(labelField), m_Unit(unit) {}
    void ConfigureStatus(const engine::Json& fields);

private:
    void Refresh();
    void OnUpdateGamePropCount(const std::any& arg);

    std::string_view m_LabelField;
    std::string_view m_Unit;
    std::int32_t m_GamePropID = 0;
    std::string m_LabelPath;
    engine::GameObject* m_Label = nullptr;
    bool m_Subscribed = false;
};

// The income bonus the special buildings give: "m_ProfitText", shown as "15%".
class UIShopBulidProfit : public UIShopPropStatus {
public:
    UIShopBulidProfit() : UIShopPropStatus("m_ProfitText", "%") {}
    void Configure(const engine::Json& fields) { ConfigureStatus(fields); }
};

// The offline-profit limit: "m_OfflineTiemText", shown as "6h".
class UIShopOfflineTime : public UIShopPropStatus {
public:
    UIShopOfflineTime() : UIShopPropStatus("m_OfflineTiemText", "h") {}
    void Configure(const engine::Json& fields) { ConfigureStatus(fields); }
};
