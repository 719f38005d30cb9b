#pragma once

#include "core/data/Data.h"
#include "core/gamedata/GameDataReader.h"
#include "core/gamedata/Gd.h"
#include "core/store/MemoryDatabase.h"
#include "fixtures/GameDataFiles.h"
#include "fixtures/ServiceBench.h"
#include "services/SocialLoginController.h"
#include "services/analytics/Loco.h"

namespace vellmora {

/// The analytics hub and the sign-in on a save, without the rest of the game.
class HubBench : public ServiceBench {
protected:
    /// A run on the same save. The one before it saves nothing on its way out.
    void StartRun() {
        Hub.emplace();
        Login.emplace();
        Saved.emplace(*GameData, Db, Clock.TrueTime);
        std::vector<std::string> sources;
        for (const auto& [source, group] : Hub->sessionRevenueTypes) sources.push_back(source);
        Saved->InitValues(sources);
        Login->Init(*Saved);
        Hub->Init(*Saved, *GameData, *Login);
        Frames();
    }

    void Restart(bool online = true) {
        Reboot(online);
        StartRun();
    }

    void WipeProgress() {
        Db = std::make_shared<MemoryDatabase>();
        StartRun();
    }

    void PassMinutes(double minutes) { Clock.TrueTime = Clock.TrueTime.AddMinutes(minutes); }

    /// The analytics events since the last call, each as "name: key=value, ..." without the common
    /// parameters.
    std::vector<std::string> TakeEvents() {
        Hub->Send();
        std::vector<std::string> lines;
        for (const auto& event : Services->Analytics.Events.Entries()) {
            std::string& line = lines.emplace_back(event.Name);
            const char* separator = ": ";
            for (const auto& [key, value] : event.Parameters) {
                if (key == "session number") break;
                line += std::exchange(separator, ", ") + key + '=' + event[key];
            }
        }
        Services->Analytics.Events.Erase();
        return lines;
    }

    std::shared_ptr<Gd> GameData = GameDataReader::Read(SmallGameData()).Data;
    std::shared_ptr<Database> Db = std::make_shared<MemoryDatabase>();
    std::optional<Data> Saved;
    std::optional<SocialLoginController> Login;
    std::optional<Loco> Hub;
};

}  // namespace vellmora
