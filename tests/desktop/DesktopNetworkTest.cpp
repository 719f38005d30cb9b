/*
 * Runs the desktop network against small servers on the loopback address, so no outside host is
 * needed. Answers to Get and Exchange are handed over only when the test calls Deliver, which
 * Await does repeatedly, while GetBlocking returns its result directly. Site is the web server's
 * content, with one path for each way an answer can go right or wrong. The remaining tests cover
 * timeouts, datagrams, offline mode and destruction with a request still open.
 */
#include "desktop/network/DesktopNetwork.h"

#include <gmock/gmock.h>

#include <atomic>

#include "Loopback.h"
#include "desktop/network/Http.h"
#include "executable/Process.h"

namespace vellmora {

namespace {

using namespace std::chrono_literals;
using Datagram = std::optional<std::string>;

// Serves both as the timeout of requests that should not time out and as the number of
// one-millisecond rounds in Await, so a lost answer ends the wait after some 20 seconds.
constexpr int Patient = 20'000;

template <class T>
T Await(Network& network, const std::optional<T>& answer) {
    for (int i = 0; i < Patient && !answer; ++i) {
        std::this_thread::sleep_for(1ms);
        network.Deliver();
    }
    // Throws if no answer came, which fails the test instead of letting it hang.
    return answer.value();
}

Datagram Exchange(Network& network, int port, int timeout) {
    // The outer optional tells whether the callback ran, the inner one whether a datagram came. A
    // timeout is thus an answer holding nothing, and Await returns it.
    std::optional<Datagram> answer;
    // The explicit length keeps the zero byte; without it the text would end after "p".
    network.Exchange("127.0.0.1", port, std::string("p\0ng", 4), timeout,
                     [&](Datagram got) { answer = got; });
    return Await(network, answer);
}

std::string Site(const std::string& request) {
    if (request.starts_with("GET /page ")) return LoopbackServer::Http("200 OK", "hello");
    if (request.starts_with("GET /moved "))
        return LoopbackServer::Http("302 Found", "", "Location: /page\r\n");
    if (request.starts_with("GET /trap "))
        return LoopbackServer::Http("302 Found", "", "Location: file:///etc/passwd\r\n");
    // One byte over the limit is enough to be refused. The cut page below announces 5 bytes and
    // sends 3.
    if (request.starts_with("GET /huge "))
        return LoopbackServer::Http("200 OK", std::string(MaxHttpBodyBytes + 1, 'x'));
    if (request.starts_with("GET /cut "))
        return LoopbackServer::Http("200 OK", "hel", "Content-Length: 5\r\n");
    return LoopbackServer::Http("404 Not Found", "no such page");
}

TEST(DesktopNetwork, AnHttpAnswerArrivesThroughDeliverOnly) {
    const LoopbackServer server(SOCK_STREAM, Site);
    DesktopNetwork network(true);
    std::optional<HttpResult> answer;
    network.Get(server.Url() + "moved", Patient, [&](HttpResult got) { answer = got; });
    // Gives the answer time to arrive, to show that even then the callback waits for Deliver. The
    // body "hello" proves that the redirect from /moved was followed.
    std::this_thread::sleep_for(100ms);
    EXPECT_FALSE(answer);
    EXPECT_EQ(Await(network, answer).Body, "hello");
}

TEST(DesktopNetwork, AnythingButAWholeWebPageIsAFailureThatDoesNotQuoteTheAddress) {
    const LoopbackServer server(SOCK_STREAM, Site);
    DesktopNetwork network(true);
    for (const std::string& url : {server.Url() + "absent", server.Url() + "trap", server.Url() + "huge",
                                   server.Url() + "cut", std::string("file:///etc/passwd"), std::string()}) {
        const HttpResult result = network.GetBlocking(url, Patient);
        EXPECT_FALSE(result.Body) << url;
        EXPECT_NE(result.Error, "") << url;
        EXPECT_THAT(result.Error, testing::Not(testing::HasSubstr("127.0.0.1")));
    }
}

TEST(DesktopNetwork, ASlowServerTimesOut) {
    std::atomic<bool> gaveUp = false;
    // It answers once the request has stopped waiting for it, however long that took.
    const LoopbackServer slow(SOCK_STREAM, [&](const std::string& request) {
        // Holds the page back until the client has given up, so the result does not depend on how
        // the 50 ms timeout and the server's speed compare.
        Eventually([&] { return gaveUp.load(); });
        return Site(request);
    });
    const LoopbackServer silent(SOCK_DGRAM, [](const std::string&) { return ""; });
    DesktopNetwork network(true);
    EXPECT_FALSE(network.GetBlocking(slow.Url() + "page", 50).Body);
    gaveUp = true;
    EXPECT_FALSE(Exchange(network, silent.Port(), 50));
}

TEST(DesktopNetwork, ADatagramIsAnswered) {
    const LoopbackServer echo(SOCK_DGRAM, [](const std::string& request) { return request + "!"; });
    DesktopNetwork network(true);
    EXPECT_EQ(Exchange(network, echo.Port(), Patient), std::string("p\0ng!", 5));
}

TEST(DesktopNetwork, OfflineNothingIsSent) {
    std::atomic<int> requests = 0;
    // Would count and answer any request, so a count of 0 shows that nothing arrived rather than
    // that nothing was answered.
    const auto count = [&](const std::string&) { return std::to_string(++requests); };
    const LoopbackServer web(SOCK_STREAM, count);
    const LoopbackServer udp(SOCK_DGRAM, count);
    DesktopNetwork network(false);
    EXPECT_FALSE(network.GetBlocking(web.Url(), Patient).Body);
    EXPECT_FALSE(Exchange(network, udp.Port(), Patient));
    EXPECT_EQ(requests, 0);
}

TEST(DesktopNetwork, GoingAwayWaitsForNoAnswer) {
    const LoopbackServer silent(SOCK_DGRAM, [](const std::string&) { return ""; });
    const auto start = std::chrono::steady_clock::now();
    {
        DesktopNetwork network(true);
        // The request could wait 20 seconds, but the destructor has to return well before that and
        // must not call the callback.
        network.Exchange("127.0.0.1", silent.Port(), "ping", Patient, [](const Datagram&) { ADD_FAILURE(); });
    }
    EXPECT_LT(std::chrono::steady_clock::now() - start, 5s);
}

}  // namespace

}  // namespace vellmora
