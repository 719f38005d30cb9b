/*
 * Provides a small TCP or UDP server for tests, answering from a callback on its own thread. The
 * constructor binds the socket and learns the port before the thread starts, so the address can be
 * used at once. The thread serves one request at a time until the destructor stops it. The
 * callback runs on that thread, so state it shares with the test must be synchronised.
 */
#pragma once

#include <arpa/inet.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <functional>
#include <string>
#include <thread>

namespace vellmora {

/// A server on a free loopback port. It sends what `reply` makes of each request, unless that is empty.
class LoopbackServer {
public:
    using Reply = std::function<std::string(const std::string& request)>;

    /// `type` is SOCK_STREAM or SOCK_DGRAM.
    LoopbackServer(int type, Reply reply)
        : _type(type), _socket(socket(AF_INET, type, 0)), _reply(std::move(reply)) {
        // The port is left at 0, which makes the system choose a free one; getsockname then reads
        // it back.
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        if (bind(_socket, reinterpret_cast<sockaddr*>(&address), size) != 0) throw std::runtime_error("bind");
        getsockname(_socket, reinterpret_cast<sockaddr*>(&address), &size);
        _port = ntohs(address.sin_port);
        if (type == SOCK_STREAM) listen(_socket, SOMAXCONN);
        _thread = std::jthread([this](const std::stop_token& stop) {
            pollfd readable{.fd = _socket, .events = POLLIN};
            while (!stop.stop_requested()) {
                // Polling for at most 10 ms at a time lets the loop notice a stop request while no
                // client calls.
                if (poll(&readable, 1, 10) == 1) ServeOne();
            }
        });
    }
    ~LoopbackServer() {
        // Assigning an empty jthread requests the stop and joins. This must come before the close,
        // as the thread still uses the socket.
        _thread = {};
        close(_socket);
    }

    int Port() const { return _port; }
    std::string Address() const { return "127.0.0.1:" + std::to_string(_port); }
    std::string Url() const { return "http://" + Address() + "/"; }

    static std::string Http(const std::string& status, const std::string& body,
                            const std::string& headers = "") {
        return "HTTP/1.1 " + status + "\r\nConnection: close\r\n" + headers + "\r\n" + body;
    }

private:
    void ServeOne() const {
        const bool stream = _type == SOCK_STREAM;
        // A datagram is answered through the server's own socket to the sender noted in `from`; a
        // stream gets its own socket, closed at the end.
        const int peer = stream ? accept(_socket, nullptr, nullptr) : _socket;
        sockaddr from{};
        socklen_t fromSize = sizeof from;
        std::string request(4096, '\0');
        // A failed read returns -1 and becomes an empty request. Only one read is made, so at most
        // 4096 bytes are seen.
        request.resize(
            std::max<ssize_t>(0, recvfrom(peer, request.data(), request.size(), 0, &from, &fromSize)));
        if (const std::string answer = _reply(request); !answer.empty()) {
            // Without MSG_NOSIGNAL, a client that has hung up could end the test process with
            // SIGPIPE.
            sendto(peer, answer.data(), answer.size(), MSG_NOSIGNAL, stream ? nullptr : &from,
                   stream ? 0 : fromSize);
        }
        if (stream) close(peer);
    }

    int _type;
    int _socket;
    int _port = 0;
    Reply _reply;
    std::jthread _thread;
};

}  // namespace vellmora
