#pragma once

#include "engine/Component.h"
#include "engine/Sequence.h"

// The badge above a passenger's head (an angry face when it gives up). Shown, it hides itself
// again after 10 seconds of game time; while shown it faces the main camera (in drawn frames:
// nothing else looks at which way it faces).
class PeopleEmoji : public engine::Component {
public:
    static constexpr double ShowSeconds = 10.0;

    PeopleEmoji() { LateUpdateInDrawnFramesOnly(); }

    void Show(bool state);

    void LateUpdate() override;

private:
    engine::Sequence HideLater();

    engine::SequenceHandle m_HideSequence;
};
