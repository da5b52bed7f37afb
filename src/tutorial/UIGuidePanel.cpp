/*
 * Runs the tutorial as a loop over table rows. Start() picks the first row, PlayStep() waits out
 * its delay and ShowStep() sets up the screen for its kind. A tap, a camera arrival or a GuideNext
 * report then leads to Next(), which advances the saved index and starts PlayStep() again, or
 * FlyHome() at the end. The handlers share m_GuideConfig (the current row), m_BtnObject (the
 * target a tap is passed to), m_IsStepShown (taps count) and m_IsFinishing (the tutorial is over).
 * Configure() must run before Awake(), which looks objects up by the paths it read.
 */
#include "tutorial/UIGuidePanel.h"

#include "audio/AudioManager.h"
#include "core/EventManager.h"
#include "core/GlobalData.h"
#include "data/AdjustKey.h"
#include "engine/ConfiguredObjects.h"
#include "engine/Ease.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CircleHole.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/JsonFields.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "ui/UIManager.h"

#include <algorithm>
#include <cmath>

namespace {

// Prefix of the warnings, also handed to the object lookups in Awake().
constexpr std::string_view Context = "guide panel";

// Compared directly with the table's CameraPos, so the values must match the table's numbers. It
// is an unscoped enum so that the comparison with a plain integer needs no cast.
enum StepKind : std::int32_t {
    Dialogue = 0,
    TapPanelPoint = 1,
    TapUiObject = 2,
    CameraFlight = 3,
    WaitForReport = 4,
    TapWorldObject = 5,
    DragDialogue = 6,
};

// The steps whose UI target is shown through a hole in the dark overlay.
constexpr std::array<std::int32_t, 4> HoleSteps{35, 41, 42, 51};
// The camera steps that move on by themselves when the flight ends.
constexpr std::array<std::int32_t, 4> SelfEndingFlights{17, 26, 34, 56};
// The flight that calls the tutorial's bus, and whose bus then reports the step.
constexpr std::int32_t BusFlightStep = 9;
// Where FlyHome() sends the camera when the tutorial ends.
constexpr glm::vec3 HomePoint{0.0f, 0.0f, 20.0f};

template <std::size_t N>
bool IsOneOf(const std::array<std::int32_t, N>& steps, std::int32_t step) {
    return std::find(steps.begin(), steps.end(), step) != steps.end();
}

// Skips a null object, so a step can still play when the prefab lacks one of its parts.
void Show(engine::GameObject* object, bool shown) {
    if (object != nullptr) {
        object->SetActive(shown);
    }
}

bool IsShown(const engine::GameObject* object) {
    return object != nullptr && object->ActiveSelf();
}

// Characters of a UTF-8 text, as the dialogue types them.
std::size_t CharacterLength(std::string_view text) {
    // Counts the bytes that are not UTF-8 continuation bytes (10xxxxxx). A two-byte letter such as
    // C3 A9 counts once: C3 passes the test and A9 does not.
    return static_cast<std::size_t>(std::count_if(
        text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// Seconds for the camera to fly from where it is to `point`.
float FlightSeconds(const glm::vec3& point) {
    const engine::Camera* camera = engine::Camera::Main();
    const float distance = camera != nullptr ? glm::distance(camera->Owner()->Position(), point) : 0.0f;
    // Speed is constant up to a cap: 80 units take 0.8 s, while 300 units would take 3 s and are
    // cut to 1.5 s. Without a main camera the distance is 0, and so is the time.
    return std::min(distance / UIGuidePanel::FlightUnitsPerSecond, UIGuidePanel::LongestFlight);
}

} // namespace

// Only stores paths; Awake() turns them into objects.
void UIGuidePanel::Configure(const engine::Json& json) {
    namespace fields = engine::ui::fields;
    fields::Read(json, "m_ShowLayer", m_ShowLayerPath);
    fields::Read(json, "m_ColorLayer", m_ColorLayerPath);
    fields::Read(json, "m_DialogueLayer", m_DialogueLayerPath);
    fields::Read(json, "m_LightTips", m_LightTipsPath);
    fields::Read(json, "m_UpgradeBtn", m_UpgradeBtnPath);
    fields::Read(json, "m_DialogueText", m_DialogueTextPath);
    fields::Read(json, "m_Next", m_NextPath);
    fields::Read(json, "m_ClickTips", m_ClickTipsPath);
    fields::Read(json, "m_DragTips", m_DragTipsPath);
    fields::Read(json, "m_Material", m_MaterialPath);
    fields::Read(json, "m_BlackImage", m_BlackImagePath);
    // Takes at most three ring paths. Extra entries are ignored, and a missing or non-string entry
    // leaves its path as it was, without shifting the others.
    if (auto rings = json.find("m_LingtList"); rings != json.end() && rings->is_array()) {
        for (std::size_t i = 0; i < m_LingtListPaths.size() && i < rings->size(); ++i) {
            if ((*rings)[i].is_string()) {
                m_LingtListPaths[i] = (*rings)[i].get<std::string>();
            }
        }
    }
}

void UIGuidePanel::Awake() {
    engine::GameObject& root = *Owner();
    m_ShowLayer = engine::ObjectAt(root, m_ShowLayerPath, Context);
    m_ColorLayer = engine::ObjectAt(root, m_ColorLayerPath, Context);
    m_DialogueLayer = engine::ObjectAt(root, m_DialogueLayerPath, Context);
    m_LightTips = engine::ObjectAt(root, m_LightTipsPath, Context);
    m_UpgradeBtn = engine::ObjectAt(root, m_UpgradeBtnPath, Context);
    m_DialogueText = engine::ComponentAt<engine::ui::Text>(root, m_DialogueTextPath, Context);
    m_Next = engine::ObjectAt(root, m_NextPath, Context);
    for (std::size_t i = 0; i < m_LingtList.size(); ++i) {
        m_LingtList[i] = engine::ComponentAt<engine::ui::Image>(root, m_LingtListPaths[i], Context);
    }
    m_ClickTips = engine::ObjectAt(root, m_ClickTipsPath, Context);
    m_DragTips = engine::ObjectAt(root, m_DragTipsPath, Context);
    m_Material = engine::ComponentAt<engine::ui::CircleHole>(root, m_MaterialPath, Context);
    m_BlackImage = engine::ComponentAt<engine::ui::Image>(root, m_BlackImagePath, Context);
    // Looks for a button on the object itself and hooks the handler to its click. A missing object
    // or button only gives a warning; that target then does not answer taps.
    const auto bind = [this](engine::GameObject* object, void (UIGuidePanel::*handler)()) {
        if (auto* button = object != nullptr ? object->GetComponent<engine::ui::Button>() : nullptr) {
            button->OnClick().AddListener([this, handler] { (this->*handler)(); }, Life());
        } else {
            engine::LogWarning(engine::Concat(Context, ": a tap target has no button"));
        }
    };
    bind(m_DialogueLayer, &UIGuidePanel::OnClickedNext);
    bind(m_UpgradeBtn, &UIGuidePanel::OnClickedUpgradeBtn);
    bind(m_LightTips, &UIGuidePanel::OnClickedTips);
}

// Paired with OnDisable(): reports reach the panel only while it is enabled, and the removal must
// name the same event and handler as the addition.
void UIGuidePanel::OnEnable() {
    EventManager::Add(GameDefine::GuideNextEvent, this, &UIGuidePanel::OnGuideNext);
}

void UIGuidePanel::OnDisable() {
    EventManager::Remove(GameDefine::GuideNextEvent, this, &UIGuidePanel::OnGuideNext);
}

void UIGuidePanel::OnDestroy() {
    // A panel closed from outside (a scene change) must not leave the other panels silenced.
    if (!m_IsFinishing) {
        GlobalData::Instance().IsGuide = false;
    }
}

// Begins with everything hidden, because the first step shows nothing until its delay has passed.
void UIGuidePanel::Start() {
    GlobalData& data = GlobalData::Instance();
    data.IsGuide = true;
    Show(m_ColorLayer, false);
    Show(m_DialogueLayer, false);
    HideTargets();
    // The opener may pass the first step as an int32; without one, 0 is used.
    const auto* start = PanelAttr() ? PanelAttr()->DataAs<std::int32_t>() : nullptr;
    const std::int32_t step = GlobalData::GuideStepToPlay(start != nullptr ? *start : 0);
    // Written back at once because Next() counts on from the saved index, not from a member of the
    // panel.
    data.LocalSave.SetGuideIndex(step, false);
    m_GuideConfig = data.GuideConfig.GetGuideData(step);
    if (m_GuideConfig == nullptr) {
        engine::LogWarning(engine::Concat("the tutorial has no step ", step, "; nothing to show"));
        // With no row to play, the guide flag is taken back here. Marking the panel as finishing
        // makes the tap handlers and Next() do nothing until it is gone, and OnDestroy() leaves
        // the flag alone.
        data.IsGuide = false;
        m_IsFinishing = true;
        if (auto* manager = corvel::ui::manager::UIManager::Instance(); manager != nullptr && PanelAttr()) {
            manager->ClosePanel(PanelAttr().get());
        } else {
            engine::GameObject::Destroy(Owner());
        }
        return;
    }
    m_StepSequence = StartSequence(PlayStep());
    // The ring clock starts once for the whole panel. Later steps do not reset it, so rings can
    // appear in the middle of a round.
    m_RingsStart = engine::Time::RealtimeSinceStartup();
}

// The facility belongs to the scene and may disappear while the step waits for its report, so it
// is checked for destruction before its position is read.
void UIGuidePanel::Update() {
    AnimateRings();
    // A facility on the move (the camera following) keeps its rings over it.
    if (m_IsStepShown && m_GuideConfig != nullptr && m_GuideConfig->CameraPos == TapWorldObject &&
        m_BtnObject != nullptr && !m_BtnObject->IsDestroyed()) {
        if (const engine::Camera* camera = engine::Camera::Main()) {
            PointAtScreenPoint(glm::vec2(camera->WorldToScreenPoint(m_BtnObject->Position())));
        }
    }
}

void UIGuidePanel::AnimateRings() {
    if (!IsShown(m_LightTips)) {
        return;
    }
    // Each ring grows from nothing over a second, then fades; the three start 0.6 s apart.
    const double since = engine::Time::RealtimeSinceStartup() - m_RingsStart;
    // One round lasts 1.2 s. At 1.7 s the first ring is at phase 0.5, half grown and opaque; the
    // second is at 1.1, full size and half faded; the third has run for 0.5 s and looks like the
    // first.
    const double round = RingSeconds + RingFadeSeconds;
    for (std::size_t i = 0; i < m_LingtList.size(); ++i) {
        engine::ui::Image* ring = m_LingtList[i];
        if (ring == nullptr) {
            continue;
        }
        const double local = since - RingStagger * static_cast<double>(i);
        // A ring whose turn has not come yet keeps scale and alpha 0 and so stays invisible.
        float scale = 0.0f;
        float alpha = 0.0f;
        if (local >= 0.0) {
            const double phase = std::fmod(local, round);
            // The cap at 1 holds the ring at full size while it fades.
            scale = static_cast<float>(
                engine::EvaluateEase(engine::Ease::InOutSine, std::min(phase / RingSeconds, 1.0)));
            alpha = phase < RingSeconds ? 1.0f
                                        : static_cast<float>(1.0 - (phase - RingSeconds) / RingFadeSeconds);
        }
        ring->Owner()->SetLocalScale(glm::vec3(scale, scale, 1.0f));
        engine::ui::Color color = ring->GetColor();
        color.a = alpha;
        ring->SetColor(color);
    }
}

// Needs a non-null m_GuideConfig, which both callers check first. During the delay m_IsStepShown
// is false, so the tap handlers return early.
engine::Sequence UIGuidePanel::PlayStep() {
    m_IsStepShown = false;
    Show(m_UpgradeBtn, false);
    co_await engine::WaitRealtime(m_GuideConfig->DelayTime);
    ShowStep();
}

// Clears what the previous step left on screen before the switch turns on what this kind needs. A
// kind without a case shows nothing.
void UIGuidePanel::ShowStep() {
    const GuideConfigData::GuideAttr& step = *m_GuideConfig;
    const Kind kind = step.CameraPos;
    m_IsStepShown = true;
    Show(m_Next, false);
    Show(m_ClickTips, kind != DragDialogue);
    Show(m_DragTips, kind == DragDialogue);
    // Makes OnClickedNext() ignore dialogue taps on a step whose UI target has to be tapped
    // instead.
    m_NotWordNext = kind == TapUiObject;
    Show(m_ColorLayer, false);
    Show(m_DialogueLayer, false);
    HideTargets();
    switch (kind) {
    case Dialogue:
        // Radius 0 leaves no hole, so the whole overlay is dark behind the dialogue.
        ShowOverlay(OverlayAlpha, 0.0f);
        Show(m_DialogueLayer, true);
        TypeDialogue();
        break;
    case TapPanelPoint:
        // The table gives a position within the panel, so it is set directly, without the screen
        // clamping of PlaceRings(). m_BtnObject is null for this kind, which makes a tap send the
        // table's room part instead of a click.
        if (m_LightTips != nullptr) {
            engine::ui::RectOf(*m_LightTips).SetAnchoredPosition(glm::vec2(step.LightPos));
        }
        if (m_UpgradeBtn != nullptr) {
            engine::ui::RectTransform& catcher = engine::ui::RectOf(*m_UpgradeBtn);
            catcher.SetAnchoredPosition(glm::vec2(step.LightPos));
            catcher.SetSizeDelta(glm::vec2(CatcherSize));
        }
        Show(m_LightTips, true);
        Show(m_UpgradeBtn, true);
        break;
    case TapUiObject:
        PointAtUiObject(true);
        break;
    case CameraFlight:
        // The step ends through the arrival callback or a report; there is nothing to tap.
        FlyCamera(step.LightPos, true);
        if (step.Index == BusFlightStep) {
            AudioManager::PlaySound("bus_whistle");
        }
        break;
    // Nothing is shown; OnGuideNext() moves the tutorial on.
    case WaitForReport:
        break;
    case TapWorldObject:
        // If nothing is found, rings and catcher are still shown where they last stood. A tap then
        // takes the null-target path of OnClickedUpgradeBtn(), so the tutorial can go on.
        m_BtnObject = engine::GameObject::Find(step.ObjectPath);
        if (m_BtnObject == nullptr) {
            engine::LogWarning(
                engine::Concat("tutorial step ", step.Index, ": nothing at ", step.ObjectPath));
        } else if (const engine::Camera* camera = engine::Camera::Main()) {
            PointAtScreenPoint(glm::vec2(camera->WorldToScreenPoint(m_BtnObject->Position())));
        }
        Show(m_LightTips, true);
        Show(m_UpgradeBtn, true);
        break;
    case DragDialogue:
        // The overlay is active but transparent, so the scene stays visible. The target gets rings
        // without a catcher, leaving it uncovered by the tap area.
        ShowOverlay(0.0f, 0.0f);
        PointAtUiObject(false);
        Show(m_DialogueLayer, true);
        TypeDialogue();
        break;
    default:
        break;
    }
}

// Sets both values on every call, because the overlay is shared and would otherwise keep the alpha
// or hole of an earlier step.
void UIGuidePanel::ShowOverlay(float alpha, float holeRadius) {
    if (m_BlackImage != nullptr) {
        engine::ui::Color color = m_BlackImage->GetColor();
        color.a = alpha;
        m_BlackImage->SetColor(color);
    }
    if (m_Material != nullptr) {
        m_Material->SetFloat(engine::ui::CircleHole::RadiusName, holeRadius);
    }
    Show(m_ColorLayer, true);
}

// Finds the step's UI object, puts the rings on it and, if asked, a catcher of the same size over
// it. It also sets m_BtnObject, which decides where a later tap goes.
void UIGuidePanel::PointAtUiObject(bool withCatcher) {
    const GuideConfigData::GuideAttr& step = *m_GuideConfig;
    m_BtnObject = engine::GameObject::Find(step.ObjectPath);
    auto* rect = m_BtnObject != nullptr ? m_BtnObject->GetComponent<engine::ui::RectTransform>() : nullptr;
    if (rect == nullptr) {
        engine::LogWarning(
            engine::Concat("tutorial step ", step.Index, ": no screen object at ", step.ObjectPath));
        m_BtnObject = nullptr;
        if (withCatcher) {
            // A missing target gets a catcher of default size in the middle of the screen and no
            // rings. With m_BtnObject null, tapping it still leads to Next(), so the player is not
            // stuck.
            PlaceCatcher(glm::vec2(engine::ui::Screen::Size()) * 0.5f, glm::vec2(CatcherSize));
            Show(m_UpgradeBtn, true);
        }
        return;
    }
    const engine::ui::Rect screenRect = rect->ScreenRect();
    const glm::vec2 centre = screenRect.Center();
    const float scale = CanvasScale();
    PlaceRings(centre);
    Show(m_LightTips, true);
    if (withCatcher) {
        // The rect is in screen pixels but the catcher's size is in canvas units: 300 by 120
        // pixels at scale 1.5 become 200 by 80.
        PlaceCatcher(centre, screenRect.Size / scale);
        Show(m_UpgradeBtn, true);
    }
    if (withCatcher && IsOneOf(HoleSteps, step.Index)) {
        // The hole's centre is measured from the middle of the screen in canvas units. On a 1920
        // by 1080 screen at scale 1.5, a target at (1260, 840) gives (300, 300) / 1.5 = (200,
        // 200).
        const glm::vec2 half = glm::vec2(engine::ui::Screen::Size()) * 0.5f;
        if (m_Material != nullptr) {
            m_Material->SetVector(engine::ui::CircleHole::CenterName, (centre - half) / scale);
        }
        ShowOverlay(OverlayAlpha, HoleRadius);
    }
}

// Moves rings and catcher without showing them; the caller does that. Update() calls it each frame
// for a facility, so repeated calls must give the same result.
void UIGuidePanel::PointAtScreenPoint(glm::vec2 screenPoint) {
    PlaceRings(screenPoint);
    PlaceCatcher(screenPoint, glm::vec2(CatcherSize));
}

void UIGuidePanel::PlaceRings(glm::vec2 screenPoint) {
    const glm::vec2 screen = engine::ui::Screen::Size();
    if (m_LightTips != nullptr) {
        // A target in a corner (a panel's close button) keeps its rings whole on the screen.
        engine::ui::RectTransform& rings = engine::ui::RectOf(*m_LightTips);
        // Half the rings' size in pixels, limited to half the screen so that the lower clamp bound
        // cannot pass the upper one. With half = 150 on a 1920 by 1080 screen, a target at (1900,
        // 1060) puts the rings at (1770, 930).
        const glm::vec2 half = glm::min(rings.Size() * CanvasScale() * 0.5f, screen * 0.5f);
        rings.SetScreenPosition(glm::clamp(screenPoint, half, screen - half));
    }
    if (m_ClickTips != nullptr) {
        // The hand hangs below the target, or above it near the bottom edge, and to its right, or
        // mirrored to its left near the right edge, so it stays on screen.
        engine::ui::RectTransform& hand = engine::ui::RectOf(*m_ClickTips);
        // An earlier call may have flipped the signs, so only the distances are taken from the
        // current position. Without this the hand would change sides from call to call.
        const glm::vec2 offset = glm::abs(hand.AnchoredPosition());
        // Screen y grows upwards. On a 1920 by 1080 screen the hand goes above the target below y
        // = 162 and to its left beyond x = 1632.
        const bool nearBottom = screenPoint.y < screen.y * 0.15f;
        const bool nearRight = screenPoint.x > screen.x * 0.85f;
        hand.SetAnchoredPosition(
            {(nearRight ? -1.0f : 1.0f) * offset.x, (nearBottom ? 1.0f : -1.0f) * offset.y});
        glm::vec3 scale = m_ClickTips->LocalScale();
        // The absolute value keeps the prefab's size and stops a second call from undoing the
        // mirroring.
        scale.x = (nearRight ? -1.0f : 1.0f) * std::abs(scale.x);
        m_ClickTips->SetLocalScale(scale);
    }
}

// Takes the point in screen pixels but the size in canvas units.
void UIGuidePanel::PlaceCatcher(glm::vec2 screenPoint, glm::vec2 size) {
    if (m_UpgradeBtn == nullptr) {
        return;
    }
    engine::ui::RectTransform& catcher = engine::ui::RectOf(*m_UpgradeBtn);
    catcher.SetSizeDelta(size);
    catcher.SetScreenPosition(screenPoint);
}

// Screen pixels per canvas unit. Callers divide by it, so a missing canvas or a scale of zero or
// less gives 1.
float UIGuidePanel::CanvasScale() const {
    const engine::ui::Canvas* canvas = engine::ui::Canvas::Of(*Owner());
    const float scale = canvas != nullptr ? canvas->ScaleFactor() : 1.0f;
    return scale > 0.0f ? scale : 1.0f;
}

void UIGuidePanel::TypeDialogue() {
    if (m_DialogueText == nullptr) {
        return;
    }
    // Typing left over from the previous line would go on changing the visible count and show the
    // next mark too early.
    m_Tween.Kill();
    m_DialogueText->SetText(m_GuideConfig->Value);
    m_DialogueText->SetVisibleCharacters(0);
    m_IsShowingDialogueText = true;
    // A line of 40 characters takes 0.6 s.
    const float seconds = static_cast<float>(CharacterLength(m_GuideConfig->Value)) * TypeSecondsPerCharacter;
    engine::ui::Text* text = m_DialogueText;
    m_Tween = engine::Tween::To<int>([text] { return text->VisibleCharacters(); },
                                     [text](int count) { text->SetVisibleCharacters(count); },
                                     text->CharacterCount(), seconds)
                  .SetEase(engine::Ease::Linear)
                  .SetUpdate(true)
                  .SetOwner(this)
                  .OnComplete([this] {
                      // The line is complete, so the next tap on the dialogue moves on instead of
                      // speeding up the typing.
                      m_IsShowingDialogueText = false;
                      Show(m_Next, true);
                  });
}

// Sends the flight as an event instead of moving the camera itself. The step's index is captured
// at departure, so the arrival can be matched with the step that asked for it.
void UIGuidePanel::FlyCamera(const glm::vec3& point, bool arriveCallsBack) {
    CameraMoveToData move{point, CameraScreen, FlightSeconds(point), {}};
    if (arriveCallsBack) {
        const std::int32_t step = m_GuideConfig->Index;
        move.Arrived = [this, life = Life(), step] {
            // A report may have moved the tutorial on while the camera was still flying.
            if (life.IsAlive() && m_GuideConfig != nullptr && m_GuideConfig->Index == step) {
                MoveCallFunc();
            }
        };
    }
    EventManager::Send(GameDefine::CameraMoveToEvent, std::any(std::move(move)));
}

// Decides what a landed camera means: the bus step asks for the bus and stays, the self-ending
// steps go on, and other flights wait for a report.
void UIGuidePanel::MoveCallFunc() {
    const std::int32_t step = m_GuideConfig->Index;
    if (step == BusFlightStep) {
        EventManager::Send(GameDefine::GuideCreateBusEvent);
    } else if (IsOneOf(SelfEndingFlights, step)) {
        Next();
    }
}

void UIGuidePanel::HideTargets() {
    Show(m_LightTips, false);
    Show(m_UpgradeBtn, false);
}

void UIGuidePanel::ClearShowLayer() {
    if (m_ShowLayer == nullptr) {
        return;
    }
    // Loops over a copy of the child list, so destroying a child cannot disturb the iteration.
    const std::vector<engine::GameObject*> children = m_ShowLayer->Children();
    for (engine::GameObject* child : children) {
        engine::GameObject::Destroy(child);
    }
}

// The single way forward for taps, arrivals and reports. It does nothing once the ending has
// begun.
void UIGuidePanel::Next() {
    if (m_IsFinishing) {
        return;
    }
    m_BtnObject = nullptr;
    HideTargets();
    // A report can arrive during a step's delay. The old sequence would then wake up and show the
    // new row before that row's own delay had passed.
    if (m_StepSequence) {
        StopSequence(m_StepSequence);
        m_StepSequence = {};
    }
    m_IsStepShown = false;
    GlobalData& data = GlobalData::Instance();
    data.LocalSave.SetGuideIndex(GlobalData::GuideStepToPlay(data.LocalSave.GetGuideIndex() + 1), true);
    m_GuideConfig = data.GuideConfig.GetGuideData(data.LocalSave.GetGuideIndex());
    // A negative kind is the end marker and a null row means the table has run out; both fall
    // through to the ending.
    if (m_GuideConfig != nullptr && m_GuideConfig->CameraPos >= 0) {
        m_StepSequence = StartSequence(PlayStep());
        return;
    }
    // Only the end marker records the finish key; running off the table ends the tutorial without
    // it.
    if (m_GuideConfig != nullptr) {
        data.AdjustSave.RepeatData(AdjustKey::finish_beginner_user);
    }
    // Update() and late camera arrivals check for null, so they stop acting on the finished step.
    m_GuideConfig = nullptr;
    StartSequence(FlyHome());
}

// Ends the tutorial: flies back, then clears the guide flag, saves the guide state, announces the
// normal game and lastly closes the panel.
engine::Sequence UIGuidePanel::FlyHome() {
    m_IsFinishing = true;
    m_Tween.Kill();
    Show(m_ColorLayer, false);
    Show(m_DialogueLayer, false);
    const float seconds = FlightSeconds(HomePoint);
    EventManager::Send(GameDefine::CameraMoveToEvent,
                       std::any(CameraMoveToData{HomePoint, CameraScreen, seconds, {}}));
    // The message carries no arrival callback, so the wait uses the same duration that was sent
    // with the flight.
    co_await engine::Wait(seconds);
    GlobalData& data = GlobalData::Instance();
    data.IsGuide = false;
    data.RecordSave.SetGuideState(1);
    data.RecordSave.Save();
    EventManager::Send(GameDefine::GuideStartGameEvent);
    if (auto* manager = corvel::ui::manager::UIManager::Instance(); manager != nullptr && PanelAttr()) {
        manager->ClosePanel(PanelAttr().get());
    } else {
        engine::GameObject::Destroy(Owner());
    }
}

void UIGuidePanel::OnGuideNext(const std::any& arg) {
    // The pointer form of any_cast gives null for an empty or differently typed argument instead
    // of throwing.
    const auto* follow = std::any_cast<engine::GameObject*>(&arg);
    // The message holds a GameObject pointer even when there is nothing to follow, since both
    // branches convert to that type. It goes out before Next(), so the follow target is set before
    // the next step begins.
    EventManager::Send(GameDefine::CameraFollowEvent, std::any(follow != nullptr ? *follow : nullptr));
    Next();
}

// The first tap on a line still being typed speeds it up and shows the next mark; the second tap
// moves on. A fully typed line needs one tap.
void UIGuidePanel::OnClickedNext() {
    if (m_NotWordNext || !m_IsStepShown || m_IsFinishing) {
        return;
    }
    AudioManager::PlaySound("click_button");
    if (IsShown(m_Next) || !m_IsShowingDialogueText) {
        Next();
        return;
    }
    // Five times the speed: 0.5 s of typing left takes 0.1 s.
    m_Tween.SetTimeScale(TypeSpeedUp);
    m_IsShowingDialogueText = false;
    Show(m_Next, true);
}

// Handles a tap on the catcher: passes it to the step's target, then moves on unless a report is
// to do that.
void UIGuidePanel::OnClickedUpgradeBtn() {
    if (!m_IsStepShown || m_IsFinishing) {
        return;
    }
    AudioManager::PlaySound("click_button");
    ClearShowLayer();
    if (m_Material != nullptr) {
        // Closes the hole around the target that has just been tapped.
        m_Material->SetFloat(engine::ui::CircleHole::RadiusName, 0.0f);
    }
    // Without a target object the tap stands for the airport part named in the table, which is
    // announced as an event.
    if (m_BtnObject == nullptr) {
        EventManager::Send(
            GameDefine::ClickRoomPartEvent,
            std::any(AirportPartData{static_cast<GameDefine::AirportModule>(m_GuideConfig->PartData.Module),
                                     m_GuideConfig->PartData.Id, m_GuideConfig->PartData.Index}));
        Next();
        return;
    }
    // Builds a fresh press on the target, using the first touch's finger id, as if the player had
    // tapped the object under the catcher.
    m_GuideClickEvent = engine::ui::PointerEventData{};
    m_GuideClickEvent.PointerId = engine::Input::GetTouch(0).FingerId;
    m_GuideClickEvent.EligibleForClick = true;
    m_GuideClickEvent.PointerPress = m_BtnObject;
    m_GuideClickEvent.RawPointerPress = m_BtnObject;
    // A highlighted label takes no taps: then there is nothing to pass on.
    engine::GameObject* handler = engine::ui::FindEventHandler<engine::ui::IPointerClickHandler>(m_BtnObject);
    // Read before the click is passed on: the click may trigger a report at once, and Next() would
    // then have changed m_GuideConfig or set it to null.
    const bool waitsForReport = m_GuideConfig->CameraPos == TapWorldObject;
    if (handler != nullptr) {
        engine::ui::ExecuteEvent<engine::ui::IPointerClickHandler>(
            handler,
            [this](engine::ui::IPointerClickHandler& target) { target.OnPointerClick(m_GuideClickEvent); });
    }
    // A facility's report calls Next() itself; calling it here too would skip a step.
    if (!waitsForReport) {
        Next();
    }
}

// A tap on the rings moves the tutorial on without passing a click to the target.
void UIGuidePanel::OnClickedTips() {
    if (!m_IsStepShown || m_IsFinishing) {
        return;
    }
    AudioManager::PlaySound("click_button");
    ClearShowLayer();
    Next();
}
