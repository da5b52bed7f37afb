/*
 * Turns SDL events and injected ones into a steady picture of touches, keys, pinch and typed text
 * for each frame. ProcessEvent and the Inject functions only queue; BeginFrame first ages the
 * state of the last frame, then applies the queue in order until an event has to wait. The getters
 * read the one shared InputState, so between two BeginFrame calls their answers hold, apart from
 * Reset and the multi-touch switch. The left mouse button acts as finger 0, and the mouse getters
 * read the first touch in the list, whichever pointer made it.
 */
#include "engine/Input.h"

#include "engine/ui/Screen.h"

#include <algorithm>
#include <glm/geometric.hpp>
#include <optional>
#include <string>
#include <utility>

namespace engine {

namespace {

// Type tells which fields count: a pinch uses Position and PinchPixels, a key only Key, a pointer
// the rest.
struct PendingEvent {
    enum Kind { Pointer, Pinch, KeyDown, KeyUp } Type = Pointer;
    PointerAction Action = PointerAction::Down;
    glm::vec2 Position{0.0f};
    int FingerId = 0;
    float PinchPixels = 0.0f;
    SDL_Keycode Key = SDLK_UNKNOWN;
};

// A slot outlives its touch: it stays in the list with its final phase until the next BeginFrame,
// so that readers can see the end.
struct TouchSlot {
    Touch State;
    // The touch went down (or up) during the current frame's event batch.
    bool BeganThisFrame = false;
    bool EndedThisFrame = false;
};

// Exists from the finger-down event to the finger-up event as they are queued, which can be
// earlier than when they are applied.
struct SdlFinger {
    SDL_FingerID Device;
    int FingerId;
};

struct InputState {
    std::vector<PendingEvent> Pending;
    std::vector<TouchSlot> Touches;
    std::vector<SdlFinger> SdlFingers;
    float Pinch = 0.0f;
    std::optional<glm::vec2> PinchPoint;
    std::vector<SDL_Keycode> KeysHeld;
    // Holds only the presses of this frame, while KeysHeld lasts until the key goes up.
    std::vector<SDL_Keycode> KeysPressed;
    // Typed text waiting for the next frame, and the text of this frame.
    std::string PendingTyped;
    std::string Typed;
    bool MultiTouch = true;
    std::optional<std::uint64_t> LastFrame;
};

// Created on first use, so it is ready whatever the order of static initialisation.
InputState& State() {
    static InputState state;
    return state;
}

// Skips ended and cancelled slots, which may still be listed under the same id. The pointer holds
// only until Touches changes.
TouchSlot* FindTouch(int fingerId) {
    for (TouchSlot& slot : State().Touches) {
        if (slot.State.FingerId == fingerId && slot.State.Phase != TouchPhase::Ended &&
            slot.State.Phase != TouchPhase::Canceled) {
            return &slot;
        }
    }
    return nullptr;
}

// False when the event has to wait for the next frame.
bool Apply(const PendingEvent& event) {
    InputState& state = State();
    if (event.Type == PendingEvent::Pinch) {
        // Several pinch events in one frame add up, and the last position wins.
        state.Pinch += event.PinchPixels;
        state.PinchPoint = event.Position;
        return true;
    }
    if (event.Type == PendingEvent::KeyDown || event.Type == PendingEvent::KeyUp) {
        // A second down for a held key is no new press. A key pressed and released within one
        // frame leaves KeysHeld but stays in KeysPressed, so GetKeyDown still reports it.
        const bool held =
            std::find(state.KeysHeld.begin(), state.KeysHeld.end(), event.Key) != state.KeysHeld.end();
        if (event.Type == PendingEvent::KeyUp) {
            std::erase(state.KeysHeld, event.Key);
        } else if (!held) {
            state.KeysHeld.push_back(event.Key);
            state.KeysPressed.push_back(event.Key);
        }
        return true;
    }
    TouchSlot* slot = FindTouch(event.FingerId);
    switch (event.Action) {
    case PointerAction::Down:
        // The finger is already down; true drops the event instead of holding it back.
        if (slot != nullptr) {
            return true;
        }
        // The finger was lifted in this same frame. Its new press waits, so that readers see the
        // old touch end before the new one begins.
        for (const TouchSlot& other : state.Touches) {
            if (other.State.FingerId == event.FingerId && other.EndedThisFrame) {
                return false;
            }
        }
        // A slot that has just ended still counts here. The later moves and the release of a
        // dropped press find no slot and are dropped as well.
        if (!state.MultiTouch && !state.Touches.empty()) {
            return true;
        }
        state.Touches.push_back(
            {{event.FingerId, event.Position, {0.0f, 0.0f}, TouchPhase::Began}, true, false});
        return true;
    case PointerAction::Move:
        if (slot != nullptr) {
            // Moves within a frame add up: from 10 to 14 to 19 gives a delta of 4 + 5 = 9.
            slot->State.DeltaPosition += event.Position - slot->State.Position;
            slot->State.Position = event.Position;
            // A touch that began in this frame keeps Began even if it moves, so the press is not
            // hidden.
            if (slot->State.Phase == TouchPhase::Stationary) {
                slot->State.Phase = TouchPhase::Moved;
            }
        }
        return true;
    case PointerAction::Up:
    case PointerAction::Cancel:
        if (slot == nullptr) {
            return true;
        }
        // A tap that starts and ends between two frames is spread out: Began in the first, Ended
        // in the second, gone in the third.
        if (slot->BeganThisFrame) {
            return false;
        }
        slot->State.DeltaPosition += event.Position - slot->State.Position;
        slot->State.Position = event.Position;
        slot->State.Phase = event.Action == PointerAction::Up ? TouchPhase::Ended : TouchPhase::Canceled;
        slot->EndedThisFrame = true;
        return true;
    }
    return true;
}

// Window points (top-left origin) to screen pixels (bottom-left origin).
glm::vec2 FromWindowPoint(Uint32 windowId, int x, int y) {
    // With an 800x600 window and a 1600x1200 drawable the scale is 2, so the point (100, 50)
    // becomes (200, 1200 - 100) = (200, 1100). Without a usable window the scale stays 1 and the
    // screen height is used.
    glm::vec2 scale{1.0f};
    float height = static_cast<float>(ui::Screen::Size().y);
    if (SDL_Window* window = SDL_GetWindowFromID(windowId)) {
        int windowWidth = 0, windowHeight = 0, drawableWidth = 0, drawableHeight = 0;
        SDL_GetWindowSize(window, &windowWidth, &windowHeight);
        SDL_GL_GetDrawableSize(window, &drawableWidth, &drawableHeight);
        if (windowWidth > 0 && windowHeight > 0 && drawableHeight > 0) {
            scale = {static_cast<float>(drawableWidth) / static_cast<float>(windowWidth),
                     static_cast<float>(drawableHeight) / static_cast<float>(windowHeight)};
            height = static_cast<float>(drawableHeight);
        }
    }
    return {static_cast<float>(x) * scale.x, height - static_cast<float>(y) * scale.y};
}

// The queue is searched too, because a lifted finger leaves SdlFingers while its events may still
// wait there. Key and pinch events carry a FingerId of 0 that means nothing, so only pointer
// events count.
bool IdInUse(int id) {
    const InputState& state = State();
    auto same = [id](const auto& entry) { return entry.FingerId == id; };
    return std::any_of(state.SdlFingers.begin(), state.SdlFingers.end(), same) ||
           std::any_of(state.Touches.begin(), state.Touches.end(),
                       [id](const TouchSlot& slot) { return slot.State.FingerId == id; }) ||
           std::any_of(state.Pending.begin(), state.Pending.end(), [id](const PendingEvent& event) {
               return event.Type == PendingEvent::Pointer && event.FingerId == id;
           });
}

// SDL's finger ids are large numbers; fingers get the smallest id no other pointer holds.
int FingerIdFor(SDL_FingerID device, bool allocate) {
    auto& fingers = State().SdlFingers;
    for (const SdlFinger& finger : fingers) {
        if (finger.Device == device) {
            return finger.FingerId;
        }
    }
    // A move or release of a finger whose press was not seen gets -1, and ProcessEvent ignores it.
    if (!allocate) {
        return -1;
    }
    int id = 0;
    while (IdInUse(id)) {
        ++id;
    }
    fingers.push_back({device, id});
    return id;
}

void QueuePointer(PointerAction action, glm::vec2 position, int fingerId) {
    State().Pending.push_back({PendingEvent::Pointer, action, position, fingerId, 0.0f});
}

} // namespace

void Input::ProcessEvent(const SDL_Event& event) {
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        // SDL also makes mouse events out of touches; leaving those out keeps one finger from
        // counting twice.
        if (event.button.button == SDL_BUTTON_LEFT && event.button.which != SDL_TOUCH_MOUSEID) {
            QueuePointer(event.type == SDL_MOUSEBUTTONDOWN ? PointerAction::Down : PointerAction::Up,
                         FromWindowPoint(event.button.windowID, event.button.x, event.button.y), 0);
        }
        break;
    case SDL_MOUSEMOTION:
        if ((event.motion.state & SDL_BUTTON_LMASK) != 0 && event.motion.which != SDL_TOUCH_MOUSEID) {
            QueuePointer(PointerAction::Move,
                         FromWindowPoint(event.motion.windowID, event.motion.x, event.motion.y), 0);
        }
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        if (event.key.repeat == 0) {
            InjectKey(event.key.keysym.sym, event.type == SDL_KEYDOWN);
        }
        break;
    case SDL_TEXTINPUT:
        InjectText(event.text.text);
        break;
    case SDL_MOUSEWHEEL: {
        float notches = static_cast<float>(event.wheel.y);
        // A flipped wheel reports the opposite sign, so it is turned back.
        if (event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) {
            notches = -notches;
        }
        InjectPinch(notches * WheelPinchPixels,
                    FromWindowPoint(event.wheel.windowID, event.wheel.mouseX, event.wheel.mouseY));
        break;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        glm::vec2 screen = glm::vec2(ui::Screen::Size());
        // SDL gives finger positions as fractions from the top left. On a screen 1000 pixels high,
        // y = 0.25 becomes 0.75 * 1000 = 750 from the bottom.
        glm::vec2 position{event.tfinger.x * screen.x, (1.0f - event.tfinger.y) * screen.y};
        int id = FingerIdFor(event.tfinger.fingerId, event.type == SDL_FINGERDOWN);
        if (id < 0) {
            break;
        }
        PointerAction action = event.type == SDL_FINGERDOWN ? PointerAction::Down
                               : event.type == SDL_FINGERUP ? PointerAction::Up
                                                            : PointerAction::Move;
        QueuePointer(action, position, id);
        if (event.type == SDL_FINGERUP) {
            // Done after queueing, so the release still carries the id; IdInUse then finds it in
            // the queue and does not give it away.
            std::erase_if(State().SdlFingers,
                          [&](const SdlFinger& finger) { return finger.Device == event.tfinger.fingerId; });
        }
        break;
    }
    default:
        break;
    }
}

// The position is taken as screen pixels with a bottom-left origin, without conversion. The caller
// picks the id, which shares one number range with the mouse and SDL's fingers.
void Input::InjectPointer(PointerAction action, glm::vec2 position, int fingerId) {
    QueuePointer(action, position, fingerId);
}

void Input::InjectKey(SDL_Keycode key, bool down) {
    PendingEvent event;
    event.Type = down ? PendingEvent::KeyDown : PendingEvent::KeyUp;
    event.Key = key;
    State().Pending.push_back(event);
}

void Input::InjectPinch(float pixels, glm::vec2 at) {
    State().Pending.push_back({PendingEvent::Pinch, {}, at, 0, pixels});
}

void Input::BeginFrame() {
    InputState& state = State();
    std::uint64_t frame = Engine::Exists() ? Engine::Get().Clock().FrameCount : 0;
    // A second call in the same engine frame must not age the touches again. Without an engine
    // each call counts as a new frame.
    if (state.LastFrame == frame && Engine::Exists()) {
        return;
    }
    state.LastFrame = frame;
    ui::Screen::SyncWithWindow();

    // Has to come before the queue is applied: slots that ended last frame go, and the others
    // return to Stationary so that a new move can mark them Moved.
    std::erase_if(state.Touches, [](const TouchSlot& slot) {
        return slot.State.Phase == TouchPhase::Ended || slot.State.Phase == TouchPhase::Canceled;
    });
    for (TouchSlot& slot : state.Touches) {
        slot.State.Phase = TouchPhase::Stationary;
        slot.State.DeltaPosition = {0.0f, 0.0f};
        slot.BeganThisFrame = false;
        slot.EndedThisFrame = false;
    }
    state.Pinch = 0.0f;
    state.PinchPoint.reset();
    state.KeysPressed.clear();
    // Typed text does not pass through the event queue, so an event that has to wait does not hold
    // it back.
    state.Typed = std::exchange(state.PendingTyped, {});

    std::size_t applied = 0;
    // Stops at the first event that has to wait; it and all those behind it stay queued, which
    // keeps their order.
    while (applied < state.Pending.size() && Apply(state.Pending[applied])) {
        ++applied;
    }
    state.Pending.erase(state.Pending.begin(), state.Pending.begin() + static_cast<std::ptrdiff_t>(applied));

    // Two real fingers that both moved on from last frame pinch by the change of their distance.
    if (state.Touches.size() >= 2) {
        const Touch& a = state.Touches[0].State;
        const Touch& b = state.Touches[1].State;
        if (a.Phase != TouchPhase::Began && b.Phase != TouchPhase::Began) {
            float now = glm::length(a.Position - b.Position);
            // Position minus delta is where the finger was last frame. If one finger rests at (0,
            // 0) and the other goes from (100, 0) to (130, 0), the pinch grows by 130 - 100 = 30.
            float before = glm::length((a.Position - a.DeltaPosition) - (b.Position - b.DeltaPosition));
            state.Pinch += now - before;
        }
    }
}

void Input::InjectText(std::string_view text) {
    State().PendingTyped += text;
}

const std::string& Input::TypedText() {
    return State().Typed;
}

// Also turns multi-touch back on and forgets the last frame, so BeginFrame can run again within
// the same engine frame.
void Input::Reset() {
    State() = InputState{};
}

int Input::TouchCount() {
    return static_cast<int>(State().Touches.size());
}

// An index out of range gives a default Touch, which is also what MousePosition reads when nothing
// is down.
Touch Input::GetTouch(int index) {
    const auto& touches = State().Touches;
    if (index < 0 || index >= static_cast<int>(touches.size())) {
        return {};
    }
    return touches[static_cast<std::size_t>(index)].State;
}

// Looks at the first listed touch only, so a second finger going down is not reported while the
// first is held.
bool Input::GetMouseButtonDown(int button) {
    return button == 0 && TouchCount() > 0 && GetTouch(0).Phase == TouchPhase::Began;
}

// Still true in the frame of the release, because the ended slot is in the list until the next
// BeginFrame.
bool Input::GetMouseButton(int button) {
    return button == 0 && TouchCount() > 0;
}

bool Input::GetMouseButtonUp(int button) {
    return button == 0 && TouchCount() > 0 &&
           (GetTouch(0).Phase == TouchPhase::Ended || GetTouch(0).Phase == TouchPhase::Canceled);
}

glm::vec2 Input::MousePosition() {
    return GetTouch(0).Position;
}

// Wheel and two-finger pinch in one sum; it is positive when the fingers move apart.
float Input::PinchDelta() {
    return State().Pinch;
}

bool Input::GetKeyDown(SDL_Keycode key) {
    const auto& pressed = State().KeysPressed;
    return std::find(pressed.begin(), pressed.end(), key) != pressed.end();
}

bool Input::GetKey(SDL_Keycode key) {
    const auto& held = State().KeysHeld;
    return std::find(held.begin(), held.end(), key) != held.end();
}

// Set by queued pinch events such as the wheel, and empty in a frame without one; a two-finger
// pinch does not set it.
std::optional<glm::vec2> Input::WheelPoint() {
    return State().PinchPoint;
}

bool Input::MultiTouchEnabled() {
    return State().MultiTouch;
}

// Takes effect for presses applied from now on; touches already down are kept.
void Input::SetMultiTouchEnabled(bool enabled) {
    State().MultiTouch = enabled;
}

void InputSystem::Step(const FrameClock& /*clock*/) {
    Input::BeginFrame();
}

} // namespace engine
