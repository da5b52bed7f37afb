/*
 * Handles the Escape key on the main screen and the quit question it may open. OnEscapeKey tries
 * its steps in order and stops at the first that applies; a new question gets a fresh record,
 * through which OpenPanel later finds the panel again. Both buttons share m_IsClosing, so the
 * first press decides and later ones are ignored.
 */
#include "screens/hud/UIQuitPanel.h"

#include "audio/AudioManager.h"
#include "core/GlobalData.h"
#include "engine/Application.h"
#include "engine/ConfiguredObjects.h"
#include "engine/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/JsonFields.h"
#include "platform/Platform.h"
#include "ui/BackKey.h"
#include "ui/UIAttr.h"
#include "ui/UIManager.h"

#include <memory>

namespace {

using corvel::ui::manager::LayerDepth;
using corvel::ui::manager::UIAttr;
using corvel::ui::manager::UIAttrPtr;
using corvel::ui::manager::UIManager;

constexpr std::string_view Context = "quit question";
constexpr float PopSeconds = 0.3f;

// The open question's record; one question at a time. The top layer keeps it above the tutorial's
// cover, so it can be answered at any moment.
UIAttrPtr& OpenRecord() {
    static UIAttrPtr record;
    return record;
}

UIQuitPanel* OpenPanel() {
    UIManager* manager = UIManager::Instance();
    const UIAttrPtr& record = OpenRecord();
    // The record outlives the panel it opened, so holding one is not enough: the manager has to
    // confirm that it is still open.
    if (manager == nullptr || !record || !manager->IsOpen(record.get())) {
        return nullptr;
    }
    engine::GameObject* object = manager->GetPanel(record);
    return object != nullptr ? object->GetComponent<UIQuitPanel>() : nullptr;
}

} // namespace

bool UIQuitPanel::IsOpen() {
    return OpenPanel() != nullptr;
}

void UIQuitPanel::OnEscapeKey() {
    // The video break and the store's dialogs lie above every panel.
    if (Platform::OnBackKey()) {
        return;
    }
    if (UIQuitPanel* question = OpenPanel()) {
        // Goes through the button's handler, so Escape gets the same sound and animation. While
        // the panel is shrinking it still counts as open, and the handler's m_IsClosing check
        // swallows further presses.
        question->OnClickedCloseBtn();
        return;
    }
    namespace backkey = corvel::ui::backkey;
    UIManager* manager = UIManager::Instance();
    if (manager == nullptr || backkey::LoadingCoverIsUp()) {
        return;
    }
    // The tutorial opens and closes its own panels.
    if (!GlobalData::Instance().IsGuide && backkey::CloseTopPanel()) {
        return;
    }
    // Stored before ShowPanel, so that OpenPanel can find the question from then on.
    OpenRecord() = std::make_shared<UIAttr>(std::string(Path), std::any{}, LayerDepth::Load);
    manager->ShowPanel(OpenRecord());
}

void UIQuitPanel::Awake() {
    engine::GameObject& root = *Owner();
    m_Body = engine::ObjectAt(root, m_BodyPath, Context);
    if (auto* button = engine::ComponentAt<engine::ui::Button>(root, m_QuitBtnPath, Context)) {
        button->OnClick().AddListener([this] { OnClickedQuitBtn(); }, Life());
    }
    if (auto* button = engine::ComponentAt<engine::ui::Button>(root, m_CloseBtnPath, Context)) {
        button->OnClick().AddListener([this] { OnClickedCloseBtn(); }, Life());
    }
}

void UIQuitPanel::Start() {
    if (m_Body != nullptr) {
        // Starts at nothing so that the tween has something to grow from; without a body the panel
        // simply appears.
        m_Body->SetLocalScale(glm::vec3(0.0f));
        engine::Tween::Scale(m_Body, 1.0f, PopSeconds).SetEase(engine::Ease::OutBack).SetUpdate(true);
    }
}

void UIQuitPanel::OnClickedQuitBtn() {
    if (m_IsClosing) {
        return;
    }
    m_IsClosing = true;
    AudioManager::PlaySound("click_button");
    engine::Application::Quit();
}

void UIQuitPanel::OnClickedCloseBtn() {
    if (m_IsClosing) {
        return;
    }
    m_IsClosing = true;
    AudioManager::PlaySound("close_ui");
    // Captures the record by value, since the callback runs after this method has returned. The
    // manager is looked up again at that moment and may be gone.
    auto close = [attr = PanelAttr()] {
        if (UIManager* manager = UIManager::Instance(); manager != nullptr && attr) {
            manager->ClosePanel(attr.get());
        }
    };
    // With no body there is no animation to wait for, so the panel closes at once.
    if (m_Body == nullptr) {
        close();
        return;
    }
    engine::Tween::Scale(m_Body, 0.0f, PopSeconds)
        .SetEase(engine::Ease::InBack)
        .SetUpdate(true)
        .SetOwner(this)
        .OnComplete(close);
}

void UIQuitPanel::Configure(const engine::Json& json) {
    namespace fields = engine::ui::fields;
    fields::Read(json, "body", m_BodyPath);
    fields::Read(json, "quitBtn", m_QuitBtnPath);
    fields::Read(json, "closeBtn", m_CloseBtnPath);
}
