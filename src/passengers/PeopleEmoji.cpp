/*
 * Shows or hides the badge, keeping at most one pending sequence to hide it, and copies the main
 * camera's rotation onto it.
 */
#include "passengers/PeopleEmoji.h"

#include "engine/GameObject.h"
#include "engine/render/Camera.h"

void PeopleEmoji::Show(bool state) {
    // Showing it again restarts the full wait.
    StopSequence(m_HideSequence);
    m_HideSequence = {};
    Owner()->SetActive(state);
    if (state) {
        m_HideSequence = StartSequence(HideLater());
    }
}

engine::Sequence PeopleEmoji::HideLater() {
    co_await engine::Wait(ShowSeconds);
    m_HideSequence = {};
    Owner()->SetActive(false);
}

void PeopleEmoji::LateUpdate() {
    if (const engine::Camera* camera = engine::Camera::Main()) {
        Owner()->SetRotation(camera->Owner()->Rotation());
    }
}
