/*
 * Runs the HTTP client against a small local server and drives it by calling Update repeatedly, as
 * a frame loop would. A request is started with Get and its result arrives through a callback
 * during a later Update, so nothing finishes unless somebody keeps pumping. The fixture wraps this
 * into a helper that returns the response, while tests about cancelling, overlapping requests or
 * destruction pump by hand. Failures come through the same callback as answers, told apart by Done
 * and Error, and the failure tests also capture the log.
 */
#include "engine/HttpClient.h"

#include "engine/Log.h"
#include "support/LocalHttpServer.h"

#include <chrono>
#include <gtest/gtest.h>
#include <limits>
#include <optional>
#include <string>
#include <thread>

namespace {

using engine::HttpClient;
using engine::HttpResponse;
using testsupport::ClosedLocalPort;
using testsupport::HttpHeaders;
using testsupport::LocalHttpServer;
using namespace std::chrono_literals;

// Ample for a local answer, yet shorter than the held one. A test that holds the answer therefore
// has to cancel or destroy its request before these ten seconds pass.
constexpr double GenerousTimeout = 10.0;
// Long enough that no request sees the answer before the test ends; the server cuts it short.
constexpr auto HeldAnswer = 60s;
// Compared as plain text; no test reads it as a time.
const std::string ExampleDate = "Fri, 18 Dec 2026 02:46:27 GMT";

// Works for any case type with a Name. The result becomes part of the test's name, so it may hold
// only letters, digits and underscores.
template <typename Case>
std::string CaseName(const ::testing::TestParamInfo<Case>& param) {
    return param.param.Name;
}

class HttpClientTest : public ::testing::Test {
protected:
    // Calls Update the way the frame loop does until the condition holds. The bound only keeps a
    // broken client from hanging the suite.
    template <typename Condition>
    bool PumpUntil(Condition condition) {
        // Twice the generous time-out, so a stuck request normally reports its own failure before
        // this bound is reached.
        const auto giveUp = std::chrono::steady_clock::now() + 20s;
        // The condition is tested before the first Update, so one that already holds pumps
        // nothing.
        while (!condition() && std::chrono::steady_clock::now() < giveUp) {
            m_Client.Update();
            std::this_thread::sleep_for(1ms);
        }
        // Asked again because the loop may have ended on the bound, and the last Update may still
        // have met the condition.
        return condition();
    }

    // One GET, pumped until it calls back; nullopt when it never did.
    std::optional<HttpResponse> Fetch(const std::string& url, double timeoutSeconds = GenerousTimeout) {
        std::optional<HttpResponse> response;
        // The answer is copied out, so it can be used after the callback has returned.
        m_Client.Get(url, timeoutSeconds, [&](const HttpResponse& answer) { response = answer; });
        PumpUntil([&] { return response.has_value(); });
        return response;
    }

    // Declared before the client and so destroyed after it: the client drops its requests while
    // the server still exists.
    LocalHttpServer m_Server;
    HttpClient m_Client;
};

TEST_F(HttpClientTest, ReadsTheDateHeaderAndDropsTheBody) {
    m_Server.SetHeaders({{"Server", "local"}, {"Date", ExampleDate}});
    // A body of 200,000 bytes must not keep the request from finishing normally.
    m_Server.SetBody(std::string(200'000, 'x'));

    std::optional<HttpResponse> response = Fetch(m_Server.Url());

    ASSERT_TRUE(response);
    EXPECT_TRUE(response->Done);
    EXPECT_EQ(response->Error, "");
    EXPECT_EQ(response->Status, 200);
    // A missing header is a null pointer, so this has to stop the test before the next line
    // dereferences it.
    ASSERT_NE(response->FindHeader("Date"), nullptr);
    EXPECT_EQ(*response->FindHeader("Date"), ExampleDate);
    EXPECT_TRUE(m_Client.IsIdle());
}

TEST_F(HttpClientTest, AnswerWithoutDateHasNoDateHeader) {
    m_Server.SetHeaders({{"Server", "local"}});

    std::optional<HttpResponse> response = Fetch(m_Server.Url());

    ASSERT_TRUE(response);
    EXPECT_TRUE(response->Done);
    EXPECT_EQ(response->FindHeader("Date"), nullptr);
    // Finding another header shows that the headers were read, so the missing Date is a real
    // absence.
    ASSERT_NE(response->FindHeader("Server"), nullptr);
    EXPECT_EQ(*response->FindHeader("Server"), "local");
}

TEST_F(HttpClientTest, HeaderNamesCompareWithoutCase) {
    m_Server.SetHeaders({{"date", ExampleDate}});

    std::optional<HttpResponse> response = Fetch(m_Server.Url());

    ASSERT_TRUE(response);
    for (const char* name : {"DATE", "Date", "date", "dAtE"}) {
        const std::string* value = response->FindHeader(name);
        ASSERT_NE(value, nullptr) << name;
        EXPECT_EQ(*value, ExampleDate) << name;
    }
    // One letter short and one letter long: a match on part of the name is not enough.
    EXPECT_EQ(response->FindHeader("Dat"), nullptr);
    EXPECT_EQ(response->FindHeader("Dates"), nullptr);
}

struct StatusCase {
    const char* Name;
    int Status;
    HttpHeaders Headers;
    // Makes the test framework print the case's name instead of its raw bytes.
    friend void PrintTo(const StatusCase& c, std::ostream* out) { *out << c.Name; }
};

class HttpClientStatusTest : public HttpClientTest, public ::testing::WithParamInterface<StatusCase> {};

// Whatever the status, the server's own answer comes back: a redirect is not followed and an
// error page still carries its headers.
TEST_P(HttpClientStatusTest, ReportsTheAnswerAsSent) {
    const StatusCase& sent = GetParam();
    m_Server.SetStatus(sent.Status);
    m_Server.SetHeaders(sent.Headers);

    std::optional<HttpResponse> response = Fetch(m_Server.Url());

    ASSERT_TRUE(response);
    EXPECT_TRUE(response->Done);
    EXPECT_EQ(response->Error, "");
    EXPECT_EQ(response->Status, sent.Status);
    for (const auto& [name, value] : sent.Headers) {
        ASSERT_NE(response->FindHeader(name), nullptr) << name;
        EXPECT_EQ(*response->FindHeader(name), value);
    }
    // Following the redirect would have sent a second request.
    EXPECT_EQ(m_Server.RequestCount(), 1);
}

INSTANTIATE_TEST_SUITE_P(Statuses, HttpClientStatusTest,
                         ::testing::Values(StatusCase{"Redirect", 302, {{"Location", "/elsewhere"}}},
                                           StatusCase{"ServerError", 503, {{"Date", ExampleDate}}},
                                           StatusCase{"NoContent", 204, {{"Date", ExampleDate}}}),
                         CaseName<StatusCase>);

// Where a failing request goes: a server that holds its answer, one that answers at once, a port
// with no listener, or a text used as it stands.
enum class Target { HeldServer, PromptServer, ClosedPort, Literal };

struct FailureCase {
    const char* Name;
    Target Where;
    double TimeoutSeconds;
    // Read only when the target is Literal, so the other cases leave it out.
    const char* LiteralUrl = "";
    friend void PrintTo(const FailureCase& c, std::ostream* out) { *out << c.Name; }
};

class HttpClientFailureTest : public HttpClientTest, public ::testing::WithParamInterface<FailureCase> {
protected:
    void SetUp() override {
        // The sink writes into this fixture, so it must not stay installed after the fixture is
        // gone. The previous one is kept for TearDown to put back.
        m_PreviousSink = engine::SetLogSink([this](engine::LogLevel, std::string_view line) {
            m_Log += line;
            m_Log += '\n';
        });
    }
    void TearDown() override { engine::SetLogSink(m_PreviousSink); }

    // Also sets the server up for the case, so it has to be called before the request starts.
    std::string UrlFor(const FailureCase& failure) {
        switch (failure.Where) {
        case Target::HeldServer:
            // The server has a header to offer, so an empty header list in the result shows that a
            // failed request passes none on.
            m_Server.SetHeaders({{"Date", ExampleDate}});
            m_Server.SetDelay(HeldAnswer);
            return m_Server.Url();
        case Target::PromptServer:
            m_Server.SetHeaders({{"Date", ExampleDate}});
            return m_Server.Url();
        case Target::ClosedPort:
            return m_ClosedPort.Url();
        case Target::Literal:
            return failure.LiteralUrl;
        }
        // Each enumerator returns above; this covers a value outside the enum.
        return {};
    }

    ClosedLocalPort m_ClosedPort;
    engine::LogSink m_PreviousSink;
    std::string m_Log;
};

TEST_P(HttpClientFailureTest, ReportsAnErrorWithoutHeaders) {
    const std::string url = UrlFor(GetParam());

    std::optional<HttpResponse> response = Fetch(url, GetParam().TimeoutSeconds);

    // A failure still has to call back. A request that just went silent would stop the test here.
    ASSERT_TRUE(response);
    EXPECT_FALSE(response->Done);
    EXPECT_NE(response->Error, "");
    EXPECT_EQ(response->Status, 0);
    EXPECT_TRUE(response->Headers.empty());
    // The log has to name the address, so that a failed request can be traced from it.
    EXPECT_NE(m_Log.find(url), std::string::npos) << m_Log;
    EXPECT_TRUE(m_Client.IsIdle());
}

// TimeOut gives up after 0.3 seconds on an answer held for 60. NaN has its own case because each
// ordered comparison with it is false, so a plain test for "zero or less" would let it through.
INSTANTIATE_TEST_SUITE_P(
    Failures, HttpClientFailureTest,
    ::testing::Values(FailureCase{"TimeOut", Target::HeldServer, 0.3},
                      FailureCase{"Refused", Target::ClosedPort, GenerousTimeout},
                      FailureCase{"NotAnAddress", Target::Literal, GenerousTimeout, "not an address"},
                      FailureCase{"FileScheme", Target::Literal, GenerousTimeout, "file:///etc/hostname"},
                      // curl would read 0 as "no time-out"; these must fail, not wait for ever.
                      FailureCase{"ZeroTimeOut", Target::PromptServer, 0.0},
                      FailureCase{"NegativeTimeOut", Target::PromptServer, -1.0},
                      FailureCase{"NaNTimeOut", Target::PromptServer,
                                  std::numeric_limits<double>::quiet_NaN()}),
    CaseName<FailureCase>);

TEST_F(HttpClientTest, UpdateReturnsWhileTheServerHoldsTheAnswer) {
    m_Server.SetHeaders({{"Date", ExampleDate}});
    m_Server.SetDelay(HeldAnswer);
    bool calledBack = false;
    HttpClient::RequestId id =
        m_Client.Get(m_Server.Url(), GenerousTimeout, [&](const HttpResponse&) { calledBack = true; });

    // Each Update has to come back while the answer is still held, or the request would be over.
    ASSERT_TRUE(PumpUntil([&] { return m_Server.RequestCount() == 1 || calledBack; }));
    // The request has reached the server by now, so these calls run while it is waiting for its
    // answer.
    for (int frame = 0; frame < 10; ++frame) {
        m_Client.Update();
    }

    EXPECT_FALSE(calledBack);
    EXPECT_FALSE(m_Client.IsIdle());
    // The client becomes idle inside Cancel, without another Update.
    m_Client.Cancel(id);
    EXPECT_TRUE(m_Client.IsIdle());
}

TEST_F(HttpClientTest, CancelledRequestNeverCallsBack) {
    m_Server.SetHeaders({{"Date", ExampleDate}});
    // Leaves time to cancel after the request has arrived but before it is answered.
    m_Server.SetDelay(200ms);
    bool cancelledCalledBack = false;
    HttpClient::RequestId id = m_Client.Get(m_Server.Url(), GenerousTimeout,
                                            [&](const HttpResponse&) { cancelledCalledBack = true; });
    // Makes sure the request is really under way; cancelling one that was never sent would prove
    // less.
    ASSERT_TRUE(PumpUntil([&] { return m_Server.RequestCount() == 1; }));

    m_Client.Cancel(id);
    m_Client.Cancel(id); // twice is harmless
    EXPECT_TRUE(m_Client.IsIdle());

    // A later request to the same server finishes only after the cancelled one was answered.
    m_Server.SetDelay(0ms);
    std::optional<HttpResponse> later = Fetch(m_Server.Url());
    ASSERT_TRUE(later);
    EXPECT_TRUE(later->Done);
    EXPECT_FALSE(cancelledCalledBack);
}

TEST_F(HttpClientTest, RequestsRunSideBySide) {
    // A delay on the fixture's server would hold both requests, so the slow one gets a server of
    // its own.
    LocalHttpServer heldServer;
    heldServer.SetDelay(HeldAnswer);
    m_Server.SetHeaders({{"Date", ExampleDate}});
    bool heldCalledBack = false;
    HttpClient::RequestId held =
        m_Client.Get(heldServer.Url(), GenerousTimeout, [&](const HttpResponse&) { heldCalledBack = true; });

    std::optional<HttpResponse> prompt = Fetch(m_Server.Url());

    ASSERT_TRUE(prompt);
    EXPECT_TRUE(prompt->Done);
    EXPECT_FALSE(heldCalledBack);
    EXPECT_FALSE(m_Client.IsIdle());
    // The pending callback refers to a local variable, so the request is ended before that
    // variable goes away.
    m_Client.Cancel(held);
}

// Requests that cannot start finish in the very next Update, so both callbacks fall in one Update.
TEST_F(HttpClientTest, CallbacksMayCancelAndStartRequests) {
    bool secondCalledBack = false;
    std::optional<HttpResponse> chained;
    // The first callback captures this by reference. It runs only in Update, so it sees the id
    // assigned further down and not this zero.
    HttpClient::RequestId second = 0;
    m_Server.SetHeaders({{"Date", ExampleDate}});
    // A time-out of 0 makes the request fail at the start, which puts this callback and the second
    // one into the same Update.
    m_Client.Get(m_Server.Url(), 0.0, [&](const HttpResponse&) {
        m_Client.Cancel(second);
        m_Client.Get(m_Server.Url(), GenerousTimeout, [&](const HttpResponse& answer) { chained = answer; });
    });
    second = m_Client.Get(m_Server.Url(), 0.0, [&](const HttpResponse&) { secondCalledBack = true; });

    // Both requests are due here. The first callback cancels the second, which must then stay
    // silent although it was ready to report.
    m_Client.Update();
    EXPECT_FALSE(secondCalledBack);

    // The request started inside the callback is a normal one and needs further Updates to finish.
    ASSERT_TRUE(PumpUntil([&] { return chained.has_value(); }));
    EXPECT_TRUE(chained->Done);
    EXPECT_FALSE(secondCalledBack);
    EXPECT_TRUE(m_Client.IsIdle());
}

TEST_F(HttpClientTest, DestroyingTheClientDropsPendingRequests) {
    m_Server.SetDelay(HeldAnswer);
    bool calledBack = false;
    {
        // A client of its own in an inner block, so that its destructor runs before the final
        // check.
        HttpClient client;
        client.Get(m_Server.Url(), GenerousTimeout, [&](const HttpResponse&) { calledBack = true; });
        const auto giveUp = std::chrono::steady_clock::now() + 20s;
        // PumpUntil drives the fixture's client, so this one needs its own loop with the same
        // bound.
        while (m_Server.RequestCount() == 0 && std::chrono::steady_clock::now() < giveUp) {
            client.Update();
            std::this_thread::sleep_for(1ms);
        }
        // Shows that a request was pending when the client is destroyed at the end of this block.
        ASSERT_EQ(m_Server.RequestCount(), 1);
    }
    EXPECT_FALSE(calledBack);
}

} // namespace
