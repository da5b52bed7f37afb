/*
 * Runs a small blocking HTTP server on a background thread, and offers a reserved port that has no
 * listener. The serving thread accepts a connection, reads the request head, copies the current
 * reply under a lock, waits out its delay and sends it before it accepts the next. Its waits go
 * through one poll that also watches a pipe, so a single byte written by the destructor interrupts
 * whichever wait is in progress.
 */
#include "support/LocalHttpServer.h"

#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <stdexcept>
#include <sys/socket.h>
#include <unistd.h>

namespace testsupport {

namespace {

constexpr std::size_t MaxRequestBytes = 64 * 1024;
constexpr std::chrono::seconds RequestReadLimit{2};

// Reads errno, so call it before anything else can change it.
[[noreturn]] void Fail(const char* what) {
    throw std::runtime_error(std::string("local HTTP server: ") + what + ": " + std::strerror(errno));
}

// A TCP socket bound to 127.0.0.1 on a port the system picks.
int BindLoopback(std::uint16_t& port) {
    int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        Fail("socket");
    }
    // The zeroed port asks the system for a free one; getsockname then reads back which it chose.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (bind(fd, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
        getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        // close may overwrite errno, and Fail still has to report the first error.
        int error = errno;
        close(fd);
        errno = error;
        Fail("bind");
    }
    port = ntohs(address.sin_port);
    return fd;
}

std::string LoopbackUrl(std::uint16_t port) {
    return "http://127.0.0.1:" + std::to_string(port) + "/";
}

std::string FormatReply(int status, const HttpHeaders& headers, const std::string& body) {
    std::string text = "HTTP/1.1 " + std::to_string(status) + (status == 200 ? " OK" : " Reply") + "\r\n";
    for (const auto& [name, value] : headers) {
        text += name + ": " + value + "\r\n";
    }
    text += "Content-Length: " + std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n";
    return text + body;
}

// send may take only part of the data, so the loop drops what went out and offers the rest. A peer
// that has gone ends it quietly.
void SendAll(int connection, std::string_view data) {
    while (!data.empty()) {
        // MSG_NOSIGNAL: a client that gave up must not kill the test program with SIGPIPE.
        ssize_t sent = send(connection, data.data(), data.size(), MSG_NOSIGNAL);
        if (sent <= 0) {
            return;
        }
        data.remove_prefix(static_cast<std::size_t>(sent));
    }
}

} // namespace

LocalHttpServer::LocalHttpServer() {
    if (pipe2(m_WakePipe, O_CLOEXEC) != 0) {
        Fail("pipe");
    }
    m_Listener = BindLoopback(m_Port);
    if (listen(m_Listener, 16) != 0) {
        Fail("listen");
    }
    // The thread starts last, since it uses the pipe and the listening socket at once.
    m_Thread = std::thread([this] { Serve(); });
}

LocalHttpServer::~LocalHttpServer() {
    char stop = 1;
    // Nobody reads this byte, so the pipe stays readable and every later WaitFor also reports the
    // stop. The join comes before the closes because the thread may still be polling these
    // descriptors.
    [[maybe_unused]] ssize_t written = write(m_WakePipe[1], &stop, 1);
    m_Thread.join();
    close(m_Listener);
    close(m_WakePipe[0]);
    close(m_WakePipe[1]);
}

void LocalHttpServer::SetStatus(int status) {
    std::lock_guard lock(m_ReplyMutex);
    m_Reply.Status = status;
}

void LocalHttpServer::SetHeaders(HttpHeaders headers) {
    std::lock_guard lock(m_ReplyMutex);
    m_Reply.Headers = std::move(headers);
}

void LocalHttpServer::SetBody(std::string body) {
    std::lock_guard lock(m_ReplyMutex);
    m_Reply.Body = std::move(body);
}

void LocalHttpServer::SetDelay(std::chrono::milliseconds delay) {
    std::lock_guard lock(m_ReplyMutex);
    m_Reply.Delay = delay;
}

std::string LocalHttpServer::Url() const {
    return LoopbackUrl(m_Port);
}

LocalHttpServer::Wake LocalHttpServer::WaitFor(int fd, std::chrono::milliseconds timeout) const {
    // The pipe comes first so that a negative fd can be left out by passing a count of one.
    pollfd watched[2] = {{m_WakePipe[0], POLLIN, 0}, {fd, POLLIN, 0}};
    int ready = 0;
    do {
        ready = poll(watched, fd < 0 ? 1 : 2, static_cast<int>(timeout.count()));
    } while (ready < 0 && errno == EINTR);
    // The stop wins when both descriptors are ready, and a failed poll ends the wait in the same
    // way.
    if (ready < 0 || watched[0].revents != 0) {
        return Wake::Stopping;
    }
    return ready == 0 ? Wake::TimedOut : Wake::Readable;
}

void LocalHttpServer::Serve() {
    while (WaitFor(m_Listener, std::chrono::milliseconds{-1}) == Wake::Readable) {
        int connection = accept4(m_Listener, nullptr, nullptr, SOCK_CLOEXEC);
        if (connection < 0) {
            if (errno == EINTR || errno == ECONNABORTED) {
                continue;
            }
            return;
        }
        Answer(connection);
        close(connection);
    }
}

void LocalHttpServer::Answer(int connection) {
    using namespace std::chrono;
    std::string request;
    char buffer[4096];
    const auto deadline = steady_clock::now() + RequestReadLimit;
    // The request is complete at the blank line after its headers; a body is not waited for.
    while (request.find("\r\n\r\n") == std::string::npos) {
        // The time left is worked out anew before each read, so a client that trickles bytes
        // cannot stretch the limit: after 1.5 s of the 2 s, the next wait gets at most 500 ms.
        auto left = duration_cast<milliseconds>(deadline - steady_clock::now());
        if (left.count() <= 0 || request.size() > MaxRequestBytes ||
            WaitFor(connection, left) != Wake::Readable) {
            return;
        }
        ssize_t received = recv(connection, buffer, sizeof buffer, 0);
        if (received <= 0) {
            return;
        }
        request.append(buffer, static_cast<std::size_t>(received));
    }
    // Counted before the reply goes out, so a client that has its answer already finds its request
    // in RequestCount.
    ++m_RequestCount;

    Reply reply;
    {
        // Copying the reply keeps the lock short: a test can change the settings while this one is
        // being delayed or sent.
        std::lock_guard lock(m_ReplyMutex);
        reply = m_Reply;
    }
    if (reply.Delay.count() > 0 && WaitFor(-1, reply.Delay) == Wake::Stopping) {
        return;
    }
    SendAll(connection, FormatReply(reply.Status, reply.Headers, reply.Body));
}

ClosedLocalPort::ClosedLocalPort() : m_Socket(BindLoopback(m_Port)) {}

ClosedLocalPort::~ClosedLocalPort() {
    close(m_Socket);
}

std::string ClosedLocalPort::Url() const {
    return LoopbackUrl(m_Port);
}

} // namespace testsupport
