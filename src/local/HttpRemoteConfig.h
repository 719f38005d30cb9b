#pragma once

#include "local/LocalState.h"
#include "platform/base/Lifetime.h"
#include "platform/online/RemoteConfig.h"

namespace vellmora {

/// Fetches a JSON object of strings from the setting `RemoteConfigUrl`. With no address, a fetch succeeds at
/// once and finds nothing, so removing the address also ends what it once delivered.
class HttpRemoteConfig final : public RemoteConfig, public Mortal {
public:
    void Fetch(std::function<void(bool)> answer) override;
    void Activate() override;
    std::optional<std::string> Find(const std::string& key) const override { return _active.Find(key); }

private:
    LocalState _active{"remoteconfig"};
    std::optional<LocalState::Texts> _fetched;
};

}  // namespace vellmora
