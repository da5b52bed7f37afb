/*
 * Queues save writes for one background thread and offers a direct write on the calling thread.
 * Queue adds entries, Run takes them one at a time, and both routes end in WriteAndNote, which
 * reports the result to SaveHealth. One mutex guards the queue and its two flags, but is not held
 * during the write itself.
 */
#include "data/SaveWriter.h"

#include "data/AtomicFile.h"
#include "data/SaveHealth.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>

namespace {

bool WriteAndNote(const std::string& path, const std::string& text) {
    bool ok = atomicfile::Write(path, text);
    if (ok) {
        SaveHealth::NoteWritten(path);
    } else {
        SaveHealth::NoteWriteFailed(path);
    }
    return ok;
}

class Worker {
public:
    Worker() : m_Thread([this] { Run(); }) {
        // SaveHealth's state must outlive this worker, which writes what is left while the
        // program exits: made first, it is destroyed last.
        SaveHealth::FailedWrites();
    }
    ~Worker() {
        {
            std::lock_guard lock(m_Lock);
            m_Stopping = true;
        }
        m_Wake.notify_all();
        m_Thread.join();
    }

    // Keeps at most one waiting text per path, in the place of the first: queuing A1, B1, A2
    // leaves A2, B1. An entry Run has already taken is not found here, so a newer text for it is
    // appended and written afterwards.
    void Queue(std::string path, std::string text) {
        {
            std::lock_guard lock(m_Lock);
            auto waiting = std::find_if(m_Queue.begin(), m_Queue.end(),
                                        [&](const auto& entry) { return entry.first == path; });
            if (waiting != m_Queue.end()) {
                waiting->second = std::move(text);
            } else {
                m_Queue.emplace_back(std::move(path), std::move(text));
            }
        }
        m_Wake.notify_all();
    }

    void Flush() {
        std::unique_lock lock(m_Lock);
        m_Idle.wait(lock, [this] { return m_Queue.empty() && !m_Busy; });
    }

private:
    void Run() {
        std::unique_lock lock(m_Lock);
        for (;;) {
            m_Wake.wait(lock, [this] { return m_Stopping || !m_Queue.empty(); });
            if (m_Queue.empty()) {
                return; // stopping, and nothing left to write
            }
            auto [path, text] = std::move(m_Queue.front());
            m_Queue.pop_front();
            // Set before the lock is released: the queue may now be empty while this file is still
            // unwritten, and Flush must keep waiting.
            m_Busy = true;
            lock.unlock();
            WriteAndNote(path, text);
            lock.lock();
            m_Busy = false;
            m_Idle.notify_all();
        }
    }

    std::mutex m_Lock;
    std::condition_variable m_Wake;
    std::condition_variable m_Idle;
    std::deque<std::pair<std::string, std::string>> m_Queue;
    bool m_Busy = false;
    bool m_Stopping = false;
    // Declared last so that the lock, queue and flags exist before Run starts using them.
    std::thread m_Thread;
};

Worker& TheWorker() {
    // Made on first use; at exit it finishes what is queued before the thread ends.
    static Worker worker;
    return worker;
}

} // namespace

void SaveWriter::WriteLater(std::string path, std::string text) {
    TheWorker().Queue(std::move(path), std::move(text));
}

bool SaveWriter::WriteNow(const std::string& path, const std::string& text) {
    Flush();
    return WriteAndNote(path, text);
}

void SaveWriter::Flush() {
    TheWorker().Flush();
}
