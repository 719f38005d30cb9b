/*
 * Checks the network time query against time servers on the local machine. Each TimeServer answers
 * with a fixed stamp and counts its requests. The tests list server addresses in
 * Config.TimeServers, ask, and run frames until the callback has delivered a time.
 */
#include <atomic>

#include "desktop/Loopback.h"
#include "fixtures/ServiceBench.h"
#include "services/NTPUtilities.h"

namespace vellmora {

namespace {

using namespace std::string_literals;

// 0xe93c7f00 seconds since 1900, then a fraction of 0x80000000 out of 2^32, which is 500
// milliseconds. The s suffix keeps the zero bytes, at which a plain literal would be cut off.
const std::string NewYear2024AndAHalfSecond = "\xe9\x3c\x7f\x00\x80\x00\x00\x00"s;
constexpr std::int64_t NewYear2024 = 1'704'067'200'000;

/// Answers a well-formed request with this transmit stamp.
struct TimeServer {
    explicit TimeServer(const std::string& stamp)
        : Server(SOCK_DGRAM, [this, stamp](const std::string& request) {
              ++Requests;
              EXPECT_EQ(request, "\x1b" + std::string(47, '\0'));
              // The transmit stamp takes the last 8 of the 48 bytes of an answer, so 40 bytes go
              // before it.
              return std::string(40, '\x24') + stamp;
          }) {}

    // Declared before Server, so that the counter exists before the handler can run and is
    // destroyed after the server.
    std::atomic<int> Requests = 0;
    LoopbackServer Server;
};

struct NetworkTime : ServiceBench {
    DateTime Ask() {
        std::optional<DateTime> time;
        NTPUtilities::GetNtpNow([&](DateTime answer) { time = answer; });
        FramesUntil([&] { return time.has_value(); });
        return time.value();
    }
};

TEST_F(NetworkTime, StampsAreReadOnBothSidesOfTheirWrapIn2036) {
    // Seconds 0xffffffff and 1 lie two seconds apart across the wrap: 4294967295 - 2208988800
    // gives 2085978495, and a stamp of 1 counts as 2^32 + 1, giving 2085978497.
    const std::pair<std::string, std::int64_t> cases[] = {{NewYear2024AndAHalfSecond, NewYear2024 + 500},
                                                          {"\xff\xff\xff\xff\0\0\0\0"s, 2'085'978'495'000},
                                                          {"\0\0\0\x01\0\0\0\0"s, 2'085'978'497'000}};
    for (const auto& [stamp, unixMilliseconds] : cases) {
        const TimeServer server(stamp);
        Config.TimeServers = {server.Server.Address()};
        EXPECT_EQ(Ask().UnixMilliseconds(), unixMilliseconds);
    }
}

TEST_F(NetworkTime, AServerThatFailsIsSkippedButAZeroStampEndsTheQuery) {
    // The temporary server is gone at the end of this statement, which leaves an address where
    // nobody answers.
    const std::string closed = TimeServer("").Server.Address();
    const TimeServer cutShort("\xe9");
    const TimeServer zero(std::string(8, '\0'));
    const TimeServer good(NewYear2024AndAHalfSecond);

    Config.TimeServers = {closed, cutShort.Server.Address()};
    EXPECT_EQ(Ask(), DateTime::Min());
    Config.TimeServers = {zero.Server.Address(), good.Server.Address()};
    EXPECT_EQ(Ask(), DateTime::Min());
    // A zero stamp is an answer, not a failure, so the next server is not even asked.
    EXPECT_EQ(good.Requests, 0);
    Config.TimeServers = {closed, cutShort.Server.Address(), good.Server.Address()};
    EXPECT_EQ(Ask().UnixMilliseconds(), NewYear2024 + 500);
}

TEST_F(NetworkTime, CallersShareTheQueryInFlightOnly) {
    const TimeServer server(NewYear2024AndAHalfSecond);
    Config.TimeServers = {server.Server.Address()};
    DateTime first;
    NTPUtilities::GetNtpNow([&](DateTime answer) { first = answer; });
    const DateTime second = Ask();
    EXPECT_EQ(first, second);
    EXPECT_EQ(server.Requests, 1);
    // The earlier query has finished, and its answer is not reused: this call sends a second
    // request.
    Ask();
    EXPECT_EQ(server.Requests, 2);
}

}  // namespace

}  // namespace vellmora
