#pragma once

#include <vector>

#include "platform/device/Network.h"

namespace vellmora {

/// Runs each request on a thread of its own, which nobody joins: a name look-up cannot be interrupted, and
/// quitting must not wait for one. The threads share nothing with the game but their result.
class DesktopNetwork final : public Network {
public:
    /// While not reachable, every request fails without leaving the machine.
    explicit DesktopNetwork(bool reachable) : _reachable(reachable) {}

    bool IsReachable() const override { return _reachable; }
    HttpResult GetBlocking(const std::string& url, int timeoutMilliseconds) override;
    void Get(const std::string& url, int timeoutMilliseconds,
             std::function<void(HttpResult)> answer) override;
    void Exchange(const std::string& host, int port, std::string request, int timeoutMilliseconds,
                  std::function<void(std::optional<std::string>)> answer) override;
    void Deliver() override;

private:
    struct InFlight {
        std::function<bool()> HasArrived;
        std::function<void()> Answer;
    };

    template <class Result>
    void Start(std::function<Result()> work, std::function<void(Result)> answer);

    bool _reachable;
    std::vector<InFlight> _inFlight;
};

}  // namespace vellmora
