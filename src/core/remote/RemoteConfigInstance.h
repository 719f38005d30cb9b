#pragma once

#include <memory>
#include <string>

#include "platform/base/ProcessStatic.h"

namespace vellmora {

/// A fetch and activation under way. One that failed is completed too.
struct RemoteConfigTask {
    bool IsCompleted = false;
    bool IsFaulted = false;
};

/// The game's view of remote configuration: a replacement game data, and the player's experiment.
class RemoteConfigInstance {
public:
    static inline ProcessStatic<bool> ConfigRefreshed{false};

    /// Fetches, then activates. A failure leaves active what was active before.
    static std::shared_ptr<const RemoteConfigTask> RefreshConfigAsync();

    /// "none" outside an experiment.
    static std::string ExperimentNameInRC();
    static std::string ExperimentGroupInRC();
    /// The name and the group, joined by "_".
    static std::string ExperimentConfig();

    /// Empty when the key is absent.
    static std::string GetValueFromRCInstance(const std::string& key);
    static std::string GetRemoteGD();
};

}  // namespace vellmora
