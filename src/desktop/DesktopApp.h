#pragma once

#include <functional>
#include <string>

#include "desktop/audio/SdlAudio.h"
#include "desktop/crypto/OpenSslCipher.h"
#include "desktop/network/DesktopNetwork.h"
#include "desktop/storage/SqliteStorage.h"
#include "desktop/system/DesktopNotifier.h"
#include "desktop/system/DesktopSystem.h"
#include "desktop/system/FolderResources.h"
#include "desktop/system/LogFile.h"
#include "desktop/system/PlayerFolder.h"
#include "desktop/system/SystemClock.h"
#include "desktop/video/SdlWindow.h"
#include "platform/device/Devices.h"
#include "platform/device/Preferences.h"
#include "platform/device/Settings.h"

namespace vellmora {

class Engine;

/// The desktop's devices, and the loop that runs an engine on them.
class DesktopApp {
public:
    /// Throws std::runtime_error with a message for the player when the game cannot start.
    DesktopApp(const std::string& resourceFolder, const std::string& playerFolder);

    Devices AllDevices();

    /// Returns when the engine has quit.
    void Run(Engine& engine);

private:
    void WaitWhileMinimised(Engine& engine, const std::function<void()>& quit);

    FolderResources _resources;
    // Ahead of everything that writes, so that a second copy of the game touches nothing.
    PlayerFolder _folder;
    LogFile _log{_folder.File("vellmora.log")};
    Settings _settings = Settings::Load(_folder.File("settings.json"));
    Preferences _preferences{_folder.File("preferences.json")};
    SqliteStorage _storage;
    DesktopNetwork _network{_settings.Internet == Settings::Connection::Online};
    OpenSslCipher _cipher;
    SystemClock _clock;
    DesktopNotifier _notifier;
    DesktopSystem _system{_folder.Path(), _resources};
    SdlWindow _window;
    SdlAudio _audio{_resources};
};

}  // namespace vellmora
