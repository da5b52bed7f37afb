#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>

namespace engine {

// A delayed sequence written as a C++20 coroutine:
//
//   Sequence Blink() { while (true) { Toggle(); co_await Wait(0.5f); } }
//   StartSequence(Blink());
//
// It runs on the main thread between Update and LateUpdate. Waits count scaled game time
// (Wait), real time (WaitRealtime), one frame (NextFrame) or a condition (WaitUntil).
class Sequence {
public:
    enum class WakeKind { Now, ScaledTime, RealTime, Frame, Condition };

    struct promise_type {
        WakeKind Wake = WakeKind::Now;
        double WakeAt = 0.0;
        std::uint64_t WakeFrame = 0;
        std::function<bool()> Condition;

        Sequence get_return_object() {
            return Sequence(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Sequence(Sequence&& other) noexcept : m_Handle(other.m_Handle) { other.m_Handle = nullptr; }
    Sequence& operator=(Sequence&& other) noexcept;
    Sequence(const Sequence&) = delete;
    Sequence& operator=(const Sequence&) = delete;
    ~Sequence();

    // Hands the coroutine over (to the scheduler).
    Handle Release() {
        Handle handle = m_Handle;
        m_Handle = nullptr;
        return handle;
    }

private:
    explicit Sequence(Handle handle) : m_Handle(handle) {}
    Handle m_Handle;
};

// Identifies a running sequence; 0 is "none".
struct SequenceHandle {
    std::uint64_t Id = 0;
    explicit operator bool() const { return Id != 0; }
    friend bool operator==(SequenceHandle, SequenceHandle) = default;
};

namespace detail {
struct WakeAwaiter {
    Sequence::WakeKind Kind;
    double Seconds = 0.0;
    std::function<bool()> Condition;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle handle);
    void await_resume() const noexcept {}
};
} // namespace detail

// Waits the given seconds of scaled game time (at least until the next frame).
inline detail::WakeAwaiter Wait(double seconds) {
    return {Sequence::WakeKind::ScaledTime, seconds, {}};
}
// Waits the given seconds of real time, ignoring the time scale.
inline detail::WakeAwaiter WaitRealtime(double seconds) {
    return {Sequence::WakeKind::RealTime, seconds, {}};
}
// Waits for the next frame.
inline detail::WakeAwaiter NextFrame() {
    return {Sequence::WakeKind::Frame, 0.0, {}};
}
// Checks the condition once per frame from the next frame on and goes on when it holds.
// Name the awaiter before awaiting it when the condition is a lambda with captures:
//   auto answered = WaitUntil([reply] { return reply->has_value(); });
//   co_await answered;
// (GCC 12 destroys a lambda temporary inside a co_await expression twice.)
inline detail::WakeAwaiter WaitUntil(std::function<bool()> condition) {
    return {Sequence::WakeKind::Condition, 0.0, std::move(condition)};
}

} // namespace engine
