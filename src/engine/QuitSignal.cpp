/*
 * Leaves the handler only a store of the signal number in an atomic that the main loop polls,
 * since little else may be done inside a signal handler.
 */
#include "engine/QuitSignal.h"

#include <atomic>
#include <csignal>

namespace engine {

namespace {

std::atomic<int> s_Signal{0};
static_assert(std::atomic<int>::is_always_lock_free, "read from a signal handler");

void OnQuitSignal(int signal) {
    s_Signal.store(signal);
}

} // namespace

void InstallQuitSignals() {
    struct sigaction action {};
    action.sa_handler = OnQuitSignal;
    sigemptyset(&action.sa_mask);
    // Interrupted blocking calls such as read restart instead of failing with EINTR.
    action.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
    std::signal(SIGXFSZ, SIG_IGN);
}

int QuitSignal() {
    return s_Signal.load();
}

} // namespace engine
