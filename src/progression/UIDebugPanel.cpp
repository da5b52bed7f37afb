/*
 * Wires the developer panel's widgets to the camera, the HUD and the debug actions. Awake resolves
 * the panel's own widgets from the paths Configure kept; Start then finds the camera and HUD
 * groups in the scene and fills the camera fields, and Update shows the live camera values.
 * Whatever is not found stays null and is tested before use. The currency, save, upgrade and
 * tutorial buttons pass straight on to debugactions.
 */
#include "progression/UIDebugPanel.h"

#include "core/GlobalData.h"
#include "engine/ConfiguredObjects.h"
#include "engine/FollowCamera.h"
#include "engine/GameObject.h"
#include "engine/ui/InputField.h"
#include "engine/ui/JsonFields.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "progression/DebugActions.h"
#include "progression/PanelButtons.h"
#include "ui/UIManager.h"

#include <charconv>
#include <cstdio>
#include <vector>

using corvel::ui::manager::UIManager;
using GameDefine::GameProp;

namespace {

constexpr std::string_view Context = "UIDebugPanel";

std::string TwoDecimals(float value) {
    char buffer[32];
    // The size bounds the write: a number longer than 31 characters is cut short instead of
    // overrunning the buffer.
    std::snprintf(buffer, sizeof buffer, "%.2f", static_cast<double>(value));
    return buffer;
}

// The whole text as a number; 0 when it is not one.
float FieldNumber(const engine::ui::InputField* field) {
    if (field == nullptr) {
        return 0.0f;
    }
    const std::string& text = field->GetText();
    float value = 0.0f;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it cannot use, so the end test is what rejects
    // trailing text: "12.5" gives 12.5, while "12.5m", " 3" and an empty field give 0.
    return error == std::errc() && end == text.data() + text.size() ? value : 0.0f;
}

// The view owns no text, so pass it on at once and do not store it. A missing field gives an empty
// view.
std::string_view FieldText(const engine::ui::InputField* field) {
    return field != nullptr ? std::string_view(field->GetText()) : std::string_view();
}

} // namespace

void UIDebugPanel::Configure(const engine::Json& fields) {
    // Kept whole, because Awake and Start both read their paths from it later.
    m_Fields = fields;
}

void UIDebugPanel::Awake() {
    engine::GameObject& root = *Owner();
    const auto path = [this](std::string_view key, const engine::Json& from) {
        std::string out;
        engine::ui::fields::Read(from, key, out);
        return out;
    };
    const auto field = [&](std::string_view key) {
        return engine::ComponentAt<engine::ui::InputField>(root, path(key, m_Fields), Context);
    };
    m_Crash = field("m_Crash");
    m_Gems = field("m_Gems");
    m_AdsTicket = field("m_AdsTicket");
    m_CameraTargetX = field("m_CameraTargetX");
    m_CameraTargetY = field("m_CameraTargetY");
    m_CameraSize = field("m_CameraSize");
    m_Point = engine::ComponentAt<engine::ui::Text>(root, path("m_Point", m_Fields), Context);
    m_Size = engine::ComponentAt<engine::ui::Text>(root, path("m_Size", m_Fields), Context);
    // The position in this list is the group number shared by m_Toggles, m_HudGroups and the
    // "hudGroups" paths, so reordering one means reordering all.
    const char* toggles[HudGroupCount] = {"m_LeftUpToggle", "m_RightUpToggle", "m_UpToggle", "m_DownToggle"};
    for (int i = 0; i < HudGroupCount; ++i) {
        m_Toggles[i] = engine::ComponentAt<engine::ui::Toggle>(root, path(toggles[i], m_Fields), Context);
        if (m_Toggles[i] != nullptr) {
            // Captures i by value, since the listener outlives the loop. A toggle that is on hides
            // its group: its value becomes the hidden argument.
            m_Toggles[i]->OnValueChanged().AddListener([this, i](bool on) { ShowHudGroup(i, on); }, Life());
        }
    }
    // Without a "buttons" field an empty object goes in, so each name is handled as a missing one.
    BindButtons(*this, m_Fields.value("buttons", engine::Json::object()),
                {{"AddGold", [this] { OnClickedAddGoldBtn(); }},
                 {"AddGems", [this] { OnClickedAddGemsBtn(); }},
                 {"AddAdsTicket", [this] { OnClickedAddAdsTicketBtn(); }},
                 {"CameraApply", [this] { OnClickedCameraApplyBtn(); }},
                 {"CameraReset", [this] { OnClickedCameraResetBtn(); }},
                 {"ClearData", [this] { OnClickedClearDataBtn(); }},
                 {"MaxUpgrade", [this] { OnClickedMaxUpgradeBtn(); }},
                 {"CloseGuide", [this] { OnClickedCloseGuideBtn(); }},
                 {"Close", [this] { OnClickedCloseBtn(); }}},
                Context);
}

void UIDebugPanel::Start() {
    // The scene's camera and HUD; the panel works without them (their fields then do nothing).
    std::string cameraPath;
    engine::ui::fields::Read(m_Fields, "camera", cameraPath);
    if (engine::GameObject* camera = cameraPath.empty() ? nullptr : engine::GameObject::Find(cameraPath)) {
        m_Camera = camera->GetComponent<engine::FollowCamera>();
    }
    std::vector<std::string> groups;
    engine::ui::fields::Read(m_Fields, "hudGroups", groups);
    // Stops at the shorter of the two counts: with two paths given, groups 2 and 3 stay null and
    // their toggles change nothing.
    for (int i = 0; i < HudGroupCount && i < static_cast<int>(groups.size()); ++i) {
        m_HudGroups[i] = engine::GameObject::Find(groups[static_cast<std::size_t>(i)]);
        // Applies the toggle's present state at once, so that HUD and toggle agree before the
        // first press. A missing toggle counts as off and shows the group.
        ShowHudGroup(i, m_Toggles[i] != nullptr && m_Toggles[i]->IsOn());
    }
    if (m_Camera != nullptr) {
        if (m_CameraTargetX != nullptr) {
            m_CameraTargetX->SetText(TwoDecimals(m_Camera->Focus().x));
        }
        if (m_CameraTargetY != nullptr) {
            // The Y field stands for the focus's z, and the apply button puts it back into z; the
            // focus's own y appears only in m_Point.
            m_CameraTargetY->SetText(TwoDecimals(m_Camera->Focus().z));
        }
        if (m_CameraSize != nullptr) {
            m_CameraSize->SetText(TwoDecimals(m_Camera->OrthographicSize()));
        }
    }
}

void UIDebugPanel::Update() {
    if (m_Camera == nullptr) {
        return;
    }
    const glm::vec3& focus = m_Camera->Focus();
    if (m_Point != nullptr) {
        m_Point->SetText("x=>" + TwoDecimals(focus.x) + "   y=>" + TwoDecimals(focus.y) + "   z=>" +
                         TwoDecimals(focus.z));
    }
    if (m_Size != nullptr) {
        m_Size->SetText(TwoDecimals(m_Camera->OrthographicSize()));
    }
}

void UIDebugPanel::ShowHudGroup(int group, bool hidden) {
    if (m_HudGroups[group] != nullptr) {
        // SetActive wants the opposite sense, hence the negation.
        m_HudGroups[group]->SetActive(!hidden);
    }
}

void UIDebugPanel::OnClickedAddGoldBtn() {
    debugactions::AddProp(GameProp::GoldProp, FieldText(m_Crash));
}

void UIDebugPanel::OnClickedAddGemsBtn() {
    debugactions::AddProp(GameProp::GemstoneProp, FieldText(m_Gems));
}

void UIDebugPanel::OnClickedAddAdsTicketBtn() {
    debugactions::AddProp(GameProp::AdsTicketProp, FieldText(m_AdsTicket));
}

void UIDebugPanel::OnClickedCameraApplyBtn() {
    if (m_Camera != nullptr) {
        // The focus is always placed at y = 0, and a coordinate that cannot be read counts as 0.
        m_Camera->SetFocus({FieldNumber(m_CameraTargetX), 0.0f, FieldNumber(m_CameraTargetY)});
        m_Camera->SetOrthographicSize(FieldNumber(m_CameraSize));
    }
}

void UIDebugPanel::OnClickedCameraResetBtn() {
    if (m_Camera != nullptr) {
        // Moves the camera only: the input fields keep what was typed, while m_Point and m_Size
        // follow on the next Update.
        m_Camera->SetFocus(glm::vec3(0.0f));
        m_Camera->SetOrthographicSize(CameraResetSize);
    }
}

void UIDebugPanel::OnClickedClearDataBtn() {
    debugactions::ClearData();
}

void UIDebugPanel::OnClickedMaxUpgradeBtn() {
    debugactions::MaxUpgrade();
}

void UIDebugPanel::OnClickedCloseGuideBtn() {
    debugactions::CloseTutorial();
}

void UIDebugPanel::OnClickedCloseBtn() {
    if (UIManager* manager = UIManager::Instance()) {
        // Closes directly, without the sound, banner call and slide that CloseSheet adds for the
        // bottom sheets.
        manager->ClosePanel(PanelAttr().get());
    }
}
