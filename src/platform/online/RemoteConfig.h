#pragma once

#include <functional>
#include <optional>
#include <string>

namespace vellmora {

/// Texts by key that the maker can change without a release.
class RemoteConfig {
public:
    virtual ~RemoteConfig() = default;

    /// What is fetched changes nothing until it is activated.
    virtual void Fetch(std::function<void(bool fetched)> answer) = 0;
    virtual void Activate() = 0;

    /// Among the values activated last, in this run or an earlier one.
    virtual std::optional<std::string> Find(const std::string& key) const = 0;
};

}  // namespace vellmora
