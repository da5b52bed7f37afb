#pragma once

#include "data/GameDefine.h"
#include "engine/Component.h"
#include "engine/Json.h"
#include "engine/Sequence.h"
#include "passengers/TargetPointBase.h"

#include <cstdint>
#include <functional>
#include <glm/vec3.hpp>
#include <string>

namespace engine {
class NavAgent;
}
class PeopleEmoji;

// One walking passenger. It has no will of its own: it holds its two-part routing state, walks
// wherever a service point sends it, waits out its patience, and calls the service point back
// when it arrives or gives up. The service points make every decision.
//
// Configured fields (paths from the passenger's object): "m_PeopleEmoji", the badge child carrying
// a PeopleEmoji; "m_Animator", the object whose components animate the figure (they run only
// while the passenger is shown). The path-finding agent is the object's NavAgent (added when the
// model has none).
class PeoplePlayer : public engine::Component {
public:
    using PathEndCall = std::function<void(PeoplePlayer*)>;
    using LeaveCall = std::function<void(PeoplePlayer*)>;

    struct PeopleTargetPathState {
        GameDefine::PeopleTargetState TargetState = GameDefine::PeopleTargetState::StateNull;
        GameDefine::PeoplePathState PathState = GameDefine::PeoplePathState::StateNull;
    };

    static constexpr float WalkingSpeed = 5.0f;
    static constexpr float PatienceSeconds = 50.0f;
    // Where a passenger waits while it is in the pool.
    static constexpr glm::vec3 HiddenPosition{100000.0f, 100000.0f, 100000.0f};

    void Configure(const engine::Json& fields);

    void Init(GameDefine::PeopleTargetState targetstate, GameDefine::PeoplePathState pathstate,
              const glm::vec3& point);
    void Show(bool state);
    bool IsActive() const { return m_IsActive; }

    // Walks to (x, 0.01, z) of the target; `call` runs once on arrival. A new StartMove replaces the
    // destination and the callback.
    void StartMove(engine::GameObject* target, PathEndCall call);
    engine::GameObject* GetTarget() const { return m_Target; }
    // Patience: `call` runs once after 50 seconds of game time unless cleared or restarted first.
    void SetLeave(LeaveCall call);
    void ClearLeave();
    bool IsLeaving() const { return m_IsLeave; }
    void SetSpeed(float speed);
    float GetSpeed() const;
    void ShowEmoji(bool state);
    void ShowSmoking(bool show);
    bool IsSmoking() const { return m_Smoke != nullptr; }

    void SetPeopleTargetState(GameDefine::PeopleTargetState targetstate,
                              GameDefine::PeoplePathState pathstate);
    const PeopleTargetPathState& GetPeopleTargetState() const { return m_PeopleTargetPathState; }

    void SetRankId(std::int32_t id) { m_RankId = id; }
    std::int32_t GetRankId() const { return m_RankId; }
    void SetRankIndex(std::int32_t index) { m_RankIndex = index; }
    std::int32_t GetRankindex() const { return m_RankIndex; }
    void ResetRankIndex() { m_RankIndex = -1; }
    void SetChairTarget(TargetPointBase::ChairTarget* chair) { m_ChairTarget = chair; }
    TargetPointBase::ChairTarget* GetChairTarget() const { return m_ChairTarget; }
    void SetPlanePlatformIndex(std::int32_t index) { m_PlanePlatformIndex = index; }
    std::int32_t GetPlanePlatformIndex() const { return m_PlanePlatformIndex; }
    void SetPeopleLeaveChair(engine::SequenceHandle handle) { m_PeopleLeaveChair = handle; }
    engine::SequenceHandle GetPeopleLeaveChair() const { return m_PeopleLeaveChair; }

    // The arrival radius of every passenger for this frame, read once from the data hub by the
    // passenger factory before the passengers move.
    static void RefreshArrivalRadius();

    void Awake() override;
    void Update() override;

private:
    void FindAgent();
    void OnPathAnswered(bool found);
    // The last stretch the nav mesh cannot give (a target beside furniture, or no path at all) is
    // walked straight, so a passenger always reaches the point it was sent to.
    void WalkStraight(float deltaTime);
    void Arrive();
    void EnableAnimator(bool enabled);

    PathEndCall m_PathEndCall;
    LeaveCall m_LeaveCall;
    PeopleEmoji* m_PeopleEmoji = nullptr;
    engine::GameObject* m_Animator = nullptr;
    engine::NavAgent* m_Agent = nullptr;
    engine::GameObject* m_Target = nullptr;
    glm::vec3 m_TargetPoint{0.0f};
    // The same point in the space of the passenger's parent, which holds still.
    glm::vec3 m_LocalTargetPoint{0.0f};
    PeopleTargetPathState m_PeopleTargetPathState;
    std::int32_t m_RankId = -1;
    std::int32_t m_RankIndex = -1;
    TargetPointBase::ChairTarget* m_ChairTarget = nullptr;
    bool m_IsLeave = false;
    float m_LeaveTime = 0.0f;
    engine::GameObject* m_Smoke = nullptr;
    std::int32_t m_PlanePlatformIndex = 0;
    engine::SequenceHandle m_PeopleLeaveChair;
    bool m_IsActive = false;

    static inline float s_ArrivalRadius = 0.2f;

    std::string m_EmojiPath;
    std::string m_AnimatorPath;
};
