/*
 * Decides whether game data from remote configuration may be used, first for the process and then
 * for a given save. Both decisions pass through one helper that logs a refusal, and data that is
 * refused at the start leaves `Gd::RemoteGd` untouched.
 */
#include "core/startup/RemoteGameData.h"

#include "core/data/SaveHoldings.h"
#include "core/gamedata/GameDataCheck.h"
#include "core/gamedata/GameDataReader.h"
#include "core/gamedata/Gd.h"
#include "core/remote/RemoteConfigInstance.h"
#include "platform/base/Log.h"

namespace vellmora {

namespace {

// Only the first problem is logged, however many there are.
bool Refused(const std::vector<std::string>& problems, std::string_view where = "") {
    if (problems.empty()) return false;
    Log::Trace("The remote game data is ignored" + std::string(where) + ": " + problems.front());
    return true;
}

}  // namespace

void RemoteGameData::Take() {
    const std::string document = RemoteConfigInstance::GetRemoteGD();
    if (document.empty()) return;
    const auto [data, error] = GameDataReader::Read(document);
    // A document that cannot be read has no data to check, so its error stands in as the single
    // problem.
    if (!Refused(data ? GameDataCheck::Problems(*data) : std::vector{error})) Gd::RemoteGd = data;
}

bool RemoteGameData::Fits(const Gd& remote, const Data& save) {
    return !Refused(GameDataCheck::Problems(remote, SaveHoldings::Of(save)), " for this save");
}

}  // namespace vellmora
