/*
 * Stages a single plane model in front of a dedicated camera in answer to show and hide events. A
 * show first clears the previous model, switches the camera on and then, depending on the
 * requesting panel, either starts a plain endless turn or plays the reveal sequence. The
 * turntables stay in the scene and are reused, so each show stops their running tweens and resets
 * their pose. The created plane and glow are remembered so that hiding can destroy them.
 */
#include "fleet/UI3DModule.h"

#include "core/EventManager.h"
#include "data/GameDefine.h"
#include "engine/ConfiguredObjects.h"
#include "engine/Prefab.h"
#include "engine/Tween.h"
#include "engine/ui/JsonFields.h"

namespace {

// Both turntables start from this angle, so each show begins with the plane facing the same way.
constexpr glm::vec3 FacingAngles{0.0f, 270.0f, 0.0f};

std::string PlanePath(std::int32_t planeId) {
    return "Prefabs/Vehicles/Plane/" + std::to_string(planeId);
}

// An endless turn about the vertical axis, once per ten seconds.
void SpinForever(engine::GameObject* object) {
    // A full relative turn ends at the angle where it began, so restarting the loop causes no
    // visible jump.
    engine::Tween::LocalRotate(object, glm::vec3(0.0f, -360.0f, 0.0f), UI3DModule::TurnSeconds)
        .SetRelative()
        .SetEase(engine::Ease::Linear)
        .SetLoops(-1, engine::LoopType::Restart);
}

} // namespace

void UI3DModule::Awake() {
    m_PlaneAttr = engine::ObjectAt(*Owner(), m_PlaneAttrPath, "UI3DModule");
    m_PlaneBox = engine::ObjectAt(*Owner(), m_PlaneBoxPath, "UI3DModule");
    m_ViewCamera = engine::ObjectAt(*Owner(), m_ViewCameraPath, "UI3DModule");
    // The camera stays off until the first show event.
    ShowView(false);
    EventManager::Add(GameDefine::UIShow3DPlaneEvent, this, &UI3DModule::OnShow3DPlane);
    EventManager::Add(GameDefine::UIHide3DPlaneEvent, this, &UI3DModule::OnHide3DPlane);
}

void UI3DModule::OnDestroy() {
    EventManager::Remove(GameDefine::UIShow3DPlaneEvent, this, &UI3DModule::OnShow3DPlane);
    EventManager::Remove(GameDefine::UIHide3DPlaneEvent, this, &UI3DModule::OnHide3DPlane);
}

void UI3DModule::OnShow3DPlane(const std::any& arg) {
    const auto* data = std::any_cast<UI3DPlaneData>(&arg);
    if (data == nullptr) {
        return;
    }
    // A second show without a hide in between replaces the plane rather than stacking two.
    OnHide3DPlane({});
    ShowView(true);
    if (data->ShopPanel == UI3DPlaneData::DetailsPanel) {
        ShowDetails(data->PlaneId);
    } else if (data->ShopPanel == UI3DPlaneData::ShopReveal) {
        ShowReveal(data->PlaneId);
    }
}

void UI3DModule::ShowDetails(std::int32_t planeId) {
    if (m_PlaneAttr == nullptr) {
        return;
    }
    // Without this, the endless turn of an earlier show would go on running beside the new one.
    engine::Tween::KillAll(m_PlaneAttr);
    m_PlaneAttr->SetLocalEulerAngles(FacingAngles);
    SpinForever(m_PlaneAttr);
    m_PlaneObject = engine::Prefab::Instantiate(PlanePath(planeId), m_PlaneAttr);
}

void UI3DModule::ShowReveal(std::int32_t planeId) {
    engine::GameObject* box = m_PlaneBox;
    if (box == nullptr) {
        return;
    }
    // Stopping the tweens leaves the box at whatever angle and size it had reached, so both are
    // set again before the new sequence.
    engine::Tween::KillAll(box);
    box->SetLocalEulerAngles(FacingAngles);
    box->SetLocalScale(glm::vec3(0.0f));
    // Three full turns in four seconds, fast at first and slowing down: with the exponential ease
    // about 97 percent of the angle is covered after two seconds.
    engine::Tween::LocalRotate(box, glm::vec3(0.0f, -1080.0f, 0.0f), 4.0f)
        .SetRelative()
        .SetEase(engine::Ease::OutExpo);
    // The box grows from nothing to full size in half a second, and only then is the glow created
    // beside it, turning on its own. It hangs on the box's parent, so the box's scale and spin do
    // not affect it.
    engine::Tween::Scale(box, 1.0f, 0.5f).SetEase(engine::Ease::Linear).OnComplete([this, box] {
        m_EffectObject = engine::Prefab::Instantiate("Effect/1", box->Parent());
        if (m_EffectObject != nullptr) {
            SpinForever(m_EffectObject);
        }
    });
    // The delay equals the growing time, so the punch begins once the box has reached full size.
    engine::Tween::PunchScale(box, glm::vec3(0.25f), 1.0f, 10, 1.0f)
        .SetEase(engine::Ease::InOutSine)
        .SetDelay(0.5f);
    // The slow endless turn sets in after two seconds, while the fast spin is fading out, so the
    // plane does not come to a stop in between.
    engine::Tween::LocalRotate(box, glm::vec3(0.0f, -360.0f, 0.0f), TurnSeconds)
        .SetRelative()
        .SetEase(engine::Ease::Linear)
        .SetLoops(-1, engine::LoopType::Restart)
        .SetDelay(2.0f);
    m_PlaneObject = engine::Prefab::Instantiate(PlanePath(planeId), box);
    engine::Prefab::Instantiate("Effect/GetPlane", box->Parent());
}

void UI3DModule::ShowView(bool shown) {
    // The camera draws only while a plane is shown: a second lit pass every frame is not free.
    if (m_ViewCamera != nullptr) {
        m_ViewCamera->SetActive(shown);
    }
}

void UI3DModule::OnHide3DPlane(const std::any&) {
    ShowView(false);
    // Clearing the pointers makes a repeated hide harmless, including the one that opens every
    // show.
    if (m_PlaneObject != nullptr) {
        engine::GameObject::Destroy(m_PlaneObject);
        m_PlaneObject = nullptr;
    }
    if (m_EffectObject != nullptr) {
        engine::GameObject::Destroy(m_EffectObject);
        m_EffectObject = nullptr;
    }
}

// The paths must be read before Awake, which looks the objects up by them.
void UI3DModule::Configure(const engine::Json& json) {
    engine::ui::fields::Read(json, "planeAttr", m_PlaneAttrPath);
    engine::ui::fields::Read(json, "planeBox", m_PlaneBoxPath);
    engine::ui::fields::Read(json, "viewCamera", m_ViewCameraPath);
}
