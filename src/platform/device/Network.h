#pragma once

#include <functional>
#include <optional>
#include <string>

namespace vellmora {

struct HttpResult {
    /// None on any failure, a status other than 2xx included.
    std::optional<std::string> Body;
    std::string Error;
};

/// HTTP and UDP. Answers are delivered by `Deliver`, never from inside the call that asked; whatever is still
/// in flight when the device goes is abandoned without waiting.
class Network {
public:
    virtual ~Network() = default;

    virtual bool IsReachable() const = 0;

    virtual HttpResult GetBlocking(const std::string& url, int timeoutMilliseconds) = 0;
    virtual void Get(const std::string& url, int timeoutMilliseconds,
                     std::function<void(HttpResult)> answer) = 0;

    /// Sends one datagram and answers with the one that comes back from that peer, or with none.
    virtual void Exchange(const std::string& host, int port, std::string request, int timeoutMilliseconds,
                          std::function<void(std::optional<std::string>)> answer) = 0;

    /// Runs the callbacks of the answers that have arrived. The engine calls it at the start of every frame.
    virtual void Deliver() = 0;
};

}  // namespace vellmora
