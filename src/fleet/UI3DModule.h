#pragma once

#include "engine/Component.h"
#include "engine/Json.h"
#include "ui/UI3DPlaneData.h"

#include <any>
#include <cstdint>
#include <string>

// The 3D plane shown in the plane panels: a slow turntable for the details panel, and for the
// shop's reveal a fast spin-in with a pop and a glowing effect. It stands far from the airport,
// filmed by a camera of its own whose picture the panels show (engine::ui::CameraView).
class UI3DModule : public engine::Component {
public:
    static constexpr float TurnSeconds = 10.0f;

    engine::GameObject* PlaneObject() const { return m_PlaneObject; }
    engine::GameObject* EffectObject() const { return m_EffectObject; }

    void Awake() override;
    void OnDestroy() override;
    void OnShow3DPlane(const std::any& arg);
    void OnHide3DPlane(const std::any& arg);
    // Child paths "planeAttr" (the details turntable), "planeBox" (the reveal turntable) and
    // "viewCamera" (the camera filming them, on only while a plane is shown).
    void Configure(const engine::Json& fields);

private:
    void ShowDetails(std::int32_t planeId);
    void ShowReveal(std::int32_t planeId);
    void ShowView(bool shown);

    std::string m_PlaneAttrPath, m_PlaneBoxPath, m_ViewCameraPath;
    engine::GameObject* m_PlaneAttr = nullptr;
    engine::GameObject* m_PlaneBox = nullptr;
    engine::GameObject* m_ViewCamera = nullptr;
    engine::GameObject* m_PlaneObject = nullptr;
    engine::GameObject* m_EffectObject = nullptr;
};
