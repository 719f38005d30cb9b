/*
 * Asks time servers over NTP, one after another, and turns the first usable reply into a DateTime.
 * GetNtpNow gathers its callers in a shared list and starts one query for them, which runs through
 * GetNetworkTime to Ask. Ask calls itself with the next server until one replies or the list ends.
 */
#include "services/NTPUtilities.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "platform/base/Guarded.h"
#include "platform/base/Numbers.h"
#include "platform/base/ProcessStatic.h"
#include "platform/device/Devices.h"
#include "platform/device/Network.h"
#include "platform/device/Settings.h"

namespace vellmora {

namespace {

using Answer = std::function<void(NetworkTimeStatus, DateTime)>;

constexpr int NtpPort = 123;
constexpr int TimeoutMilliseconds = 3000;
constexpr std::size_t DatagramSize = 48;
/// No leap warning, version 3, client mode.
constexpr char RequestHeader = 0x1B;
constexpr std::size_t TransmitStampOffset = 40;
// NTP counts from 1900: 25,567 days of 86,400 seconds lie before 1970.
constexpr std::int64_t MillisecondsFrom1900ToUnixEpoch = 2'208'988'800'000;

// A list that is not empty means that a query is running.
ProcessStatic<std::vector<std::function<void(DateTime)>>> Waiting;

std::uint64_t ReadBigEndian32(std::string_view bytes) {
    std::uint64_t value = 0;
    // The cast keeps bytes from 0x80 up from being sign-extended, which would set all the higher
    // bits.
    for (const char byte : bytes.substr(0, 4)) value = value << 8U | static_cast<unsigned char>(byte);
    return value;
}

void AnswerFrom(std::string_view datagram, const Answer& answer) {
    std::uint64_t seconds = ReadBigEndian32(datagram.substr(TransmitStampOffset));
    // The fraction counts parts of 2^32 of a second, so 0x80000000 gives 500 milliseconds. The
    // 64-bit value leaves room for the multiplication.
    const std::uint64_t fraction = ReadBigEndian32(datagram.substr(TransmitStampOffset + 4)) * 1000 >> 32U;
    // An empty stamp carries no time, so this ends the query with an error and asks no further
    // server.
    if (seconds == 0 && fraction == 0) return answer(NetworkTimeStatus::Error, DateTime::Min());

    // The seconds wrap in February 2036. A stamp that would lie before 1968 belongs to the era after that.
    constexpr std::uint64_t Era = 1ULL << 32U;
    // A stamp of 100 seconds becomes 4,294,967,396, which is 100 seconds after the wrap.
    if (seconds < Era / 2) seconds += Era;
    const auto since1900 = static_cast<std::int64_t>(seconds * 1000 + fraction);
    answer(NetworkTimeStatus::Success,
           DateTime::FromUnixMilliseconds(since1900 - MillisecondsFrom1900ToUnixEpoch));
}

std::pair<std::string, int> HostAndPort(const std::string& server) {
    // With several colons, as in a bare IPv6 address, the whole text is the host. A port that
    // cannot be parsed falls back to 123.
    if (std::ranges::count(server, ':') != 1) return {server, NtpPort};
    const std::size_t colon = server.find(':');
    return {server.substr(0, colon), ParseInt(server.substr(colon + 1)).value_or(NtpPort)};
}

void Ask(std::size_t serverIndex, Answer answer) {
    const auto& servers = Device().Settings.TimeServers;
    // Ends the recursion, and also covers an empty server list.
    if (serverIndex >= servers.size()) return answer(NetworkTimeStatus::Error, DateTime::Min());

    std::string request(DatagramSize, '\0');
    request[0] = RequestHeader;
    const auto [host, port] = HostAndPort(servers[serverIndex]);
    Device().Network.Exchange(host, port, std::move(request), TimeoutMilliseconds,
                              [serverIndex, answer = std::move(answer)](std::optional<std::string> reply) {
                                  // AnswerFrom reads up to byte 48 without checking, so shorter
                                  // replies must not reach it.
                                  if (reply && reply->size() >= DatagramSize)
                                      return AnswerFrom(*reply, answer);
                                  Ask(serverIndex + 1, answer);
                              });
}

}  // namespace

void NTPUtilities::GetNtpNow(std::function<void(DateTime)> callback) {
    Waiting->push_back(std::move(callback));
    if (Waiting->size() > 1) return;
    GetNetworkTime([](NetworkTimeStatus, DateTime time) {
        // The list is emptied before the waiters run, so one that asks again starts a new query
        // instead of joining the finished one.
        for (const auto& waiter : std::exchange(*Waiting, {})) Guarded([&] { waiter(time); });
    });
}

void NTPUtilities::GetNetworkTime(Answer answer) {
    Ask(0, std::move(answer));
}

}  // namespace vellmora
