#pragma once

#include "engine/Component.h"
#include "engine/Json.h"

#include <glm/vec3.hpp>
#include <vector>

// The motion of the small effects (the spawn sparkle, the smoke, the coin burst): every child piece
// drifts away from the centre along its own direction and rises while its scale eases toward an end
// size. A burst with a lifetime removes its object when it is over; one without loops for as long as
// it lives, each piece starting over in turn (the smoke).
//
// Prefab fields: "m_Lifetime" (seconds; 0 loops), "m_Period" (seconds of one loop), "m_Spread" and
// "m_Rise" (units over one run), "m_EndScale" (scale factor at the end of a run), "m_Spin" (degrees
// per second about the vertical axis).
class EffectBurst : public engine::Component {
public:
    void Configure(const engine::Json& fields);
    void Start() override;
    void Update() override;

private:
    struct Piece {
        engine::GameObject* Object = nullptr;
        glm::vec3 Start{0.0f};
        glm::vec3 Direction{0.0f};
        glm::vec3 Scale{1.0f};
        // Where in its loop the piece starts, 0..1.
        float Phase = 0.0f;
    };
    void Place(const Piece& piece, float progress) const;

    float m_Lifetime = 1.0f;
    float m_Period = 1.0f;
    float m_Spread = 1.0f;
    float m_Rise = 0.0f;
    float m_EndScale = 0.0f;
    float m_Spin = 0.0f;
    float m_Age = 0.0f;
    std::vector<Piece> m_Pieces;
};
