#pragma once

#include "construction/ScreenPlacement.h"
#include "engine/Component.h"
#include "engine/Json.h"

#include <functional>
#include <string>

class PeoplePlayer;

namespace engine {
class Camera;
namespace ui {
class Image;
}
} // namespace engine

// The progress bar over one service spot while it serves a passenger: it fills up over the
// service time and then hands the passenger back. A tap on it takes a third of the whole wait off.
// Idle bars are scaled to nothing. Prefab field: "m_FillImage" (object path of a filled image); a
// Button on the bar's object or below it is the tap target.
class UIPartLoadingTime : public engine::Component {
public:
    using HideCall = std::function<void(PeoplePlayer* player, int index)>;
    static constexpr float ShowSeconds = 0.25f;

    void Configure(const engine::Json& fields);
    void Awake() override;
    void Update() override;
    void LateUpdate() override;

    // Floats over `target` as `camera` sees it; starts idle.
    void Init(engine::Camera* camera, engine::GameObject* target);
    // Serves `player` for `wait` seconds, then calls `callback` with (player, index) once.
    void Show(float wait, PeoplePlayer* player, int index, HideCall callback);
    // Gives the running (or next) service a new whole wait.
    void SetWaitTime(float wait);
    // Stops serving without calling back.
    void Hide();
    void OnClicked();

    bool IsServing() const { return static_cast<bool>(m_OnHideCall); }
    float LoadingTime() const { return m_LoadingTime; }
    float FillAmount() const;

private:
    void Forget();

    std::string m_FillImagePath;
    engine::ui::Image* m_FillImage = nullptr;
    construction::ScreenAnchor m_Anchor;
    float m_LoadingTime = 0.0f;
    float m_TimeStop = 0.0f;
    float m_Ratio = 0.0f;
    HideCall m_OnHideCall;
    PeoplePlayer* m_TempPlayer = nullptr;
    int m_TempIndex = 0;
};
