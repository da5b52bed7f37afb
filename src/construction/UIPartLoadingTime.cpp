/*
 * Runs one service countdown at a time and shows it as a filling bar. Init ties the bar to a spot,
 * Show starts a service, Update counts down and fills the image, and reaching zero returns the bar
 * to idle and calls back. The stored callback doubles as the serving flag, so Show needs a
 * non-empty one.
 */
#include "construction/UIPartLoadingTime.h"

#include "construction/ConfigFields.h"
#include "construction/ScreenPlacement.h"
#include "engine/ConfiguredObjects.h"
#include "engine/Engine.h"
#include "engine/Time.h"
#include "engine/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/JsonFields.h"

void UIPartLoadingTime::Configure(const engine::Json& fields) {
    engine::ui::fields::Read(fields, "m_FillImage", m_FillImagePath);
}

void UIPartLoadingTime::Awake() {
    if (auto* fill = engine::ObjectAt(*Owner(), m_FillImagePath, "UIPartLoadingTime")) {
        m_FillImage = fill->GetComponent<engine::ui::Image>();
    }
    if (auto* button = Owner()->GetComponentInChildren<engine::ui::Button>(true)) {
        button->OnClick().AddListener([this] { OnClicked(); }, Life());
    }
}

void UIPartLoadingTime::Init(engine::Camera* camera, engine::GameObject* target) {
    m_Anchor.Follow(camera, target);
    Owner()->SetLocalScale(glm::vec3(0.0f));
    // Places the bar at once instead of waiting for the next frame's LateUpdate.
    LateUpdate();
}

void UIPartLoadingTime::SetWaitTime(float wait) {
    m_LoadingTime = wait;
    // With a wait of 3 seconds each tap takes off 1 second, however much is left, so three taps
    // are always enough.
    m_TimeStop = wait / 3.0f;
    // A wait of nothing ends at the next frame with a full bar instead of dividing by zero.
    m_Ratio = wait > 0.0f ? 1.0f / wait : 0.0f;
}

void UIPartLoadingTime::Show(float wait, PeoplePlayer* player, int index, HideCall callback) {
    SetWaitTime(wait);
    m_TempPlayer = player;
    m_TempIndex = index;
    m_OnHideCall = std::move(callback);
    // An earlier scale animation must end first, or it would go on changing the scale that is
    // reset here.
    engine::Tween::KillAll(Owner());
    Owner()->SetLocalScale(glm::vec3(0.0f));
    engine::Tween::Scale(Owner(), 1.0f, ShowSeconds);
}

void UIPartLoadingTime::Hide() {
    Forget();
}

void UIPartLoadingTime::OnClicked() {
    // Only shortens the time; Update notices when it has run out, so completion has a single path.
    m_LoadingTime -= m_TimeStop;
}

float UIPartLoadingTime::FillAmount() const {
    return m_FillImage ? m_FillImage->FillAmount() : 0.0f;
}

void UIPartLoadingTime::Update() {
    if (!IsServing()) {
        return;
    }
    m_LoadingTime -= engine::Time::DeltaTime();
    if (m_FillImage != nullptr) {
        // With a wait of 4 seconds the ratio is 0.25, so 1 second left gives 1 - 1 * 0.25 = 0.75.
        m_FillImage->SetFillAmount(m_Ratio > 0.0f ? 1.0f - m_LoadingTime * m_Ratio : 1.0f);
    }
    if (m_LoadingTime <= 0.0f) {
        // Idle before calling back, so a callback that starts the next service on this bar keeps it.
        HideCall callback = std::move(m_OnHideCall);
        PeoplePlayer* player = m_TempPlayer;
        const int index = m_TempIndex;
        Forget();
        callback(player, index);
    }
}

void UIPartLoadingTime::LateUpdate() {
    if (engine::Engine::Get().FrameIsDrawn()) {
        m_Anchor.Place(*Owner());
    }
}

void UIPartLoadingTime::Forget() {
    // Clearing the callback is what makes IsServing false; a moved-from std::function is not
    // guaranteed to be empty.
    m_OnHideCall = nullptr;
    m_TempPlayer = nullptr;
    m_TempIndex = 0;
    engine::Tween::KillAll(Owner());
    Owner()->SetLocalScale(glm::vec3(0.0f));
}
