/*
 * Lets callers start blocking HTTP and UDP work and receive the answer later through a callback.
 * Starting a request leaves a pair of closures in the in-flight list, and Deliver polls that list
 * and runs the callbacks that are due, on the thread that calls it. Answers therefore arrive only
 * as long as Deliver keeps being called.
 */
#include "desktop/network/DesktopNetwork.h"

#include <future>
#include <thread>
#include <utility>

#include "desktop/network/Http.h"
#include "desktop/network/Udp.h"
#include "platform/base/Guarded.h"

namespace vellmora {

namespace {

HttpResult GetIf(bool reachable, const std::string& url, int timeoutMilliseconds) {
    return reachable ? HttpGet(url, timeoutMilliseconds) : HttpResult{.Error = "No internet"};
}

}  // namespace

template <class Result>
void DesktopNetwork::Start(std::function<Result()> work, std::function<void(Result)> answer) {
    std::packaged_task<Result()> task(std::move(work));
    // A std::function needs a closure that can be copied, which a plain future cannot be; both
    // closures below share this result.
    const auto result = task.get_future().share();
    std::thread(std::move(task)).detach();
    _inFlight.push_back({
        .HasArrived =
            [result] { return result.wait_for(std::chrono::seconds(0)) == std::future_status::ready; },
        .Answer = [result, answer = std::move(answer)] { answer(result.get()); },
    });
}

HttpResult DesktopNetwork::GetBlocking(const std::string& url, int timeoutMilliseconds) {
    return GetIf(_reachable, url, timeoutMilliseconds);
}

void DesktopNetwork::Get(const std::string& url, int timeoutMilliseconds,
                         std::function<void(HttpResult)> answer) {
    // Everything is captured by value, since the detached thread may outlive this object and the
    // caller's strings.
    Start<HttpResult>([=, reachable = _reachable] { return GetIf(reachable, url, timeoutMilliseconds); },
                      std::move(answer));
}

void DesktopNetwork::Exchange(const std::string& host, int port, std::string request, int timeoutMilliseconds,
                              std::function<void(std::optional<std::string>)> answer) {
    Start<std::optional<std::string>>(
        [=, reachable = _reachable] {
            return reachable ? UdpExchange(host, port, request, timeoutMilliseconds) : std::nullopt;
        },
        std::move(answer));
}

void DesktopNetwork::Deliver() {
    // An answer may start the next request.
    for (auto& request : std::exchange(_inFlight, {})) {
        if (request.HasArrived()) {
            // What the work threw is kept in the future and comes out here, when the answer
            // fetches the result.
            Guarded(request.Answer);
        } else {
            _inFlight.push_back(std::move(request));
        }
    }
}

}  // namespace vellmora
