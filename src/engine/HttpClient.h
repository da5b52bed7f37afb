#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// The outcome of one GET. A failed transfer (refused, time-out, name lookup, bad address) has
// Done = false, a non-empty Error, Status 0 and no headers.
struct HttpResponse {
    bool Done = false; // the server answered, whatever the status
    std::string Error;
    long Status = 0;
    // In the order the server sent them; names as sent.
    std::vector<std::pair<std::string, std::string>> Headers;

    // The first header of that name, compared without regard to case; null when there is none.
    const std::string* FindHeader(std::string_view name) const;
};

// Asynchronous HTTP GETs driven from the frame loop: nothing here ever makes a frame wait.
// Only the status and headers are kept (the body is read and dropped); redirects are not followed.
// Not thread-safe: use one instance from the main thread.
class HttpClient {
public:
    using RequestId = std::uint64_t;
    using Callback = std::function<void(const HttpResponse&)>;

    HttpClient();
    ~HttpClient(); // drops every pending request without calling back
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // Queues a GET of an http:// or https:// address. The whole transfer (name lookup included)
    // fails after timeoutSeconds; a time-out that is not positive fails at once. onDone runs
    // inside a later Update, exactly once, unless the request is cancelled first.
    RequestId Get(std::string url, double timeoutSeconds, Callback onDone);

    // Moves every transfer on without waiting and calls back the finished ones. Once per frame.
    void Update();

    // Forgets the request; its callback is never called. Unknown or finished ids are ignored.
    void Cancel(RequestId id);

    // True when no request is pending.
    bool IsIdle() const;

private:
    struct Impl;
    std::unique_ptr<Impl> m_Impl;
};

} // namespace engine
