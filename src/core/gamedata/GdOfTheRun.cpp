// The operations of the game data that need the running game.

#include <stdexcept>

#include "core/Context.h"
#include "core/gamedata/GameDataReader.h"
#include "core/gamedata/Gd.h"
#include "core/startup/ScreenLoader.h"
#include "platform/device/Resources.h"
#include "platform/device/System.h"
#include "platform/engine/Assets.h"
#include "platform/engine/Engine.h"

namespace vellmora {

std::shared_ptr<const Gd> Gd::Load() {
    isEn = !Device().System.PrefersRussian();
    auto data = GetGD();
    if (ScreenLoader::Instance != nullptr) ScreenLoader::Instance->Hide();
    return data;
}

std::shared_ptr<const Gd> Gd::GetGD() {
    return *RemoteGd ? *RemoteGd : Shipped();
}

std::shared_ptr<const Gd> Gd::Shipped() {
    const auto [data, error] = GameDataReader::Read(Device().Resources.Read("GameData.json").value_or(""));
    if (!data) throw std::runtime_error("The built-in game data cannot be read: " + error);
    return data;
}

std::string Gd::LocalizeWith(std::string_view key, std::span<const FormatArg> args) {
    const Gd& gd = TheGd();
    // The player sees the key and plays on. It is reported once, like a missing sprite, so that a forgotten
    // text fails a test rather than reaching a player.
    if (!gd.LocalItems.contains(key)) Engine::Current().Library().ReportMissing("text " + std::string(key));
    return gd.Text(key, isEn, args);
}

}  // namespace vellmora
