#pragma once

#include "engine/Component.h"
#include "engine/Json.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <string>
#include <vector>

// The walk of a passenger figure: while the figure moves, its body bobs up on every step and two
// groups of limbs swing back and forth in opposite beats (left leg with right arm, and the other
// pair); standing, it comes to rest. Put it on the figure's body, a child of the object that walks.
//
// It only shows, so it runs in drawn frames alone and catches up there on the steps walked in
// between. Standing, it leaves the frame's walk and listens for its walker's next move to wake it
// (only then: a walking figure is not told of every step), so a crowd that stands in queues
// costs the frame nothing.
//
// Prefab fields: "m_SwingA", "m_SwingB" (lists of object paths of the limbs of each beat, turned
// about their local x axis), "m_BobHeight" (units), "m_SwingAngle" (degrees), "m_StepsPerSecond".
class WalkBob : public engine::Component, private engine::MoveListener {
public:
    WalkBob() { LateUpdateInDrawnFramesOnly(); }
    void Configure(const engine::Json& fields);
    void Awake() override;
    void OnEnable() override;
    void LateUpdate() override;
    void OnDisable() override;

    bool IsWalking() const { return m_Walking; }

private:
    struct Limb {
        engine::GameObject* Object = nullptr;
        glm::quat Rest{1.0f, 0.0f, 0.0f, 0.0f};
    };
    void Pose(float phase);
    void OnMoved() override;
    const engine::GameObject* Walker() const;
    // Listens for the walker's next move; false when another listener has it (or there is no
    // walker), and the figure then looks every drawn frame.
    bool WatchWalker();
    void StopWatching();

    std::vector<std::string> m_SwingAPaths;
    std::vector<std::string> m_SwingBPaths;
    std::vector<Limb> m_SwingA;
    std::vector<Limb> m_SwingB;
    float m_BobHeight = 0.06f;
    float m_SwingAngle = 28.0f;
    float m_StepsPerSecond = 2.4f;
    glm::vec3 m_RestPosition{0.0f};
    glm::vec3 m_LastWalkerPosition{0.0f};
    float m_Phase = 0.0f;
    // The game time the step phase has been carried up to.
    double m_PhaseTime = 0.0;
    bool m_Walking = false;
    // The walker this figure listens to while it stands asleep.
    engine::GameObject* m_Watched = nullptr;
};
