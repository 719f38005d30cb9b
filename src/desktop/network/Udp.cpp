/*
 * Sends one datagram and waits for one reply. The outer function checks the port, resolves the
 * host and owns the socket, while the inner one talks on it, so that each early return in there
 * still leads to the close. A failure at any step, a timeout included, gives an empty optional.
 */
#include "desktop/network/Udp.h"

#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdint>
#include <memory>

namespace vellmora {

namespace {

constexpr std::size_t MaxDatagramBytes = 1500;

std::optional<std::string> ExchangeOn(int socket, const addrinfo& peer, const std::string& request,
                                      int timeoutMilliseconds) {
    // A connected socket takes datagrams from its peer only.
    if (connect(socket, peer.ai_addr, peer.ai_addrlen) != 0) return std::nullopt;
    if (send(socket, request.data(), request.size(), 0) != std::ssize(request)) return std::nullopt;
    pollfd readable{.fd = socket, .events = POLLIN};
    // 0 means that the time ran out, -1 an error. The limit covers this wait only, not the name
    // look-up before it.
    if (poll(&readable, 1, timeoutMilliseconds) != 1) return std::nullopt;

    std::string answer(MaxDatagramBytes, '\0');
    // MSG_DONTWAIT keeps this from blocking if the datagram that poll announced is gone after all.
    // A longer datagram is cut to the buffer's size, and an empty one is an empty answer, not a
    // failure.
    const ssize_t size = recv(socket, answer.data(), answer.size(), MSG_DONTWAIT);
    if (size < 0) return std::nullopt;
    answer.resize(static_cast<std::size_t>(size));
    return answer;
}

}  // namespace

std::optional<std::string> UdpExchange(const std::string& host, int port, const std::string& request,
                                       int timeoutMilliseconds) {
    if (port <= 0 || port > UINT16_MAX) return std::nullopt;
    const addrinfo wanted{.ai_family = AF_INET, .ai_socktype = SOCK_DGRAM};
    addrinfo* found = nullptr;
    if (getaddrinfo(host.c_str(), std::to_string(port).c_str(), &wanted, &found) != 0) return std::nullopt;
    const std::unique_ptr<addrinfo, void (*)(addrinfo*)> peer(found, freeaddrinfo);

    const int socket = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (socket < 0) return std::nullopt;
    auto answer = ExchangeOn(socket, *peer, request, timeoutMilliseconds);
    close(socket);
    return answer;
}

}  // namespace vellmora
