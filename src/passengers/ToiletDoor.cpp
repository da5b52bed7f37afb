/*
 * Swings one stall door in answer to ToiletDoorChangeEvent. The handler picks out commands for its
 * own index and stores the speed; Update then integrates that speed into m_Openness, and ApplyPose
 * turns it into an angle. Start must settle the index first, because commands are matched against
 * the final number.
 */
#include "passengers/ToiletDoor.h"

#include "core/EventManager.h"
#include "core/FacilityPart.h"
#include "data/SharedRecords.h"
#include "engine/GameObject.h"
#include "engine/ObjectPath.h"
#include "engine/Time.h"
#include "engine/ui/JsonFields.h"

#include <algorithm>

namespace {
constexpr std::int32_t DoorsPerPart = 3;
} // namespace

void ToiletDoor::Configure(const engine::Json& fields) {
    engine::ui::fields::Read(fields, "m_Index", m_Index);
    engine::ui::fields::Read(fields, "m_Animator", m_AnimatorPath);
}

void ToiletDoor::OnEnable() {
    EventManager::Add(GameDefine::ToiletDoorChangeEvent, this, &ToiletDoor::OnToiletDoorChange);
}

void ToiletDoor::OnDestroy() {
    EventManager::Remove(GameDefine::ToiletDoorChangeEvent, this, &ToiletDoor::OnToiletDoorChange);
}

void ToiletDoor::Start() {
    if (const auto* part = Owner()->GetComponentInChildren<FacilityPart>(true);
        part != nullptr && m_Index >= 0) {
        // Makes the number unique across parts: door 2 of part index 1 becomes 3 × 1 + 2 = 5. A
        // negative index is left alone.
        m_Index += DoorsPerPart * part->GetPartIndex();
    }
    m_Animator = m_AnimatorPath.empty() ? nullptr : engine::ResolveObjectPath(*Owner(), m_AnimatorPath);
    m_Speed = 0.0f;
}

void ToiletDoor::OnToiletDoorChange(const std::any& arg) {
    const auto* door = std::any_cast<ToiletDoorData>(&arg);
    if (door == nullptr || door->Index != m_Index ||
        static_cast<std::int32_t>(door->Value) == static_cast<std::int32_t>(m_DoorState)) {
        return;
    }
    m_DoorState = door->Value;
    m_Speed = door->Value;
    if (m_Speed > 0.0f) {
        // Only opening rewinds; closing continues from wherever the leaf stands.
        m_Openness = 0.0f;
    }
}

void ToiletDoor::Update() {
    if (m_Speed == 0.0f) {
        return;
    }
    // At speed 1 a 0.1 s frame adds 0.1 / 0.5 = 0.2, or 18 degrees. The speed stays set after the
    // swing, and the clamp holds the end pose.
    m_Openness = std::clamp(m_Openness + m_Speed * engine::Time::DeltaTime() / SwingSeconds, 0.0f, 1.0f);
    ApplyPose();
}

void ToiletDoor::ApplyPose() {
    if (m_Animator != nullptr) {
        m_Animator->SetLocalEulerAngles({0.0f, m_Openness * OpenAngle, 0.0f});
    }
}
