#pragma once

// The minute-on, minute-off rhythm of the HUD's boost offers: real (unscaled) seconds are counted
// only once the tutorial is over, and every DelayTime seconds the offer flips between shown and
// hidden.
class RealTimeToggle {
public:
    float DelayTime = 60.0f;
    float TimeCount = 0.0f;
    bool IsShow = false;

    // Counts this frame's real time; true when the offer flipped (IsShow is the new state).
    bool Tick();
    // Starts the count again from nothing, in the given state.
    void Restart(bool shown) {
        IsShow = shown;
        TimeCount = 0.0f;
    }
};
