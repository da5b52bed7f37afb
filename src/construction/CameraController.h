#pragma once

#include "construction/RenderCameraRig.h"
#include "data/GameDefine.h"
#include "engine/Component.h"
#include "engine/Input.h"
#include "engine/Json.h"

#include <any>
#include <array>
#include <functional>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <string>
#include <string_view>

namespace engine {
class Camera;
class FollowCamera;
} // namespace engine

// The camera over the airport: one finger (the mouse) pans the focus point on the ground, two
// fingers (the wheel) zoom, and presses on the screen's own controls (objects tagged "UI") never
// move it. A selected facility is glided to and framed at the height of the screen marker; closing
// the upgrade panel glides back. Put it on the render camera; it drives the camera through a
// FollowCamera on the same object.
//
// Prefab fields: "moveSpeed" (how far the ground moves for the finger, in percent: 100 keeps it
// under the finger), "moveRangeX" / "moveRangeZ" ({"max", "min"}: where the focus may go),
// "zoomSpeed", "zoomSmoothing", "zoomRange" ({"max", "min"}: the pinch's orthographic sizes),
// "m_ScreenTarget" (object path of a screen marker; its height is where a selection is framed) and
// "m_WorldTarget" (object path; where the focus starts) and "m_FrameRoot" (scene path of the built
// airport: the opening view frames everything drawn under it, the zoom reaching out at least that
// far).
class CameraController : public engine::Component {
public:
    struct Range {
        float max = 0.0f;
        float min = 0.0f;
    };
    using MoveCall = std::function<void()>;

    static constexpr float StartSize = 40.0f;
    // Zoom per pixel of pinch.
    static constexpr float PinchRatio = 0.005f;
    // Finger movement below this (in pixels, from the movement at the press) does not pan.
    static constexpr float DragStart = 0.1f;

    float moveSpeed = 100.0f;
    Range moveRangeX{100.0f, -100.0f};
    Range moveRangeZ{100.0f, -100.0f};
    float zoomSpeed = 30.0f;
    float zoomSmoothing = 4.0f;
    Range zoomRange{18.0f, 10.0f};

    void Configure(const engine::Json& fields);
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // Glides the focus to `pos` and the framing height to `screen` (fraction of the screen from the
    // top) over `time` real seconds, then runs `callback` once.
    void MoveTo(const glm::vec3& pos, float screen, float time, MoveCall callback);
    // Follows `target` until SetFollow(null); a second target while one is followed is ignored.
    void SetFollow(engine::GameObject* target);

    // True when the UI covers the screen point: the airport below does not take it.
    static bool IsOverControl(glm::vec2 screenPoint);

    glm::vec3 Focus() const;
    float OrthographicSize() const;
    float ZoomTarget() const { return m_ZoomTarget; }
    float TransposerScreen() const { return m_TransposerScreen; }
    int SoftZone() const { return m_SolfZone; }
    bool IsDrag() const { return m_IsDrag; }
    bool IsZoom() const { return m_IsZoom; }
    bool IsDoTweenMove() const { return m_IsDoTweenMove; }
    GameDefine::AirportModule SelectedModule() const { return m_AirportModule; }
    engine::FollowCamera* VirtualCamera() const { return m_VirtualCamera; }

    void OnCameraMoveShow(const std::any& arg);
    void OnCameraMoveReset(const std::any& arg);
    void OnCameraMoveTo(const std::any& arg);
    void OnCameraFollow(const std::any& arg);

private:
    void SetSoltZone(int value);
    void HandleTouches();
    void HandleKeys();
    void Pan(glm::vec2 delta);
    void Zoom(float zoom);
    void ZoomTo(float size, float time);
    void SetFocus(glm::vec3 focus);
    // False while there is nothing under m_FrameRoot drawn to frame yet.
    bool FrameTheAirport();

    std::string m_ScreenTargetPath;
    std::string m_WorldTargetPath;
    std::string m_FrameRootPath;
    bool m_Framed = false;
    int m_FramingTries = 0;
    // About five seconds of frames.
    static constexpr int MaxFramingTries = 300;
    // How far past the pannable area the opening view still takes in what is drawn.
    static constexpr float FrameBorder = 5.0f;
    engine::FollowCamera* m_VirtualCamera = nullptr;
    std::unique_ptr<RenderCameraRig> m_Rig;
    engine::GameObject* m_ScreenTarget = nullptr;

    float m_TransposerScreen = 0.5f;
    int m_SolfZone = 1;
    float m_ZoomTarget = StartSize;
    bool m_IsDrag = false;
    bool m_IsZoom = false;
    // The current press began away from the controls.
    bool m_IsPress = false;
    glm::vec2 m_Offset{0.0f};
    float m_OldZoom = 0.0f;
    glm::vec3 m_OldPoint{0.0f};
    GameDefine::AirportModule m_AirportModule = GameDefine::AirportModule::NullModule;
    bool m_IsDoTweenMove = false;
    std::array<engine::Touch, 2> m_PreviousTouches{};
    MoveCall m_MoveToCall;
    float m_MoveTime = 0.5f;
};
