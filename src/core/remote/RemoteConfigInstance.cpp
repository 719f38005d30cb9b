/*
 * Fetches and activates remote configuration, and reads single values from it with a fallback for
 * absent keys. A refresh returns at once with a task that the fetch's callback fills in later, so
 * callers poll the task instead of waiting. The getters look up their key on each call and keep no
 * copy.
 */
#include "core/remote/RemoteConfigInstance.h"

#include "platform/online/Online.h"
#include "platform/online/RemoteConfig.h"

namespace vellmora {

std::shared_ptr<const RemoteConfigTask> RemoteConfigInstance::RefreshConfigAsync() {
    auto task = std::make_shared<RemoteConfigTask>();
    Online<RemoteConfig>().Fetch([task](bool fetched) {
        // Activation comes before the task is marked completed, so whoever sees it completed
        // without a fault can already read the new values.
        if (fetched) {
            Online<RemoteConfig>().Activate();
            ConfigRefreshed = true;
        }
        *task = {.IsCompleted = true, .IsFaulted = !fetched};
    });
    return task;
}

std::string RemoteConfigInstance::ExperimentNameInRC() {
    return Online<RemoteConfig>().Find("experiment_name").value_or("none");
}

std::string RemoteConfigInstance::ExperimentGroupInRC() {
    return Online<RemoteConfig>().Find("experiment_group").value_or("none");
}

// With neither key present this gives "none_none".
std::string RemoteConfigInstance::ExperimentConfig() {
    return ExperimentNameInRC() + "_" + ExperimentGroupInRC();
}

std::string RemoteConfigInstance::GetValueFromRCInstance(const std::string& key) {
    return Online<RemoteConfig>().Find(key).value_or("");
}

std::string RemoteConfigInstance::GetRemoteGD() {
    return GetValueFromRCInstance("experiment_gd");
}

}  // namespace vellmora
