/*
 * Moves the camera over the airport from two sources: touches, mouse and keys polled in Update,
 * and events that glide it to a chosen place. Awake finds or adds the FollowCamera, gives it a rig
 * and subscribes to the events; Start then sets the opening size. Both sources act on the
 * FollowCamera, and m_IsDoTweenMove keeps input out while a glide runs. m_ZoomTarget is the size
 * that zooming works towards, so code that sets the size directly updates it as well. A selection
 * stores the earlier view in m_OldPoint and m_OldZoom for the reset event.
 */
#include "construction/CameraController.h"

#include "construction/AirportFraming.h"
#include "construction/ConfigFields.h"
#include "core/EventManager.h"
#include "data/SharedRecords.h"
#include "engine/ConfiguredObjects.h"
#include "engine/FollowCamera.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/JsonFields.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>

namespace {

void ReadRange(const engine::Json& fields, std::string_view key, CameraController::Range& range) {
    if (auto it = fields.find(key); it != fields.end() && it->is_object()) {
        engine::ui::fields::Read(*it, "max", range.max);
        engine::ui::fields::Read(*it, "min", range.min);
    }
}

// The screen height of a marker in pixels from the bottom: a UI object's rectangle, else where the
// main camera sees the object.
float ScreenHeightOf(const engine::GameObject& marker) {
    if (marker.GetComponent<engine::ui::RectTransform>() != nullptr) {
        return engine::ui::ScreenCenterOf(marker).y;
    }
    const engine::Camera* camera = engine::Camera::Main();
    return camera ? camera->WorldToScreenPoint(marker.Position()).y : marker.Position().y;
}

// Keyboard on the desktop: a plus or minus press zooms as a wheel notch does; the arrows pan as a
// finger dragging the other way would, this share of the screen's height a second.
constexpr float KeyPanScreensPerSecond = 0.5f;

float KeyboardZoomPixels() {
    using engine::Input;
    float pixels = 0.0f;
    // The equals key counts as plus because many keyboards put both on one key, so no Shift is
    // needed. A plus and a minus press in the same frame cancel out.
    for (SDL_Keycode in : {SDLK_PLUS, SDLK_EQUALS, SDLK_KP_PLUS}) {
        pixels += Input::GetKeyDown(in) ? Input::WheelPinchPixels : 0.0f;
    }
    for (SDL_Keycode out : {SDLK_MINUS, SDLK_KP_MINUS}) {
        pixels -= Input::GetKeyDown(out) ? Input::WheelPinchPixels : 0.0f;
    }
    return pixels;
}

// The drag the held arrow keys stand for this frame.
glm::vec2 KeyboardDrag() {
    using engine::Input;
    // Left gives a positive x because Pan moves the focus against the drag. Opposite keys cancel
    // out.
    const glm::vec2 direction{
        (Input::GetKey(SDLK_LEFT) ? 1.0f : 0.0f) - (Input::GetKey(SDLK_RIGHT) ? 1.0f : 0.0f),
        (Input::GetKey(SDLK_DOWN) ? 1.0f : 0.0f) - (Input::GetKey(SDLK_UP) ? 1.0f : 0.0f)};
    // At a height of 1080 pixels and 60 frames a second, a held key drags 0.5 * 1080 / 60 = 9
    // pixels a frame. Unscaled time keeps the arrows working while game time is slowed or stopped.
    return direction * KeyPanScreensPerSecond * static_cast<float>(engine::ui::Screen::Size().y) *
           engine::Time::UnscaledDeltaTime();
}

} // namespace

void CameraController::Configure(const engine::Json& fields) {
    engine::ui::fields::Read(fields, "moveSpeed", moveSpeed);
    ReadRange(fields, "moveRangeX", moveRangeX);
    ReadRange(fields, "moveRangeZ", moveRangeZ);
    engine::ui::fields::Read(fields, "zoomSpeed", zoomSpeed);
    engine::ui::fields::Read(fields, "zoomSmoothing", zoomSmoothing);
    ReadRange(fields, "zoomRange", zoomRange);
    engine::ui::fields::Read(fields, "m_ScreenTarget", m_ScreenTargetPath);
    engine::ui::fields::Read(fields, "m_WorldTarget", m_WorldTargetPath);
    engine::ui::fields::Read(fields, "m_FrameRoot", m_FrameRootPath);
}

void CameraController::Awake() {
    m_VirtualCamera = Owner()->GetComponent<engine::FollowCamera>();
    if (m_VirtualCamera == nullptr) {
        m_VirtualCamera = Owner()->AddComponent<engine::FollowCamera>();
    }
    // A camera on the same object is preferred over the main one. The rig belongs to this
    // component; the FollowCamera is given a raw pointer, which OnDestroy takes back.
    engine::Camera* camera = Owner()->GetComponent<engine::Camera>();
    if (camera == nullptr) {
        camera = engine::Camera::Main();
    }
    if (camera != nullptr) {
        m_Rig = std::make_unique<RenderCameraRig>(*camera);
        m_VirtualCamera->SetRig(m_Rig.get());
    } else {
        engine::LogError("CameraController: there is no camera to drive");
    }
    // Set directly, because SetSoltZone skips a value equal to m_SolfZone and the starting value
    // would never be applied.
    m_VirtualCamera->SetSoftZone(glm::vec2(static_cast<float>(m_SolfZone) * 0.1f));
    m_ScreenTarget = engine::ObjectAt(*Owner(), m_ScreenTargetPath, "CameraController");
    if (engine::GameObject* start = engine::ObjectAt(*Owner(), m_WorldTargetPath, "CameraController")) {
        SetFocus(start->Position());
    }
    EventManager::Add(GameDefine::CameraMoveShowEvent, this, &CameraController::OnCameraMoveShow);
    EventManager::Add(GameDefine::CameraMoveResetEvent, this, &CameraController::OnCameraMoveReset);
    EventManager::Add(GameDefine::CameraMoveToEvent, this, &CameraController::OnCameraMoveTo);
    EventManager::Add(GameDefine::CameraFollowEvent, this, &CameraController::OnCameraFollow);
}

void CameraController::OnDestroy() {
    EventManager::Remove(GameDefine::CameraMoveShowEvent, this, &CameraController::OnCameraMoveShow);
    EventManager::Remove(GameDefine::CameraMoveResetEvent, this, &CameraController::OnCameraMoveReset);
    EventManager::Remove(GameDefine::CameraMoveToEvent, this, &CameraController::OnCameraMoveTo);
    EventManager::Remove(GameDefine::CameraFollowEvent, this, &CameraController::OnCameraFollow);
    // The rig is freed with this component, so a FollowCamera that is still alive must let go of
    // it first.
    if (m_VirtualCamera != nullptr && !m_VirtualCamera->IsDestroyed()) {
        m_VirtualCamera->SetRig(nullptr);
    }
}

void CameraController::Start() {
    const float height = static_cast<float>(engine::ui::Screen::Size().y);
    if (m_ScreenTarget != nullptr && height > 0.0f) {
        // The marker is measured from the bottom, the framing height from the top: a marker at 810
        // of 1080 pixels gives 1 - 0.75 = 0.25.
        m_TransposerScreen = 1.0f - ScreenHeightOf(*m_ScreenTarget) / height;
    }
    m_VirtualCamera->SetScreenY(0.5f);
    m_VirtualCamera->SetOrthographicSize(StartSize);
    m_OldZoom = StartSize;
    m_ZoomTarget = StartSize;
}

glm::vec3 CameraController::Focus() const {
    return m_VirtualCamera->Focus();
}

float CameraController::OrthographicSize() const {
    return m_VirtualCamera->OrthographicSize();
}

void CameraController::SetFocus(glm::vec3 focus) {
    m_VirtualCamera->SetFocus(focus);
}

// `value` counts tenths: 1 sets a soft zone of 0.1 on both axes. Panning and the end of a glide
// set 1; zooming, selecting and returning set 0.
void CameraController::SetSoltZone(int value) {
    if (value == m_SolfZone) {
        return;
    }
    m_SolfZone = value;
    m_VirtualCamera->SetSoftZone(glm::vec2(static_cast<float>(value) * 0.1f));
}

bool CameraController::IsOverControl(glm::vec2 screenPoint) {
    return engine::ui::EventSystem::Current() != nullptr &&
           engine::ui::EventSystem::IsPointerOverUI(screenPoint);
}

void CameraController::Update() {
    // The first frame the modules have put up their built models in; a scene without them keeps
    // the view it starts with.
    if (!m_Framed && !m_FrameRootPath.empty()) {
        m_Framed = FrameTheAirport();
        // After 300 failed frames the flag is set anyway, which ends the search and logs the
        // warning once.
        if (!m_Framed && ++m_FramingTries >= MaxFramingTries) {
            m_Framed = true;
            engine::LogWarning(engine::Concat("camera: nothing drawn under ", m_FrameRootPath,
                                              " to frame; the view stays as it starts"));
        }
    }
    if (m_IsDoTweenMove) {
        return;
    }
    // Dragging and pinching last as long as a finger is down.
    if (engine::Input::TouchCount() == 0) {
        m_IsDrag = false;
        m_IsZoom = false;
    }
    HandleTouches();
    HandleKeys();
}

bool CameraController::FrameTheAirport() {
    const engine::GameObject* root = engine::GameObject::Find(m_FrameRootPath);
    const glm::vec2 screen(engine::ui::Screen::Size());
    if (root == nullptr || m_Rig == nullptr || screen.y <= 0.0f) {
        return false;
    }
    const std::optional<construction::Framing> framing =
        construction::FrameDrawn(*root, m_Rig->Rotation(), screen.x / screen.y,
                                 {moveRangeX.min - FrameBorder, moveRangeZ.min - FrameBorder},
                                 {moveRangeX.max + FrameBorder, moveRangeZ.max + FrameBorder});
    if (!framing) {
        return false;
    }
    // The upper limit is widened before the clamp so that the whole view fits. With a range of 10
    // to 18, a framing size of 26 raises the maximum to 26 and is kept, while a size of 7 becomes
    // 10.
    zoomRange.max = std::max(zoomRange.max, framing->OrthographicSize);
    const float size = std::clamp(framing->OrthographicSize, zoomRange.min, zoomRange.max);
    glm::vec3 focus = framing->Focus;
    // The border allows a framing centre outside the pan limits. Pan clamps to the same limits, so
    // without this the first drag would make the view jump.
    focus.x = std::clamp(focus.x, moveRangeX.min, moveRangeX.max);
    focus.z = std::clamp(focus.z, moveRangeZ.min, moveRangeZ.max);
    SetFocus(focus);
    m_VirtualCamera->SetOrthographicSize(size);
    m_ZoomTarget = size;
    return true;
}

void CameraController::HandleKeys() {
    // Pan clamps the focus and puts it on the ground even for a zero drag, so it is called only
    // while an arrow is held.
    if (const glm::vec2 drag = KeyboardDrag(); drag != glm::vec2(0.0f)) {
        Pan(drag);
    }
    if (const float pixels = KeyboardZoomPixels(); pixels != 0.0f) {
        Zoom(pixels * PinchRatio);
    }
}

void CameraController::HandleTouches() {
    using engine::Input;
    const glm::vec2 delta = Input::TouchCount() > 0 ? Input::GetTouch(0).DeltaPosition : glm::vec2(0.0f);
    float zoom = 0.0f;
    if (Input::TouchCount() >= 2) {
        const engine::Touch first = Input::GetTouch(0);
        const engine::Touch second = Input::GetTouch(1);
        if (IsOverControl(first.Position) || IsOverControl(second.Position)) {
            return;
        }
        // The second finger has just landed, so there is no earlier distance to compare with.
        // Storing both touches lets the next frame measure from here and avoids a jump in size.
        if (second.Phase == engine::TouchPhase::Began) {
            m_PreviousTouches = {first, second};
            return;
        }
        const float now = glm::distance(first.Position, second.Position);
        const float before = glm::distance(m_PreviousTouches[0].Position, m_PreviousTouches[1].Position);
        // Positive when the fingers move apart: from 200 to 260 pixels gives 60 * 0.005 = 0.3.
        zoom = (now - before) * PinchRatio;
        m_PreviousTouches = {first, second};
        m_IsZoom = true;
    } else {
        const glm::vec2 position = Input::MousePosition();
        if (Input::GetMouseButtonDown(0)) {
            // A press on the UI is the UI's: dragging from a button never moves the airport, and a
            // drag begun on the airport goes on over the UI.
            m_IsPress = !IsOverControl(position);
            if (!m_IsPress) {
                return;
            }
            m_IsZoom = false;
            m_IsDrag = false;
            // Movement already present in the frame of the press is the baseline for DragStart.
            m_Offset = delta;
        } else if (Input::GetMouseButton(0) && m_IsPress) {
            if (glm::distance(delta, m_Offset) >= DragStart) {
                m_IsDrag = true;
                SetSoltZone(1);
                Pan(delta);
            }
        }
        if (Input::GetMouseButtonUp(0)) {
            m_IsPress = false;
        }
        // The mouse wheel stands in for a pinch on the desktop; over a panel it is the panel's.
        const std::optional<glm::vec2> wheel = Input::WheelPoint();
        zoom = wheel && IsOverControl(*wheel) ? 0.0f : Input::PinchDelta() * PinchRatio;
        if (zoom != 0.0f) {
            m_IsZoom = true;
        }
    }
    Zoom(zoom);
}

void CameraController::Pan(glm::vec2 delta) {
    // A pixel of drag spans what a pixel of the screen shows at this zoom, so the ground stays
    // under the finger however far out the camera is.
    const float height = static_cast<float>(engine::ui::Screen::Size().y);
    // The orthographic size is half the visible height. At size 40 and 1000 pixels the screen
    // shows 80 units, 0.08 a pixel, so with moveSpeed 100 a sideways drag of 50 pixels moves the
    // focus 4 units.
    const float unitsPerPixel = height > 0.0f ? 2.0f * OrthographicSize() / height : 0.0f;
    const float k = unitsPerPixel * moveSpeed / 100.0f;
    const glm::quat rotation = m_Rig ? m_Rig->Rotation() : glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    const glm::vec3 up = rotation * glm::vec3(0.0f, 1.0f, 0.0f);
    const glm::vec3 right = rotation * glm::vec3(1.0f, 0.0f, 0.0f);
    const glm::vec3 forward = rotation * glm::vec3(0.0f, 0.0f, 1.0f);
    glm::vec3 moved = -(k * delta.y * up + k * delta.x * right);
    // Slid along the view back onto the ground: the same point of the screen.
    if (std::abs(forward.y) > 1e-4f) {
        // Example: looking along (0, -0.6, 0.8), a move of (0, -0.8, -0.6) has the factor 1.333
        // and becomes (0, 0, -1.667), longer because the ground is seen at a slant. A nearly level
        // view is left out, since dividing by its tiny y would throw the focus far away.
        moved -= forward * (moved.y / forward.y);
    }
    glm::vec3 focus = Focus() + moved;
    focus.y = 0.0f;
    focus.x = std::clamp(focus.x, moveRangeX.min, moveRangeX.max);
    focus.z = std::clamp(focus.z, moveRangeZ.min, moveRangeZ.max);
    SetFocus(focus);
}

void CameraController::Zoom(float zoom) {
    if (zoom == 0.0f) {
        return;
    }
    SetSoltZone(0);
    // Zooming in lowers the size. With zoomSpeed 30, a zoom of 0.3 takes a target of 18 down to 9,
    // which a range of 10 to 18 lifts to 10.
    m_ZoomTarget = std::clamp(m_ZoomTarget - zoomSpeed * zoom, zoomRange.min, zoomRange.max);
    // The size covers only a share of the gap per call: 0.02 seconds at smoothing 4 is 0.08, so
    // from 18 towards 10 it reaches 17.36. The cap at 1 keeps a long frame from overshooting.
    const float fraction = std::clamp(engine::Time::DeltaTime() * zoomSmoothing, 0.0f, 1.0f);
    m_VirtualCamera->SetOrthographicSize(glm::mix(OrthographicSize(), m_ZoomTarget, fraction));
}

void CameraController::MoveTo(const glm::vec3& pos, float screen, float time, MoveCall callback) {
    // A callback still waiting from an earlier MoveTo is replaced here and never runs.
    m_MoveToCall = std::move(callback);
    m_IsDoTweenMove = true;
    m_VirtualCamera->GlideTo(pos, screen,
                             {.Seconds = time, .Easing = engine::Ease::OutQuad, .UnscaledTime = true}, Life(),
                             [this] {
                                 m_IsDoTweenMove = false;
                                 SetSoltZone(1);
                                 // The callback is taken out and the flag cleared before it runs,
                                 // because it may call MoveTo itself. Clearing them afterwards
                                 // would wipe out the state of the new glide.
                                 MoveCall arrived = std::move(m_MoveToCall);
                                 m_MoveToCall = nullptr;
                                 if (arrived) {
                                     arrived();
                                 }
                             });
}

void CameraController::ZoomTo(float size, float time) {
    // Without this the next pinch would pull the size back towards the old target. The size is not
    // held to zoomRange here; the next Zoom clamps the target again.
    m_ZoomTarget = size;
    m_VirtualCamera->ZoomTo(size, {.Seconds = time, .Easing = engine::Ease::OutQuad});
}

void CameraController::SetFollow(engine::GameObject* target) {
    if (m_VirtualCamera->FollowTarget() != nullptr && target != nullptr) {
        return;
    }
    m_VirtualCamera->SetFollow(target);
}

void CameraController::OnCameraMoveShow(const std::any& arg) {
    const auto* data = std::any_cast<CameraTargetData>(&arg);
    if (data == nullptr || m_IsDrag || m_IsZoom) {
        return;
    }
    // The view is stored before the glide starts and only when the module changes, so going from
    // part to part within one module keeps the view from before the first.
    if (data->PartData.Module != m_AirportModule) {
        m_OldPoint = Focus();
        m_OldZoom = OrthographicSize();
        m_AirportModule = data->PartData.Module;
    }
    m_IsDoTweenMove = true;
    SetSoltZone(0);
    MoveTo(data->Point, m_TransposerScreen, m_MoveTime, nullptr);
    ZoomTo(data->Size, m_MoveTime);
    EventManager::Send(GameDefine::OpenUpgradeUiEvent, std::any(CameraTargetData(*data)));
}

void CameraController::OnCameraMoveTo(const std::any& arg) {
    if (const auto* move = std::any_cast<CameraMoveToData>(&arg)) {
        MoveTo(move->Point, move->Screen, move->Time, move->Arrived);
    }
}

void CameraController::OnCameraFollow(const std::any& arg) {
    const auto* target = std::any_cast<engine::GameObject*>(&arg);
    // A payload of any other type counts as null and ends the following. The type must match
    // exactly; a pointer to const would not be recognised.
    SetFollow(target != nullptr ? *target : nullptr);
}

void CameraController::OnCameraMoveReset(const std::any& arg) {
    const auto* back = std::any_cast<bool>(&arg);
    // Without a remembered view (no selection since the last return) there is nowhere to go back to.
    if (back != nullptr && *back && m_OldZoom > 0.0f) {
        m_IsDoTweenMove = true;
        SetSoltZone(0);
        MoveTo(m_OldPoint, 0.5f, m_MoveTime, nullptr);
        ZoomTo(m_OldZoom, m_MoveTime);
        // Zero marks the stored view as used, so a second reset does not glide again. It must come
        // after ZoomTo has been given the size.
        m_OldZoom = 0.0f;
        m_OldPoint = glm::vec3(0.0f);
    } else {
        m_IsDoTweenMove = false;
    }
    // Forgetting the module makes the next selection store its view afresh, even for the same
    // module.
    m_AirportModule = GameDefine::AirportModule::NullModule;
    EventManager::Send(GameDefine::CloseUpgradeUIEvent, std::any(GameDefine::AirportModule::NullModule));
}
