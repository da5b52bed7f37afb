#pragma once

#include "engine/Engine.h"

#include <SDL.h>
#include <glm/vec2.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// One finger on the screen this frame. Positions are screen pixels, origin at the bottom-left
// corner, y up (the UI's screen space).
struct Touch {
    int FingerId = 0;
    glm::vec2 Position{0.0f};
    glm::vec2 DeltaPosition{0.0f};
    TouchPhase Phase = TouchPhase::Began;
};

enum class PointerAction { Down, Move, Up, Cancel };

// Touch input, the way a phone game reads it. On the desktop the left mouse button is the first
// finger (id 0, present only while the button is held) and the mouse wheel stands in for a
// two-finger pinch; SDL's touch events are honoured where the device has them.
//
// Events are queued as they arrive (from the window's event listener or a test) and take effect
// at the start of the next frame. A finger that goes down and up between two frames still has
// one frame in which it began and a later one in which it ended.
class Input {
public:
    // Pixels of pinch (change of the distance between two fingers) per wheel notch.
    static constexpr float WheelPinchPixels = 60.0f;

    // For the window's event listener.
    static void ProcessEvent(const SDL_Event& event);
    // For headless tests: a finger (or the mouse, id 0) at a screen point.
    static void InjectPointer(PointerAction action, glm::vec2 position, int fingerId = 0);
    // For headless tests: a pinch by this many pixels (positive: fingers spread apart), made by
    // the wheel with the mouse at `at`.
    static void InjectPinch(float pixels, glm::vec2 at);
    // For headless tests: a key going down or up.
    static void InjectKey(SDL_Keycode key, bool down);
    // For headless tests: text typed on the keyboard (UTF-8).
    static void InjectText(std::string_view text);

    // Applies the queued events; once per frame (further calls in the same frame do nothing).
    static void BeginFrame();
    // Forgets every finger and queued event and turns multi-touch back on.
    static void Reset();

    static int TouchCount();
    // Touch `index` of this frame (0 = the first finger); a default touch when out of range.
    static Touch GetTouch(int index);
    // The first finger, seen as a mouse. Only button 0 exists.
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButton(int button);
    static bool GetMouseButtonUp(int button);
    static glm::vec2 MousePosition();
    // How much two fingers spread (positive) or closed this frame, wheel included.
    static float PinchDelta();
    // Keys: went down this frame (key repeat aside), or held.
    static bool GetKeyDown(SDL_Keycode key);
    static bool GetKey(SDL_Keycode key);
    // The text typed this frame (UTF-8), in order.
    static const std::string& TypedText();
    // Where the mouse was when the wheel turned this frame; nullopt when it did not.
    static std::optional<glm::vec2> WheelPoint();

    // With multi-touch off only the first finger counts.
    static bool MultiTouchEnabled();
    static void SetMultiTouchEnabled(bool enabled);
};

// Runs Input::BeginFrame at the start of every frame.
class InputSystem : public FrameSystem {
public:
    void Step(const FrameClock& clock) override;
};

} // namespace engine
