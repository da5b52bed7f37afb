#pragma once

#include "engine/Component.h"

#include <any>
#include <initializer_list>
#include <string_view>

// Keeps the progress on disk while the airport plays: every IntervalSeconds of play and on the
// frame after a purchase, build, upgrade, claim or reward, the saves are handed to the background
// writer, so a crash or a power loss costs at most those seconds and no frame waits for the disk.
// Also tells the player, through the short notice, when a save was restored from its backup or
// could not be written.
class AutoSave : public engine::Component {
public:
    static constexpr float IntervalSeconds = 30.0f;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    // A player action that changed the progress: save on the next frame.
    void OnProgressChanged(const std::any& arg);

    // The events after which the progress is saved at once.
    static const std::initializer_list<std::string_view>& ProgressEvents();

private:
    float m_SincePlaySave = 0.0f;
    bool m_SaveDue = false;
};
