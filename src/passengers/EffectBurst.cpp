/*
 * Animates the children of an object as an effect that is computed from its age. Start records
 * each child's rest position, outward direction, scale and phase, and Update turns the age into a
 * progress from 0 to 1 that Place applies to each piece. Since nothing builds up from frame to
 * frame except the age, frames that are not drawn can skip the placing. Children added after Start
 * are not animated.
 */
#include "passengers/EffectBurst.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/JsonFields.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

void EffectBurst::Configure(const engine::Json& fields) {
    engine::ui::fields::Read(fields, "m_Lifetime", m_Lifetime);
    engine::ui::fields::Read(fields, "m_Period", m_Period);
    engine::ui::fields::Read(fields, "m_Spread", m_Spread);
    engine::ui::fields::Read(fields, "m_Rise", m_Rise);
    engine::ui::fields::Read(fields, "m_EndScale", m_EndScale);
    engine::ui::fields::Read(fields, "m_Spin", m_Spin);
}

void EffectBurst::Start() {
    const auto& children = Owner()->Children();
    m_Pieces.reserve(children.size());
    for (std::size_t i = 0; i < children.size(); ++i) {
        engine::GameObject* child = children[i];
        const glm::vec3 start = child->LocalPosition();
        const glm::vec3 flat{start.x, 0.0f, start.z};
        // Height is left out of the direction: a piece at (3, 2, 4) has length 5 and drifts along
        // (0.6, 0, 0.8). One at the centre gets a zero direction, which avoids dividing by zero,
        // and only rises.
        const float length = glm::length(flat);
        // The phase spreads the pieces evenly over the loop: four children get 0, 0.25, 0.5 and
        // 0.75.
        m_Pieces.push_back({child, start, length > 1e-4f ? flat / length : glm::vec3(0.0f),
                            child->LocalScale(),
                            static_cast<float>(i) / static_cast<float>(children.size())});
    }
}

void EffectBurst::Update() {
    m_Age += engine::Time::DeltaTime();
    // This check stays ahead of the drawing test so that a burst also ends on time while frames
    // are not drawn.
    if (m_Lifetime > 0.0f && m_Age >= m_Lifetime) {
        engine::GameObject::Destroy(Owner());
        return;
    }
    if (!engine::Engine::Get().FrameIsDrawn()) {
        return; // the pieces follow from the age alone
    }
    for (const Piece& piece : m_Pieces) {
        // When looping, age 3 with period 2 and phase 0.25 gives 1.75, which wraps to 0.75. The
        // lower limit on the period prevents a division by zero.
        const float progress = m_Lifetime > 0.0f
                                   ? m_Age / m_Lifetime
                                   : std::fmod(m_Age / std::max(m_Period, 0.01f) + piece.Phase, 1.0f);
        Place(piece, progress);
    }
    if (m_Spin != 0.0f) {
        Owner()->SetLocalEulerAngles(glm::vec3(0.0f, std::fmod(m_Age * m_Spin, 360.0f), 0.0f));
    }
}

void EffectBurst::Place(const Piece& piece, float progress) const {
    // Fast at first, slowing down: the way a puff or a spark leaves its source.
    const float eased = 1.0f - (1.0f - progress) * (1.0f - progress);
    // At progress 0.5 the eased value is 0.75, so a spread of 2 has already moved the piece 1.5
    // units.
    piece.Object->SetLocalPosition(piece.Start + piece.Direction * (m_Spread * eased) +
                                   glm::vec3(0.0f, m_Rise * eased, 0.0f));
    // Scale follows the plain progress, not the eased one: with an end scale of 0, half the run
    // leaves half the size.
    piece.Object->SetLocalScale(piece.Scale * (1.0f + (m_EndScale - 1.0f) * progress));
}
