#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>

#include "desktop/system/FolderResources.h"
#include "executable/Executable.h"
#include "harness/Save.h"

namespace vellmora {

/// The real executable with a store that answers, which needs the internet: nothing is sent anywhere but the
/// time query, to this machine.
class StoreRun : public Executable {
protected:
    void SetUp() override {
        Executable::SetUp();
        WriteSettings(R"("TimeServers": ["127.0.0.1"])");
    }

    /// As the game would leave it now.
    void WriteSave(const Save& save) const {
        const FolderResources resources(FolderResources::BesideExecutable());
        save.WriteTo(Home / "vellmora", resources.Read("GameData.json").value_or(""), Now());
    }

    std::int64_t SavedCrystals(const std::string& file = "data.db") const {
        const auto rows =
            SqliteConnection(Home / ("vellmora/" + file))
                .Run("SELECT body FROM documents WHERE collection = 'ints' AND id = 'Crystals'");
        if (rows.empty()) return 0;
        // A long is kept as text.
        return std::stoll(nlohmann::json::parse(rows[0][0]).at("Value").at("$numberLong").get<std::string>());
    }

    /// So that the next start shows when its store has answered.
    void ForgetPrices() const {
        SqliteConnection(Home / "vellmora/data.db").Run("DELETE FROM documents WHERE id = 'items_cost'");
    }

    /// Once the store of a start after `ForgetPrices` has handed over the payments that the game has not
    /// finished: the frame in which it does so saves its prices.
    bool StoreAnswers(Process& game) const {
        return Eventually([&] { return game.HasEnded() || !Document("items_cost").empty(); }) &&
               !game.HasEnded();
    }

    /// The store's payments that the game has not finished.
    std::size_t UnfinishedPayments() const {
        const auto state = nlohmann::json::parse(
            ReadFile(Home / "vellmora/services/store.json").value_or("{}"), nullptr, false);
        return state.is_object() ? state.size() : 0;
    }
};

}  // namespace vellmora
