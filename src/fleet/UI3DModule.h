#pragma once

#include "engine/Component.h"
#include "engine/Json.h"
#include "ui/UI3DPlaneData.h"

#include <any>
#include <cstdint>
#include <string>

// The 3D plane shown behind the plane panels: a slow turntable for the details panel, and for the
// shop's reveal a fast spin-in with a pop and a glowing effect.
class UI3DModule : public engine::Component {
public:
    static constexpr float TurnSeconds = 10.0f;

    engine::GameObject* PlaneObject() const { return m_PlaneObject; }
    engine::GameObject* EffectObject() const { return m_EffectObject; }

    void Awake() override;
    void OnDestroy() override;
    void OnShow3DPlane(const std::any& arg);
    void OnHide3DPlane(const std::any& arg);
    // Child paths "planeAttr" (the details turntable) and "planeBox" (the reveal turntable).
    void Configure(const engine::Json& fields);

private:
    void ShowDetails(std::int32_t planeId);
    void ShowReveal(std::int32_t planeId);

    std::string m_PlaneAttrPath, m_PlaneBoxPath;
    engine::GameObject* m_PlaneAttr = nullptr;
    engine::GameObject* m_PlaneBox = nullptr;
    engine::GameObject* m_PlaneObject = nullptr;
    engine::GameObject* m_EffectObject = nullptr;
};
