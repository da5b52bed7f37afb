#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace testsupport {

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

// A tiny HTTP/1.1 server on 127.0.0.1 (ephemeral port) for tests that need a real peer.
// It answers every request with the current reply (by default 200, no headers, no body) and
// closes the connection. Connections are
// served one after another on a background thread, so a delayed reply holds back the next one.
// A pending delay ends early when the server is destroyed.
class LocalHttpServer {
public:
    LocalHttpServer();
    ~LocalHttpServer();
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    // The reply settings apply to requests that arrive from then on.
    void SetStatus(int status);
    void SetHeaders(HttpHeaders headers); // e.g. {{"Date", "Fri, 18 Dec 2026 02:46:27 GMT"}}
    void SetBody(std::string body);
    void SetDelay(std::chrono::milliseconds delay); // wait this long before answering

    std::uint16_t Port() const { return m_Port; }
    std::string Url() const; // "http://127.0.0.1:PORT/"
    // Complete requests received so far.
    int RequestCount() const { return m_RequestCount.load(); }

private:
    struct Reply {
        int Status = 200;
        HttpHeaders Headers;
        std::string Body;
        std::chrono::milliseconds Delay{0};
    };
    enum class Wake { Readable, TimedOut, Stopping };

    void Serve();
    void Answer(int connection);
    // Waits until fd is readable (fd -1: only for the stop), for at most timeout (-1: no limit).
    Wake WaitFor(int fd, std::chrono::milliseconds timeout) const;

    int m_Listener = -1;
    int m_WakePipe[2] = {-1, -1}; // written to once, to stop the thread
    std::uint16_t m_Port = 0;
    std::atomic<int> m_RequestCount{0};
    std::mutex m_ReplyMutex;
    Reply m_Reply;
    std::thread m_Thread;
};

// A loopback port reserved for the object's lifetime but never listened on: connecting to it
// is refused.
class ClosedLocalPort {
public:
    ClosedLocalPort();
    ~ClosedLocalPort();
    ClosedLocalPort(const ClosedLocalPort&) = delete;
    ClosedLocalPort& operator=(const ClosedLocalPort&) = delete;

    std::uint16_t Port() const { return m_Port; }
    std::string Url() const; // "http://127.0.0.1:PORT/"

private:
    int m_Socket = -1;
    std::uint16_t m_Port = 0;
};

} // namespace testsupport
