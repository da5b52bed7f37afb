#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/LifeToken.h"

#include <concepts>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

// A callback of a countdown. One bound to a component or scene object is dead once its owner is
// destroyed, so a closed panel that forgot to unsubscribe is never called back; an unbound one
// never dies. Copies share the function, so a callback stays whole while the list it came from
// changes under it.
template <typename Signature>
class TimerCallback;

template <typename... Args>
class TimerCallback<void(Args...)> {
public:
    using Function = std::function<void(Args...)>;

    // The null callback: adding it adds nothing.
    TimerCallback() = default;
    TimerCallback(std::nullptr_t) {}
    // An unbound callback; an empty function or a null function pointer makes the null callback.
    template <typename Callable>
    requires(!std::same_as<std::remove_cvref_t<Callable>, TimerCallback> &&
             std::is_invocable_v<std::remove_cvref_t<Callable>&, Args...>) TimerCallback(Callable&& callable)
        : TimerCallback(Function(std::forward<Callable>(callable)), Forever()) {}

    // A callback that dies with `owner`. A null owner gives a callback that never runs.
    static TimerCallback Bound(const engine::Component* owner, Function function) {
        return TimerCallback(std::move(function), owner ? owner->Life() : engine::LifeToken());
    }
    static TimerCallback Bound(const engine::GameObject* owner, Function function) {
        return TimerCallback(std::move(function), owner ? owner->Life() : engine::LifeToken());
    }

    bool IsNull() const { return m_Function == nullptr; }
    bool IsDead() const { return !m_Life.IsAlive(); }
    void operator()(Args... args) const { (*m_Function)(args...); }

private:
    static engine::LifeToken Forever() { return engine::LifeToken::Forever(); }
    TimerCallback(Function function, engine::LifeToken life) : m_Life(std::move(life)) {
        if (function) {
            m_Function = std::make_shared<const Function>(std::move(function));
        }
    }

    std::shared_ptr<const Function> m_Function;
    engine::LifeToken m_Life;
};

using TimerUpdate = TimerCallback<void(float)>;
using TimerFinish = TimerCallback<void()>;

// One named countdown, counted down in whole steps of TimerStep.
class Timer {
public:
    std::string TimerName;
    // Elapsed seconds gathered towards the next step and not yet consumed.
    float TimerCount = 0.0f;
    // Remaining seconds, reported to the update callbacks.
    float TimerTime = 0.0f;
    float TimerStep = 1.0f;
    // Set once the finish callbacks have run.
    bool IsFinish = false;
    std::vector<TimerUpdate> OnUpdate;
    std::vector<TimerFinish> OnFinish;
    // Counts real time rather than game time (which runs faster during the speed-up boost).
    bool IgnoreTimeScale = false;

    // The report: the remaining time to the update callbacks while some is left, otherwise the
    // finish. Dead callbacks are dropped for good first.
    void UpdateTime();
    // One step, then the report.
    void UpdateTimer();
};

// The one keeper of the named countdowns (construction, boosts, the free chest). Panels that show
// a countdown look it up by name and attach their callbacks, so it keeps running while they are
// closed. Main thread only; callbacks run inside AddTimer, UpdateTimer and the frame step and may
// call back into the manager.
class TimeManager : public engine::Component {
public:
    // The manager, or null before start-up has made one.
    static TimeManager* Instance() { return s_Instance; }

    // The first timer of that name (also one that finished this frame), or null. The pointer holds
    // until the timer is removed (next frame step after it finished, ClearCallTimer).
    Timer* GetTimer(std::string_view timerName);
    // Creates the timer or merges into the one of that name, then reports at once.
    void AddTimer(std::string_view timerName, float time, TimerFinish onFinish, TimerUpdate onUpdate,
                  float timeStep = 1.0f, bool ignoreTimeScale = false);
    void AddUpdate(std::string_view timerName, TimerUpdate onUpdate);
    void AddFinish(std::string_view timerName, TimerFinish onFinish);
    // Reports now without consuming time.
    void UpdateTimer(std::string_view timerName);
    // Runs the timer out (the empty name: every timer); its finish runs in the next frame step.
    void ClearTimer(std::string_view timerName);
    // Drops every timer at once; no callback runs.
    void ClearCallTimer();
    // Remaining seconds, or -1 with a warning when no timer has that name.
    float GetTime(std::string_view timerName);
    // Adds (or with a negative time takes) seconds without a report; returns the new remaining
    // time, or -1 with a warning when no timer has that name.
    float AddTime(std::string_view timerName, float time);

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    std::vector<std::shared_ptr<Timer>>::iterator Slot(std::string_view timerName);
    std::shared_ptr<Timer> Find(std::string_view timerName);
    static void WarnMissing(std::string_view timerName);

    static TimeManager* s_Instance;
    // Shared so that a timer outlives a callback of its own that empties the list.
    std::vector<std::shared_ptr<Timer>> m_TimerList;
    // Real time since start-up at the last frame step; double so that real-time countdowns keep
    // their accuracy in long sessions.
    double m_LastUpdateTime = 0.0;
};
