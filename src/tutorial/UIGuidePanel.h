#pragma once

#include "data/GuideConfigData.h"
#include "engine/Json.h"
#include "engine/Sequence.h"
#include "engine/Tween.h"
#include "engine/ui/PointerEvents.h"
#include "ui/UIBasePanel.h"

#include <any>
#include <array>
#include <cstdint>
#include <string>

namespace engine::ui {
class CircleHole;
class Image;
class Text;
} // namespace engine::ui

// The guided tutorial: plays the steps of the guide table one after the other, from the step it
// was opened with. A step talks (a typed line in the dialogue box), points at something to tap
// (rings and an invisible tap catcher over a place on the screen, a HUD control or a facility),
// flies the camera, or waits for the airport to report the moment it is about ("GuideNext").
// The guide index in the device save follows every step; the end marker (or the end of the
// table) flies the camera home and starts the normal game.
//
// Step kinds (the table's CameraPos): 0 dialogue, 1 catcher at a panel position, 2 catcher over
// a UI object, 3 camera flight, 4 wait for a report, 5 catcher over a world object (waits for a
// report), 6 dialogue with a drag hint; negative = end marker.
//
// Prefab fields (child paths): "m_ShowLayer", "m_ColorLayer", "m_DialogueLayer", "m_LightTips",
// "m_UpgradeBtn", "m_DialogueText", "m_Next", "m_LingtList" (three), "m_ClickTips", "m_DragTips",
// "m_Material" (the overlay's CircleHole) and "m_BlackImage".
class UIGuidePanel : public corvel::ui::manager::UIBasePanel {
public:
    static constexpr float TypeSecondsPerCharacter = 0.015f;
    static constexpr float TypeSpeedUp = 5.0f;
    static constexpr float OverlayAlpha = 0.9f;
    static constexpr float HoleRadius = 60.0f;
    static constexpr float CatcherSize = 100.0f;
    static constexpr float CameraScreen = 0.5f;
    static constexpr float FlightUnitsPerSecond = 100.0f;
    static constexpr float LongestFlight = 1.5f;
    static constexpr float RingSeconds = 1.0f;
    static constexpr float RingFadeSeconds = 0.2f;
    static constexpr float RingStagger = 0.6f;

    void Configure(const engine::Json& fields);
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

    void OnClickedNext();
    void OnClickedUpgradeBtn();
    void OnClickedTips();

    // The step being played; null before the first one and after the end.
    const GuideConfigData::GuideAttr* Step() const { return m_GuideConfig; }
    engine::GameObject* BtnObject() const { return m_BtnObject; }
    bool IsShowingDialogueText() const { return m_IsShowingDialogueText; }
    // True once the step's delay has passed and it shows what it shows.
    bool IsStepShown() const { return m_IsStepShown; }
    bool IsFinishing() const { return m_IsFinishing; }

private:
    using Kind = std::int32_t;

    engine::Sequence PlayStep();
    void ShowStep();
    void Next();
    void MoveCallFunc();
    void OnGuideNext(const std::any& arg);
    engine::Sequence FlyHome();
    void TypeDialogue();
    void ShowOverlay(float alpha, float holeRadius);
    void PointAtUiObject(bool withCatcher);
    void PointAtScreenPoint(glm::vec2 screenPoint);
    void PlaceRings(glm::vec2 screenPoint);
    void PlaceCatcher(glm::vec2 screenPoint, glm::vec2 size);
    void FlyCamera(const glm::vec3& point, bool arriveCallsBack);
    void HideTargets();
    void ClearShowLayer();
    float CanvasScale() const;
    void AnimateRings();

    std::string m_ShowLayerPath, m_ColorLayerPath, m_DialogueLayerPath, m_LightTipsPath, m_UpgradeBtnPath,
        m_DialogueTextPath, m_NextPath, m_ClickTipsPath, m_DragTipsPath, m_MaterialPath, m_BlackImagePath;
    std::array<std::string, 3> m_LingtListPaths;

    engine::GameObject* m_ShowLayer = nullptr;
    engine::GameObject* m_ColorLayer = nullptr;
    engine::GameObject* m_DialogueLayer = nullptr;
    engine::GameObject* m_LightTips = nullptr;
    engine::GameObject* m_UpgradeBtn = nullptr;
    engine::ui::Text* m_DialogueText = nullptr;
    engine::GameObject* m_Next = nullptr;
    std::array<engine::ui::Image*, 3> m_LingtList{};
    engine::GameObject* m_ClickTips = nullptr;
    engine::GameObject* m_DragTips = nullptr;
    engine::ui::CircleHole* m_Material = nullptr;
    engine::ui::Image* m_BlackImage = nullptr;

    const GuideConfigData::GuideAttr* m_GuideConfig = nullptr;
    engine::GameObject* m_BtnObject = nullptr;
    bool m_IsShowingDialogueText = false;
    engine::Tween m_Tween;
    bool m_NotWordNext = false;
    engine::ui::PointerEventData m_GuideClickEvent;

    engine::SequenceHandle m_StepSequence{};
    bool m_IsStepShown = false;
    bool m_IsFinishing = false;
    double m_RingsStart = 0.0;
};
