/*
 * Fills a small dialog from the part handed over in the panel's attributes and passes the player
 * on to the module that part depends on. Configure has to store the child paths before Awake looks
 * the children up, and Start then writes to those children and keeps the demanded module. The
 * button closes the dialog first and only then sends the module out.
 */
#include "upgrade/UIUpgradeTipsPanel.h"

#include "audio/AudioManager.h"
#include "core/EventManager.h"
#include "core/GlobalData.h"
#include "engine/ConfiguredObjects.h"
#include "engine/Log.h"
#include "engine/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/JsonFields.h"
#include "engine/ui/Text.h"
#include "ui/UIManager.h"
#include "upgrade/UpgradeRules.h"

namespace {
constexpr std::string_view Context = "upgrade tips";
}

void UIUpgradeTipsPanel::Awake() {
    engine::GameObject& root = *Owner();
    m_Body = engine::ObjectAt(root, m_BodyPath, Context);
    m_NameText = engine::ComponentAt<engine::ui::Text>(root, m_NameTextPath, Context);
    m_LevelText = engine::ComponentAt<engine::ui::Text>(root, m_LevelTextPath, Context);
    if (auto* button = engine::ComponentAt<engine::ui::Button>(root, m_GoBtnPath, Context)) {
        button->OnClick().AddListener([this] { OnClickedGoBtn(); }, Life());
    }
}

void UIUpgradeTipsPanel::Start() {
    if (const auto* part = PanelAttr() ? PanelAttr()->DataAs<AirportPartData>() : nullptr) {
        // DemandOf gives the demand whether or not it is met already. Without one the texts stay
        // as the prefab has them and m_Module stays NullModule.
        if (const std::optional<upgrade::Demand> demand = upgrade::DemandOf(*part)) {
            m_Module = demand->Module;
            if (m_NameText != nullptr) {
                m_NameText->SetText(
                    GlobalData::GetLanguage("UpgradeName_" + std::to_string(ToInt(demand->Module))));
            }
            if (m_LevelText != nullptr) {
                m_LevelText->SetText(" to level " + std::to_string(demand->TargetLevel));
            }
        }
    } else {
        engine::LogWarning("the upgrade tips were opened without the part to explain");
    }
    // Starting from zero scale is what makes the tween to 1 visible as a pop-in.
    if (m_Body != nullptr) {
        m_Body->SetLocalScale(glm::vec3(0.0f));
        engine::Tween::Scale(m_Body, 1.0f, 0.5f).SetEase(engine::Ease::OutBounce).SetUpdate(true);
    }
}

void UIUpgradeTipsPanel::OnClickedGoBtn() {
    // A second tap while the panel is closing must not send the event again.
    if (m_IsClosing) {
        return;
    }
    m_IsClosing = true;
    AudioManager::PlaySound("click_button");
    const GameDefine::AirportModule module = m_Module;
    if (auto* manager = corvel::ui::manager::UIManager::Instance(); manager != nullptr && PanelAttr()) {
        // This panel is gone after the close: only the copy above is used.
        manager->ClosePanel(PanelAttr().get());
    }
    // With no demand the button merely closes the dialog. Id 0 and index 0 address the module's
    // main part.
    if (module != GameDefine::AirportModule::NullModule) {
        EventManager::Send(GameDefine::ClickRoomPartEvent, std::any(AirportPartData{module, 0, 0}));
    }
}

void UIUpgradeTipsPanel::Configure(const engine::Json& json) {
    namespace fields = engine::ui::fields;
    fields::Read(json, "body", m_BodyPath);
    fields::Read(json, "nameText", m_NameTextPath);
    fields::Read(json, "levelText", m_LevelTextPath);
    fields::Read(json, "goBtn", m_GoBtnPath);
}
