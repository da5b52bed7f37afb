#include "passengers/WalkBob.h"

#include "engine/ConfiguredObjects.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/JsonFields.h"
#include "passengers/ArrivalComponents.h"

#include <cmath>
#include <glm/geometric.hpp>

namespace {

constexpr float Pi = 3.14159265f;
// Less than this per frame is standing still.
constexpr float StillDistance = 1e-4f;

} // namespace

void WalkBob::Configure(const engine::Json& fields) {
    engine::ui::fields::Read(fields, "m_SwingA", m_SwingAPaths);
    engine::ui::fields::Read(fields, "m_SwingB", m_SwingBPaths);
    engine::ui::fields::Read(fields, "m_BobHeight", m_BobHeight);
    engine::ui::fields::Read(fields, "m_SwingAngle", m_SwingAngle);
    engine::ui::fields::Read(fields, "m_StepsPerSecond", m_StepsPerSecond);
}

void WalkBob::Awake() {
    auto resolve = [this](const std::vector<std::string>& paths, std::vector<Limb>& limbs) {
        for (const std::string& path : paths) {
            if (engine::GameObject* limb = engine::ObjectAt(*Owner(), path, "WalkBob")) {
                limbs.push_back({limb, limb->LocalRotation()});
            }
        }
    };
    resolve(m_SwingAPaths, m_SwingA);
    resolve(m_SwingBPaths, m_SwingB);
    m_RestPosition = Owner()->LocalPosition();
}

void WalkBob::OnEnable() {
    m_PhaseTime = engine::Time::TimeSinceStart();
    WakeLateUpdate();
}

void WalkBob::OnMoved() {
    StopWatching();
    // The first step is taken in the frame of this move.
    m_PhaseTime = engine::Time::TimeSinceStart() - engine::Time::DeltaTime();
    WakeLateUpdate();
}

bool WalkBob::WatchWalker() {
    engine::GameObject* walker = Owner()->Parent();
    if (walker == nullptr || walker->GetMoveListener() != nullptr) {
        return false;
    }
    walker->SetMoveListener(this);
    m_Watched = walker;
    return true;
}

void WalkBob::StopWatching() {
    if (m_Watched != nullptr && m_Watched->GetMoveListener() == this) {
        m_Watched->SetMoveListener(nullptr);
    }
    m_Watched = nullptr;
}

const engine::GameObject* WalkBob::Walker() const {
    return Owner()->Parent() != nullptr ? Owner()->Parent() : Owner();
}

void WalkBob::LateUpdate() {
    const engine::GameObject* walker = Walker();
    // Walkers move within their parent's space, so the local position tells whether they walk
    // without a walk up the hierarchy's matrices for every figure each frame.
    const glm::vec3 position = walker->LocalPosition();
    m_Walking = glm::distance(position, m_LastWalkerPosition) > StillDistance;
    m_LastWalkerPosition = position;
    // Every frame since the last drawn one counts as walked: the walker moved since then.
    const double now = engine::Time::TimeSinceStart();
    const auto walked = static_cast<float>(now - m_PhaseTime);
    m_PhaseTime = now;
    if (m_Walking) {
        m_Phase = std::fmod(m_Phase + walked * m_StepsPerSecond * Pi, 2.0f * Pi);
        Pose(m_Phase);
    } else if (m_Phase != 0.0f) {
        m_Phase = 0.0f;
        Pose(0.0f);
    } else if (WatchWalker()) {
        // Standing straight: nothing to do until the walker moves.
        SleepLateUpdate();
    }
}

void WalkBob::OnDisable() {
    // A figure put back in the pool stands straight when it comes out again.
    m_Phase = 0.0f;
    Pose(0.0f);
    StopWatching();
    SleepLateUpdate();
}

void WalkBob::Pose(float phase) {
    const float beat = std::sin(phase);
    Owner()->SetLocalPosition(m_RestPosition + glm::vec3(0.0f, std::abs(beat) * m_BobHeight, 0.0f));
    // The two beats' turns are worked out once per pose, not once per limb.
    const float swing = glm::radians(m_SwingAngle * beat);
    const glm::quat turnA = glm::angleAxis(swing, glm::vec3(1.0f, 0.0f, 0.0f));
    // The opposite turn about the same axis is the conjugate: no second sine and cosine.
    const glm::quat turnB = glm::conjugate(turnA);
    for (const Limb& limb : m_SwingA) {
        limb.Object->SetLocalRotation(limb.Rest * turnA);
    }
    for (const Limb& limb : m_SwingB) {
        limb.Object->SetLocalRotation(limb.Rest * turnB);
    }
}
