/*
 * Prepares the store's payment file in a player's folder, or obstructs its replacement.
 */
#include "harness/StoreRecord.h"

#include <filesystem>
#include <nlohmann/json.hpp>

#include "platform/base/Files.h"

namespace vellmora {

void WriteStoreRecord(const std::string& playerFolder,
                      const std::map<std::string, std::string>& productsByOrder) {
    nlohmann::json record = nlohmann::json::object();
    for (const auto& [order, product] : productsByOrder) {
        // Each payment is itself dumped to text, so the file maps order ids to strings of JSON,
        // not to objects.
        record[order] =
            nlohmann::json{{"product", product}, {"amount", 0.99}, {"currency", "USD"}, {"usd", 0.99}}.dump();
    }
    WriteFileAtomically(playerFolder + "/services/store.json", record.dump());
}

void BlockStoreRecord(const std::string& playerFolder, bool blocked) {
    const std::filesystem::path draft = playerFolder + "/services/store.json.new";
    if (!blocked) {
        std::filesystem::remove_all(draft);
        return;
    }
    // A folder in the draft's place keeps a file from being written there, and with something
    // inside it a plain remove fails too. That is why unblocking removes the whole tree.
    std::filesystem::create_directories(draft);
    WriteFileAtomically(draft / "in the way", "");
}

}  // namespace vellmora
