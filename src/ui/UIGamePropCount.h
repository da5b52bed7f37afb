#pragma once

#include "engine/Component.h"
#include "engine/Json.h"

#include <any>
#include <cstdint>

namespace engine::ui {
class Text;
}

// A HUD counter: shows the amount of one prop from the progress save and pops whenever
// "UpdateGamePropCount" says that prop changed.
class UIGamePropCount : public engine::Component {
public:
    std::int32_t GamePropID() const { return m_GamePropID; }
    void SetGamePropID(std::int32_t id) { m_GamePropID = id; }
    void SetIsStartUpdate(bool update) { m_IsStartUpdate = update; }
    void SetIsSeparate(bool separate) { m_IsSeparate = separate; }

    // The counter listens for as long as it exists, also while hidden.
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnUpdateGamePropCount(const std::any& arg);
    void UpdateText();
    void Configure(const engine::Json& fields);

private:
    std::int32_t m_GamePropID = 0;
    bool m_IsStartUpdate = true;
    bool m_IsSeparate = true;
    engine::ui::Text* m_CountText = nullptr;
    engine::LifeToken m_TextLife;
};
