#include "data/SaveHealth.h"

#include <mutex>
#include <set>

namespace {

struct State {
    std::mutex Lock;
    int FailedWrites = 0;
    // Files whose last write failed; a failure is told when a file joins this set.
    std::set<std::string, std::less<>> Failing;
    bool FailureToTell = false;
    bool RestoreToTell = false;
};

State& Shared() {
    static State state;
    return state;
}

} // namespace

void SaveHealth::NoteWriteFailed(std::string_view path) {
    State& state = Shared();
    std::lock_guard lock(state.Lock);
    ++state.FailedWrites;
    if (state.Failing.emplace(path).second) {
        state.FailureToTell = true;
    }
}

void SaveHealth::NoteWritten(std::string_view path) {
    State& state = Shared();
    std::lock_guard lock(state.Lock);
    if (auto found = state.Failing.find(path); found != state.Failing.end()) {
        state.Failing.erase(found);
    }
}

void SaveHealth::NoteRestored() {
    State& state = Shared();
    std::lock_guard lock(state.Lock);
    state.RestoreToTell = true;
}

int SaveHealth::FailedWrites() {
    State& state = Shared();
    std::lock_guard lock(state.Lock);
    return state.FailedWrites;
}

std::string SaveHealth::TakeNotice() {
    State& state = Shared();
    std::lock_guard lock(state.Lock);
    // A failing save matters more than an earlier restore: it is what the player must act on.
    if (state.FailureToTell) {
        state.FailureToTell = false;
        return std::string(FailedNotice);
    }
    if (state.RestoreToTell) {
        state.RestoreToTell = false;
        return std::string(RestoredNotice);
    }
    return {};
}

void SaveHealth::Reset() {
    State& state = Shared();
    std::lock_guard lock(state.Lock);
    state.FailedWrites = 0;
    state.Failing.clear();
    state.FailureToTell = false;
    state.RestoreToTell = false;
}
