/*
 * Runs HTTP GETs on one curl multi handle that is stepped from the caller's loop. Get wraps each
 * request in a Transfer, hands its easy handle to the multi handle and stores it by id. Update
 * lets curl work, turns curl's completion messages into a Result on the Transfer, then takes the
 * finished ones out of the map and runs their callbacks. A request that cannot start gets its
 * Result inside Get and leaves by the same route. Transfers must be destroyed before the multi
 * handle they belong to.
 */
#include "engine/HttpClient.h"

#include "engine/Log.h"

#include <climits>
#include <cmath>
#include <curl/curl.h>
#include <map>
#include <optional>

namespace engine {

namespace {

char LowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (LowerAscii(a[i]) != LowerAscii(b[i])) {
            return false;
        }
    }
    return true;
}

// Returns a view into the caller's text, so it lives no longer than that text. For "  a b\r\n"
// first is 2 and the last non-blank is 4, so 4 - 2 + 1 = 3 characters, "a b", remain.
std::string_view Trim(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n";
    std::size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

bool InitialiseCurlOnce() {
    // The initialiser runs on the first call only, so a failed start is remembered and logged
    // once, not tried again.
    static const bool initialised = [] {
        CURLcode result = curl_global_init(CURL_GLOBAL_DEFAULT);
        if (result != CURLE_OK) {
            LogError(Concat("HTTP: libcurl failed to start: ", curl_easy_strerror(result)));
        }
        return result == CURLE_OK;
    }();
    return initialised;
}

HttpResponse Failure(std::string error) {
    HttpResponse response;
    response.Error = std::move(error);
    return response;
}

} // namespace

// The pointer leads into Headers and holds only while the response exists and its list is
// unchanged.
const std::string* HttpResponse::FindHeader(std::string_view name) const {
    for (const auto& [headerName, value] : Headers) {
        if (EqualsIgnoringCase(headerName, name)) {
            return &value;
        }
    }
    return nullptr;
}

namespace {

// One GET in flight. Pinned in memory: curl keeps pointers to it and to its error buffer.
struct Transfer {
    Transfer(CURLM* multi, std::string url, HttpClient::Callback onDone)
        : Multi(multi), Url(std::move(url)), OnDone(std::move(onDone)) {}
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    // Destroying a running transfer aborts it. The handle has to leave the multi handle before it
    // is freed; Easy is null when the request never started.
    ~Transfer() {
        if (Easy != nullptr) {
            curl_multi_remove_handle(Multi, Easy);
            curl_easy_cleanup(Easy);
        }
    }

    void AddHeaderLine(std::string_view line) {
        // A status line starts a new response; the headers of an interim (1xx) answer do not count.
        if (line.starts_with("HTTP/")) {
            Headers.clear();
            return;
        }
        // An obsolete folded line continues the previous header's value.
        if ((line.starts_with(' ') || line.starts_with('\t')) && !Headers.empty()) {
            // "X: a" followed by "\tb" becomes the value "a b". With no header before it, a folded
            // line falls through to the colon test below.
            std::string_view more = Trim(line);
            if (!more.empty()) {
                Headers.back().second.append(" ").append(more);
            }
            return;
        }
        // Only the first colon splits, so a value such as "02:46:27" keeps its own colons.
        std::size_t colon = line.find(':');
        if (colon == std::string_view::npos) {
            return; // the blank line that ends the headers
        }
        std::string_view name = Trim(line.substr(0, colon));
        if (!name.empty()) {
            Headers.emplace_back(std::string(name), std::string(Trim(line.substr(colon + 1))));
        }
    }

    // Moves the collected headers out, so it is meant to run once per transfer. A 404 is still
    // CURLE_OK here and gives Done = true; only transport errors become failures.
    HttpResponse Finish(CURLcode result) {
        if (result != CURLE_OK) {
            // The buffer holds curl's more specific text when it wrote one; otherwise the general
            // text for the code is used.
            return Failure(ErrorBuffer[0] != '\0' ? ErrorBuffer : curl_easy_strerror(result));
        }
        HttpResponse response;
        response.Done = true;
        curl_easy_getinfo(Easy, CURLINFO_RESPONSE_CODE, &response.Status);
        response.Headers = std::move(Headers);
        return response;
    }

    CURLM* Multi;
    CURL* Easy = nullptr;
    std::string Url;
    HttpClient::Callback OnDone;
    std::vector<std::pair<std::string, std::string>> Headers;
    char ErrorBuffer[CURL_ERROR_SIZE] = {};
    std::optional<HttpResponse> Result; // set once the transfer has ended, until it is reported
};

// curl does not end the data with a null, hence the explicit length. Returning anything but the
// full size would make curl abort the transfer.
std::size_t OnHeaderLine(char* data, std::size_t size, std::size_t count, void* transfer) {
    static_cast<Transfer*>(transfer)->AddHeaderLine(std::string_view(data, size * count));
    return size * count;
}

// Claims the whole block as handled, so the transfer goes on. Without a write function curl would
// print the body to stdout.
std::size_t DiscardBody(char*, std::size_t size, std::size_t count, void*) {
    return size * count;
}

// Rounds up so that a tiny positive time-out cannot turn into 0: 0.0004 s is 0.4 ms and becomes 1.
// The clamp keeps huge or infinite values from overflowing the cast.
long ToTimeoutMilliseconds(double seconds) {
    double milliseconds = std::ceil(seconds * 1000.0);
    return milliseconds >= static_cast<double>(LONG_MAX) ? LONG_MAX : static_cast<long>(milliseconds);
}

// Sets up the easy handle; returns an error text when the request cannot start.
std::optional<std::string> StartTransfer(Transfer& transfer, double timeoutSeconds) {
    // curl reads a time-out of 0 as "wait for ever"; a request must always end.
    if (!(timeoutSeconds > 0.0)) {
        return "invalid time-out";
    }
    if (!InitialiseCurlOnce()) {
        return "libcurl is not available";
    }
    transfer.Easy = curl_easy_init();
    if (transfer.Easy == nullptr) {
        return "libcurl could not create a transfer";
    }
    CURL* easy = transfer.Easy;
    curl_easy_setopt(easy, CURLOPT_URL, transfer.Url.c_str());
    curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    // A 301 therefore comes back as an ordinary answer, with its Location header for the caller to
    // read.
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, ToTimeoutMilliseconds(timeoutSeconds));
    // No signals: a name-lookup time-out must not interrupt the game with SIGALRM.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_USERAGENT, "Skyhub");
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer.ErrorBuffer);
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, OnHeaderLine);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, &transfer);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, DiscardBody);
    // Lets CollectFinished get from an easy handle back to its Transfer.
    curl_easy_setopt(easy, CURLOPT_PRIVATE, &transfer);
    CURLMcode added = curl_multi_add_handle(transfer.Multi, easy);
    if (added != CURLM_OK) {
        // The handle never joined the multi handle, so it is freed here and cleared; otherwise the
        // destructor would remove and free it a second time.
        curl_easy_cleanup(easy);
        transfer.Easy = nullptr;
        return curl_multi_strerror(added);
    }
    return std::nullopt;
}

} // namespace

struct HttpClient::Impl {
    Impl() : Multi(InitialiseCurlOnce() ? curl_multi_init() : nullptr) {
        if (Multi == nullptr) {
            LogError("HTTP: could not create the transfer queue; every request will fail");
        }
    }
    Impl(const Impl&) = delete;
    Impl& operator=(const Impl&) = delete;
    ~Impl() {
        Transfers.clear(); // each transfer leaves the multi handle before it goes
        if (Multi != nullptr) {
            curl_multi_cleanup(Multi);
        }
    }

    // Only records results and neither erases transfers nor runs callbacks, because a curl message
    // does not survive the removal of its handle.
    void CollectFinished() {
        int messagesLeft = 0;
        while (CURLMsg* message = curl_multi_info_read(Multi, &messagesLeft)) {
            if (message->msg != CURLMSG_DONE) {
                continue;
            }
            void* data = nullptr;
            curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &data);
            auto* transfer = static_cast<Transfer*>(data);
            transfer->Result = transfer->Finish(message->data.result);
        }
    }

    CURLM* Multi;
    // Ordered by id, so requests that finish in the same Update are called back in the order they
    // were made.
    std::map<RequestId, std::unique_ptr<Transfer>> Transfers;
    // Ids only count up, so a stale id given to Cancel does not hit a newer request.
    RequestId NextId = 1;
};

HttpClient::HttpClient() : m_Impl(std::make_unique<Impl>()) {}

HttpClient::~HttpClient() = default;

HttpClient::RequestId HttpClient::Get(std::string url, double timeoutSeconds, Callback onDone) {
    RequestId id = m_Impl->NextId++;
    auto transfer = std::make_unique<Transfer>(m_Impl->Multi, std::move(url), std::move(onDone));
    std::optional<std::string> error =
        m_Impl->Multi == nullptr ? "no transfer queue" : StartTransfer(*transfer, timeoutSeconds);
    if (error) {
        // Reported from Update like any other failure, so callers see one path.
        transfer->Result = Failure(std::move(*error));
    }
    m_Impl->Transfers.emplace(id, std::move(transfer));
    return id;
}

void HttpClient::Update() {
    if (m_Impl->Transfers.empty()) {
        return;
    }
    if (m_Impl->Multi != nullptr) {
        int running = 0;
        curl_multi_perform(m_Impl->Multi, &running);
        m_Impl->CollectFinished();
    }

    // Callbacks may change the map, which must not happen while it is being walked. A request
    // started by a callback is not in this list and is reported by a later Update at the earliest,
    // even if it failed at once.
    std::vector<RequestId> finished;
    for (const auto& [id, transfer] : m_Impl->Transfers) {
        if (transfer->Result) {
            finished.push_back(id);
        }
    }
    // A callback may start or cancel requests, so each one is looked up again just before it runs.
    for (RequestId id : finished) {
        auto found = m_Impl->Transfers.find(id);
        if (found == m_Impl->Transfers.end()) {
            continue;
        }
        // Taken out of the map before the callback runs, so the callback finds its own id gone and
        // may cancel it harmlessly. The local pointer keeps the response alive until the callback
        // returns.
        std::unique_ptr<Transfer> transfer = std::move(found->second);
        m_Impl->Transfers.erase(found);
        const HttpResponse& response = *transfer->Result;
        if (!response.Done) {
            LogWarning(Concat("HTTP GET ", transfer->Url, " failed: ", response.Error));
        }
        if (transfer->OnDone) {
            transfer->OnDone(response);
        }
    }
}

void HttpClient::Cancel(RequestId id) {
    // Erasing destroys the Transfer, whose destructor withdraws it from curl. An id that is not in
    // the map changes nothing.
    m_Impl->Transfers.erase(id);
}

bool HttpClient::IsIdle() const {
    return m_Impl->Transfers.empty();
}

} // namespace engine
