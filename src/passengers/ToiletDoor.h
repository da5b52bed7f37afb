#pragma once

#include "engine/Component.h"
#include "engine/Json.h"

#include <any>
#include <cstdint>
#include <string>

// The door of one toilet stall. It moves only when told through "ToiletDoorChange": speed 1 plays
// the opening from its start, -1 swings it shut; a repeated command changes nothing.
// Configured: "m_Index" (the door's number 0 to 2 within its part, -1 = no stall; a door below a
// clickable part model answers stall 3 × part index + m_Index), "m_Animator" (the door leaf it
// swings about Y).
class ToiletDoor : public engine::Component {
public:
    static constexpr float OpenAngle = 90.0f;
    static constexpr float SwingSeconds = 0.5f;

    void Configure(const engine::Json& fields);

    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;
    void Update() override;

    std::int32_t Index() const { return m_Index; }
    float DoorState() const { return m_DoorState; }
    // 0 shut, 1 wide open.
    float Openness() const { return m_Openness; }

private:
    void OnToiletDoorChange(const std::any& arg);
    void ApplyPose();

    std::int32_t m_Index = -1;
    engine::GameObject* m_Animator = nullptr;
    std::string m_AnimatorPath;
    float m_DoorState = 0.0f;
    // The animation: its playback speed and how far it has got.
    float m_Speed = 0.0f;
    float m_Openness = 0.0f;
};
