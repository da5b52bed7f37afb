/*
 * Covers the ownership and waiting of coroutine sequences. A Sequence destroys its coroutine frame
 * unless Release or a move took the handle away; a co_await writes into the promise when the
 * sequence may go on, for whoever resumes it to read.
 */
#include "engine/Sequence.h"

#include "engine/Engine.h"
#include "engine/Log.h"

#include <exception>

namespace engine {

void Sequence::promise_type::unhandled_exception() {
    // A failing sequence ends on its own; the rest of the frame goes on.
    try {
        // Rethrows the exception in flight, the way to learn its type here.
        throw;
    } catch (const std::exception& error) {
        LogError(Concat("sequence stopped by an error: ", error.what()));
    } catch (...) {
        LogError("sequence stopped by an unknown error");
    }
}

Sequence& Sequence::operator=(Sequence&& other) noexcept {
    if (this != &other) {
        if (m_Handle) {
            m_Handle.destroy();
        }
        m_Handle = other.m_Handle;
        other.m_Handle = nullptr;
    }
    return *this;
}

Sequence::~Sequence() {
    if (m_Handle) {
        m_Handle.destroy();
    }
}

void detail::WakeAwaiter::await_suspend(Sequence::Handle handle) {
    auto& promise = handle.promise();
    const FrameClock& clock = Engine::Get().Clock();
    promise.Wake = Kind;
    promise.Condition = std::move(Condition);
    // Set for every kind of wait: one begun in frame 10 stores 11, even for Wait(0).
    promise.WakeFrame = clock.FrameCount + 1;
    if (Kind == Sequence::WakeKind::ScaledTime) {
        promise.WakeAt = clock.TimeSinceStart + Seconds;
    } else if (Kind == Sequence::WakeKind::RealTime) {
        promise.WakeAt = clock.RealtimeSinceStartup + Seconds;
    }
}

} // namespace engine
