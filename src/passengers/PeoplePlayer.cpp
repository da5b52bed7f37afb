/*
 * Moves a single passenger, holds its patience timer and reports back through stored callbacks.
 * StartMove asks the agent for a path, OnPathAnswered lets it walk, and Update watches for
 * arrival, filling in with WalkStraight when the agent has stopped short or found no path. Each
 * frame the patience is handled before the movement, and both are skipped while the passenger is
 * hidden. Arrival and patience each drop their own state before calling out, because the callbacks
 * may give the passenger new orders.
 */
#include "passengers/PeoplePlayer.h"

#include "core/GlobalData.h"
#include "engine/GameObject.h"
#include "engine/ObjectPath.h"
#include "engine/Prefab.h"
#include "engine/Time.h"
#include "engine/nav/NavAgent.h"
#include "engine/ui/JsonFields.h"
#include "passengers/PeopleEmoji.h"

#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>
#include <glm/matrix.hpp>

namespace {
constexpr float WalkHeight = 0.01f;
constexpr std::string_view SmokePath = "Effect/Smoke";
} // namespace

void PeoplePlayer::Configure(const engine::Json& fields) {
    engine::ui::fields::Read(fields, "m_PeopleEmoji", m_EmojiPath);
    engine::ui::fields::Read(fields, "m_Animator", m_AnimatorPath);
}

void PeoplePlayer::Awake() {
    if (!m_EmojiPath.empty()) {
        if (engine::GameObject* badge = engine::ResolveObjectPath(*Owner(), m_EmojiPath)) {
            m_PeopleEmoji = badge->GetComponent<PeopleEmoji>();
        }
    }
    if (!m_AnimatorPath.empty()) {
        m_Animator = engine::ResolveObjectPath(*Owner(), m_AnimatorPath);
    }
    FindAgent();
}

// Awake, Init and SetSpeed all come through here, so the agent exists whichever of them runs
// first. The early return keeps the path callback from being registered more than once.
void PeoplePlayer::FindAgent() {
    if (m_Agent != nullptr) {
        return;
    }
    m_Agent = Owner()->GetComponent<engine::NavAgent>();
    if (m_Agent == nullptr) {
        m_Agent = Owner()->AddComponent<engine::NavAgent>();
    }
    m_Agent->OnPath(Life(), [this](engine::NavAgent&, bool found) { OnPathAnswered(found); });
}

void PeoplePlayer::Init(GameDefine::PeopleTargetState targetstate, GameDefine::PeoplePathState pathstate,
                        const glm::vec3& point) {
    FindAgent();
    // The old walk is dropped before the passenger is placed, so a reused one does not set off
    // from its new spawn point to its last target.
    m_Agent->Stop();
    m_Target = nullptr;
    Owner()->SetPosition(point);
    m_PeopleTargetPathState = {targetstate, pathstate};
    ShowEmoji(false);
}

// Hiding does not deactivate the object: it parks it far away, stops its animation, and lets the
// flag make Update return early.
void PeoplePlayer::Show(bool state) {
    m_IsActive = state;
    EnableAnimator(state);
    if (!state) {
        m_Agent->Stop();
        m_Target = nullptr;
        Owner()->SetPosition(HiddenPosition);
    }
}

void PeoplePlayer::EnableAnimator(bool enabled) {
    if (m_Animator == nullptr) {
        return;
    }
    for (const auto& component : m_Animator->Components()) {
        component->SetEnabled(enabled);
    }
}

void PeoplePlayer::StartMove(engine::GameObject* target, PathEndCall call) {
    m_Target = target;
    m_PathEndCall = std::move(call);
    if (target == nullptr) {
        return;
    }
    const glm::vec3 position = target->Position();
    m_TargetPoint = {position.x, WalkHeight, position.z};
    const engine::GameObject* parent = Owner()->Parent();
    // Update measures and walks in local space, so the world point is converted once here. With a
    // parent at (10, 0, 0), unturned and unscaled, the world point (12, 0.01, 5) becomes (2, 0.01,
    // 5).
    m_LocalTargetPoint =
        parent != nullptr ? glm::vec3(glm::inverse(parent->LocalToWorld()) * glm::vec4(m_TargetPoint, 1.0f))
                          : m_TargetPoint;
    // A fresh request every time: an earlier arrival may have left the agent on a stale path.
    m_Agent->Stop();
    m_Agent->SetDestination(m_TargetPoint);
}

// A failed search enables nothing here; Update sees the agent's NoPath state and walks the
// passenger straight instead.
void PeoplePlayer::OnPathAnswered(bool found) {
    if (found) {
        m_Agent->SetCanMove(true);
    }
}

// Calling this while a patience is already running replaces the callback and starts the full time
// again.
void PeoplePlayer::SetLeave(LeaveCall call) {
    m_LeaveCall = std::move(call);
    m_LeaveTime = PatienceSeconds;
    m_IsLeave = true;
}

void PeoplePlayer::ClearLeave() {
    m_LeaveCall = nullptr;
    m_LeaveTime = 0.0f;
    m_IsLeave = false;
}

void PeoplePlayer::SetSpeed(float speed) {
    FindAgent();
    m_Agent->SetMaxSpeed(speed);
}

float PeoplePlayer::GetSpeed() const {
    return m_Agent != nullptr ? m_Agent->MaxSpeed() : WalkingSpeed;
}

void PeoplePlayer::ShowEmoji(bool state) {
    if (m_PeopleEmoji != nullptr) {
        m_PeopleEmoji->Show(state);
    }
}

// Keeps at most one smoke effect: showing it twice adds no second one, and hiding it when there is
// none does nothing.
void PeoplePlayer::ShowSmoking(bool show) {
    if (show) {
        if (m_Smoke == nullptr) {
            m_Smoke = engine::Prefab::Instantiate(SmokePath, Owner());
        }
    } else if (m_Smoke != nullptr) {
        engine::GameObject::Destroy(m_Smoke);
        m_Smoke = nullptr;
    }
}

void PeoplePlayer::SetPeopleTargetState(GameDefine::PeopleTargetState targetstate,
                                        GameDefine::PeoplePathState pathstate) {
    m_PeopleTargetPathState = {targetstate, pathstate};
}

void PeoplePlayer::RefreshArrivalRadius() {
    s_ArrivalRadius = GlobalData::Instance().PeopleToTarget;
}

void PeoplePlayer::Update() {
    if (!m_IsActive) {
        return;
    }
    const float deltaTime = engine::Time::DeltaTime();
    if (m_IsLeave) {
        m_LeaveTime -= deltaTime;
        if (m_LeaveTime <= 0.0f) {
            // Taken out first: the callback may start a new patience.
            LeaveCall call = std::move(m_LeaveCall);
            m_LeaveCall = nullptr;
            m_LeaveTime = 0.0f;
            m_IsLeave = false;
            if (call) {
                call(this);
            }
        }
    }
    // Tested after the patience callback, which may have hidden the passenger and so cleared its
    // target.
    if (m_Target == nullptr) {
        return;
    }
    if (glm::distance(Owner()->LocalPosition(), m_LocalTargetPoint) < s_ArrivalRadius) {
        Arrive();
        return;
    }
    const auto state = m_Agent->GetState();
    if (state == engine::NavAgent::State::Arrived || state == engine::NavAgent::State::NoPath) {
        WalkStraight(deltaTime);
    }
}

void PeoplePlayer::WalkStraight(float deltaTime) {
    const glm::vec3 position = Owner()->LocalPosition();
    const glm::vec3 ahead = m_LocalTargetPoint - position;
    const float distance = glm::length(ahead);
    const float step = m_Agent->MaxSpeed() * deltaTime;
    // At speed 5 and a frame of 0.02 seconds the step is 0.1, so from 0.5 away the passenger
    // covers a fifth of the gap. Landing on the point once the step reaches it prevents
    // overshooting, and also keeps a distance of zero out of the division.
    Owner()->SetLocalPosition(step >= distance ? m_LocalTargetPoint : position + ahead * (step / distance));
}

void PeoplePlayer::Arrive() {
    Owner()->SetPosition(m_TargetPoint);
    Owner()->SetRotation(m_Target->Rotation());
    m_Agent->SetCanMove(false);
    // Cleared once its rotation has been read but before the callback runs; clearing it later
    // would wipe the target of a StartMove made inside the callback.
    m_Target = nullptr;
    if (m_PathEndCall) {
        // A copy: the callback usually sends the passenger on and so replaces it.
        PathEndCall call = m_PathEndCall;
        call(this);
    }
}
