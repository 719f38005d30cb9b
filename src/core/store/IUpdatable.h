#pragma once

namespace vellmora {

/// A persisted value, as the save pass sees it.
class IUpdatable {
public:
    virtual ~IUpdatable() = default;

    /// Writes the value if it has changes that are not yet written.
    virtual void SaveData() = 0;
};

}  // namespace vellmora
