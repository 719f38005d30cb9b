/*
 * Keeps fetched values apart from the active ones: Fetch only fills _fetched, and Find sees the
 * new values after Activate has moved them over and saved them.
 */
#include "local/HttpRemoteConfig.h"

#include "platform/base/Log.h"
#include "platform/device/Devices.h"
#include "platform/device/Network.h"
#include "platform/device/Settings.h"
#include "platform/engine/Engine.h"

namespace vellmora {

namespace {

/// Less than the loading scene is willing to wait, so that no values arrive in the middle of a run.
constexpr int TimeoutMilliseconds = 10'000;

}  // namespace

void HttpRemoteConfig::Fetch(std::function<void(bool)> answer) {
    const std::string& url = Device().Settings.RemoteConfigUrl;
    if (url.empty()) {
        // An engaged but empty set, unlike nullopt, so Activate replaces the old values with
        // nothing.
        _fetched.emplace();
        return Engine::Current().Post(WhileAlive([answer = std::move(answer)] { answer(true); }));
    }
    Device().Network.Get(
        url, TimeoutMilliseconds, WhileAlive([this, answer = std::move(answer)](const HttpResult& result) {
            // A missing body is parsed as empty text. Failure is logged only while the network is
            // reachable, so being offline stays quiet.
            _fetched = LocalState::Parse(result.Body.value_or(""));
            if (!_fetched && Device().Network.IsReachable()) {
                Log::Failure("No remote configuration: " +
                             (result.Body ? "it is not a JSON object of strings" : result.Error));
            }
            answer(_fetched.has_value());
        }));
}

void HttpRemoteConfig::Activate() {
    // After a failed fetch the values already active stay in force.
    if (!_fetched) return;
    _active.Replace(std::move(*_fetched));
    _active.Save();
    _fetched.reset();
}

}  // namespace vellmora
