/*
 * Holds documents in an ordered map in memory and answers the Database interface from it.
 * IsCommitted() is false and Trouble() is None here, and keeping a good copy, closing and
 * abandoning do nothing, so a subclass that needs more overrides them.
 */
#pragma once

#include <map>
#include <utility>

#include "platform/device/Storage.h"

namespace vellmora {

/// Documents without a file behind them.
class MemoryDatabase : public Database {
public:
    std::optional<std::string> Find(const std::string& collection, const std::string& id) const override;
    std::vector<std::string> Ids(const std::string& collection) const override;
    std::vector<std::string> Collections() const override;
    void Upsert(const std::string& collection, const std::string& id, std::string body) override;
    bool IsCommitted() const override { return false; }
    SaveTrouble Trouble() const override { return SaveTrouble::None; }

    void KeepGoodCopy(const DocumentCheck& /*check*/) override {}
    bool Wipe(bool forgetThePlayer, const std::vector<DocumentAddress>& kept = {}) override;
    void Close() override {}
    void Abandon() override {}

protected:
    using Address = DocumentAddress;

    const std::map<Address, std::string>& Documents() const { return _documents; }

private:
    // Private, so that a subclass reads it through the const Documents() but changes it through
    // Upsert() and Wipe().
    std::map<Address, std::string> _documents;
};

}  // namespace vellmora
