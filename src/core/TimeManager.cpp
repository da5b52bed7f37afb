#include "core/TimeManager.h"

#include "engine/Log.h"
#include "engine/Time.h"

#include <algorithm>
#include <string>

TimeManager* TimeManager::s_Instance = nullptr;

namespace {

// Calls the callbacks that were subscribed when the report began. A callback may subscribe more
// (they wait for the next report), destroy the owner of a later one (that one is skipped) or clear
// the manager: each is copied before the call so its function stays alive meanwhile.
template <typename Callback, typename... Args>
void CallLive(std::vector<Callback>& callbacks, Args... args) {
    std::erase_if(callbacks, [](const Callback& callback) { return callback.IsDead(); });
    const std::size_t count = callbacks.size();
    for (std::size_t i = 0; i < count && i < callbacks.size(); ++i) {
        Callback callback = callbacks[i];
        if (!callback.IsDead()) {
            callback(args...);
        }
    }
}

template <typename Callback>
void Subscribe(std::vector<Callback>& callbacks, Callback callback) {
    if (!callback.IsNull()) {
        callbacks.push_back(std::move(callback));
    }
}

} // namespace

void Timer::UpdateTime() {
    if (TimerTime > 0.0f) {
        CallLive(OnUpdate, TimerTime);
        return;
    }
    IsFinish = true;
    TimerTime = 0.0f;
    CallLive(OnFinish);
}

void Timer::UpdateTimer() {
    TimerTime -= TimerStep;
    UpdateTime();
}

void TimeManager::Awake() {
    if (s_Instance != nullptr && s_Instance != this) {
        engine::GameObject::Destroy(Owner());
        return;
    }
    s_Instance = this;
    m_LastUpdateTime = engine::Time::RealtimeSinceStartup();
}

void TimeManager::OnDestroy() {
    if (s_Instance == this) {
        s_Instance = nullptr;
    }
}

std::vector<std::shared_ptr<Timer>>::iterator TimeManager::Slot(std::string_view timerName) {
    return std::find_if(m_TimerList.begin(), m_TimerList.end(),
                        [timerName](const auto& timer) { return timer->TimerName == timerName; });
}

std::shared_ptr<Timer> TimeManager::Find(std::string_view timerName) {
    auto found = Slot(timerName);
    return found == m_TimerList.end() ? nullptr : *found;
}

void TimeManager::WarnMissing(std::string_view timerName) {
    engine::LogWarning(std::string("没有创建倒计时：").append(timerName));
}

Timer* TimeManager::GetTimer(std::string_view timerName) {
    auto found = Slot(timerName);
    return found == m_TimerList.end() ? nullptr : found->get();
}

void TimeManager::AddTimer(std::string_view timerName, float time, TimerFinish onFinish, TimerUpdate onUpdate,
                           float timeStep, bool ignoreTimeScale) {
    if (!(timeStep > 0.0f)) {
        // A step that is not positive would never run the time out and would report every frame.
        engine::LogWarning(engine::Concat("timer ", timerName, " has a step of ", timeStep, "; using 1 s"));
        timeStep = 1.0f;
    }
    auto found = Slot(timerName);
    std::shared_ptr<Timer> timer;
    if (found != m_TimerList.end() && !(*found)->IsFinish) {
        timer = *found;
    } else {
        // A timer that already finished but awaits removal is replaced rather than revived, so a
        // restart behaves the same whether or not the removal sweep has run yet.
        timer = std::make_shared<Timer>();
        timer->TimerName = std::string(timerName);
        if (found != m_TimerList.end()) {
            *found = timer;
        } else {
            m_TimerList.push_back(timer);
        }
    }
    Subscribe(timer->OnUpdate, std::move(onUpdate));
    Subscribe(timer->OnFinish, std::move(onFinish));
    timer->TimerTime = time;
    timer->TimerStep = timeStep;
    timer->IgnoreTimeScale = ignoreTimeScale;
    timer->UpdateTime();
}

void TimeManager::AddUpdate(std::string_view timerName, TimerUpdate onUpdate) {
    if (Timer* timer = GetTimer(timerName)) {
        Subscribe(timer->OnUpdate, std::move(onUpdate));
    }
}

void TimeManager::AddFinish(std::string_view timerName, TimerFinish onFinish) {
    if (Timer* timer = GetTimer(timerName)) {
        Subscribe(timer->OnFinish, std::move(onFinish));
    }
}

void TimeManager::UpdateTimer(std::string_view timerName) {
    if (std::shared_ptr<Timer> timer = Find(timerName)) {
        timer->UpdateTime();
    }
}

void TimeManager::ClearTimer(std::string_view timerName) {
    if (timerName.empty()) {
        for (const auto& timer : m_TimerList) {
            timer->TimerTime = 0.0f;
        }
        return;
    }
    if (Timer* timer = GetTimer(timerName)) {
        timer->TimerTime = 0.0f;
    }
}

void TimeManager::ClearCallTimer() {
    m_TimerList.clear();
}

float TimeManager::GetTime(std::string_view timerName) {
    if (Timer* timer = GetTimer(timerName)) {
        return timer->TimerTime;
    }
    WarnMissing(timerName);
    return -1.0f;
}

float TimeManager::AddTime(std::string_view timerName, float time) {
    if (Timer* timer = GetTimer(timerName)) {
        timer->TimerTime += time;
        return timer->TimerTime;
    }
    WarnMissing(timerName);
    return -1.0f;
}

void TimeManager::Update() {
    const double now = engine::Time::RealtimeSinceStartup();
    const auto realDelta = static_cast<float>(now - m_LastUpdateTime);
    m_LastUpdateTime = now;
    const float scaledDelta = engine::Time::DeltaTime();

    for (std::size_t i = m_TimerList.size(); i-- > 0;) {
        if (m_TimerList[i]->IsFinish) {
            m_TimerList.erase(m_TimerList.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }

    // Callbacks may append timers (stepped later in this walk) or empty the list (ending it), so
    // the length is read again before every element.
    for (std::size_t i = 0; i < m_TimerList.size(); ++i) {
        std::shared_ptr<Timer> timer = m_TimerList[i];
        if (timer->IsFinish) {
            // Finished during this walk (added with no time, or reported by a callback): its finish
            // has run already.
            continue;
        }
        if (timer->TimerTime > 0.0f) {
            timer->TimerCount += timer->IgnoreTimeScale ? realDelta : scaledDelta;
            if (timer->TimerCount < timer->TimerStep) {
                continue;
            }
            timer->TimerCount -= timer->TimerStep;
        }
        timer->UpdateTimer();
    }
}
