/*
 * Plays a reward as a burst of icons that scatter, fly to one target and land in turn. Show builds
 * the icons with their scatter tweens and starts the Fly sequence, which sets up a flight for
 * each; every landing runs Arrive, and the one that empties m_IconList runs Finish. m_IconList
 * holds the icons still to land, while m_Flying keeps the scatter tweens so that Fly can have them
 * stopped. Configure must come before Awake, which resolves the template's path, and Awake before
 * Show, which uses the template up, so a burst serves one Show.
 */
#include "ui/FlyProp.h"

#include "audio/AudioManager.h"
#include "data/ToolHelper.h"
#include "engine/ConfiguredObjects.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/ui/Image.h"
#include "engine/ui/JsonFields.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

namespace {

constexpr float SmallestBurstScale = 1.25f;
constexpr float LargestBurstScale = 1.5f;

// A uniformly random point inside the unit disc.
glm::vec2 RandomInsideUnitCircle() {
    const float angle = engine::Random::Range(0.0f, 2.0f * 3.14159265f);
    // The area of a disc grows with the square of its radius, so the square root spreads the
    // points evenly; without it they would crowd the centre. A value of 0.25 gives radius 0.5, and
    // that inner disc holds a quarter of the area.
    const float radius = std::sqrt(engine::Random::Value());
    return {radius * std::cos(angle), radius * std::sin(angle)};
}

} // namespace

void FlyProp::Configure(const engine::Json& fields) {
    engine::ui::fields::Read(fields, "m_Icon", m_IconPath);
    engine::ui::fields::Read(fields, "m_Radius", m_Radius);
    engine::ui::fields::Read(fields, "m_Speed", m_Speed);
}

void FlyProp::Awake() {
    m_Icon = engine::ObjectAt(*Owner(), m_IconPath, "FlyProp");
}

glm::vec2 FlyProp::ScatterOffset(std::int64_t i, std::int64_t n) {
    // With 20 icons the factor is 0.2, so at the default radius of 50 an icon lands at most 10
    // units from the centre. The cap of 2 needs n = 200, which Show does not reach.
    const float a = std::min(static_cast<float>(n) * 0.01f, 2.0f);
    static constexpr glm::vec2 Quadrants[] = {{1.0f, 1.0f}, {1.0f, -1.0f}, {-1.0f, 1.0f}, {-1.0f, -1.0f}};
    const glm::vec2 quadrant = Quadrants[i % 4] * a;
    const glm::vec2 point = RandomInsideUnitCircle();
    // Taking absolute values drops the random signs, so the quadrant alone picks the side and four
    // successive icons go four different ways.
    return {std::abs(point.x) * quadrant.x, std::abs(point.y) * quadrant.y};
}

void FlyProp::Show(const glm::vec3& pos, std::int32_t id, std::int64_t count, OverCall call) {
    m_TargetPos = pos;
    m_OverCall = std::move(call);
    // The template gets its sprite and size before the loop because MakeIcon copies both from it.
    if (m_Icon != nullptr) {
        if (auto* image = m_Icon->GetComponent<engine::ui::Image>()) {
            image->SetSprite(ToolHelper::LoadSprteFromAtlas(IconAtlas, std::to_string(id)));
            image->SetNativeSize();
        }
    }
    // A negative count becomes 0 and takes the path without icons below.
    const std::int64_t icons = std::clamp<std::int64_t>(count, 0, MostIcons);
    for (std::int64_t i = 0; i < icons; ++i) {
        engine::GameObject* icon = MakeIcon(i);
        const glm::vec2 offset = ScatterOffset(i, icons) * m_Radius;
        const float scale = engine::Random::Range(SmallestBurstScale, LargestBurstScale);
        m_IconList.push_back(icon);
        m_Flying.push_back({icon,
                            engine::Tween::Scale(icon, scale, ScatterSeconds)
                                .SetEase(engine::Ease::OutQuart)
                                .SetUpdate(true),
                            engine::Tween::LocalMove(icon, glm::vec3(offset, 0.0f), ScatterSeconds)
                                .SetEase(engine::Ease::OutQuart)
                                .SetUpdate(true)});
    }
    // The template can go only after the last copy is made; the pointer is cleared so that it does
    // not dangle.
    engine::GameObject::Destroy(m_Icon);
    m_Icon = nullptr;
    if (icons == 0) {
        // Nothing to fly: the reward's callback must still run.
        Finish();
        return;
    }
    StartSequence(Fly());
}

engine::GameObject* FlyProp::MakeIcon(std::int64_t index) {
    engine::GameObject* icon = engine::ui::CreateUiObject("Icon" + std::to_string(index), Owner());
    auto* image = icon->AddComponent<engine::ui::Image>();
    // Flying icons must not take touches meant for the UI beneath them.
    image->SetRaycastTarget(false);
    if (m_Icon != nullptr) {
        engine::ui::RectOf(*icon).SetSizeDelta(engine::ui::RectOf(*m_Icon).SizeDelta());
        if (const auto* look = m_Icon->GetComponent<engine::ui::Image>()) {
            image->SetSprite(look->GetSprite());
            image->SetColor(look->GetColor());
        }
    }
    icon->SetLocalPosition(glm::vec3(0.0f));
    return icon;
}

engine::Sequence FlyProp::Fly() {
    // The scatter lasts 0.5 s and the wait 0.25 s, so the first icons leave while still
    // scattering; icon 10 leaves at about 0.25 + 10 × 0.025 = 0.5 s.
    co_await engine::WaitRealtime(FlyAfterSeconds);
    const float distance = glm::distance(m_TargetPos, Owner()->Position());
    // One duration, measured from the burst's own position, serves all icons. At the default speed
    // of 10, any distance above 7.5 units is held to 0.75 s, and a speed of zero or less takes
    // that limit too instead of dividing by it.
    const float seconds =
        m_Speed > 0.0f ? std::min(distance / m_Speed, LongestFlightSeconds) : LongestFlightSeconds;
    for (std::size_t i = 0; i < m_Flying.size(); ++i) {
        const FlyingIcon& flying = m_Flying[i];
        engine::GameObject* icon = flying.Icon;
        const float delay = static_cast<float>(i) * IconInterval;
        // An icon still scattering stops scattering when its flight begins.
        auto stopScatter = [scale = flying.ScatterScale, move = flying.ScatterMove] {
            scale.Kill();
            move.Kill();
        };
        engine::Tween::Scale(icon, 1.0f, seconds)
            .SetEase(engine::Ease::InQuart)
            .SetDelay(delay)
            .SetUpdate(true)
            .OnStart(stopScatter);
        engine::Tween::Move(icon, m_TargetPos, seconds)
            .SetEase(engine::Ease::InQuart)
            .SetDelay(delay)
            .SetUpdate(true)
            .OnComplete([this, icon] { Arrive(icon); });
    }
}

void FlyProp::Arrive(engine::GameObject* icon) {
    // The icon leaves the list before the check below, so the last arrival finds it empty.
    std::erase(m_IconList, icon);
    engine::GameObject::Destroy(icon);
    AudioManager::PlaySound("get_coin");
    if (m_IconList.empty()) {
        Finish();
    }
}

void FlyProp::Finish() {
    // The callback is moved to a local first, so it no longer depends on this object once the
    // owner is destroyed, and a second Finish would find nothing to call.
    OverCall call = std::move(m_OverCall);
    m_OverCall = nullptr;
    engine::GameObject::Destroy(Owner());
    if (call) {
        call();
    }
}
