#pragma once

#include <map>
#include <string>

namespace vellmora {

// What the stand-in store keeps of its payments in a player's folder.

/// Unfinished payments, each of its product at 0.99 dollars, by order id.
void WriteStoreRecord(const std::string& playerFolder,
                      const std::map<std::string, std::string>& productsByOrder);

/// While blocked, the store cannot change its record, as when its folder belongs to another user: a draft of
/// it can be neither made nor cleared away.
void BlockStoreRecord(const std::string& playerFolder, bool blocked);

}  // namespace vellmora
