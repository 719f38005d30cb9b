#include "harness/LockedSave.h"

#include "core/data/Data.h"
#include "harness/Player.h"
#include "harness/TutorialPlay.h"

namespace vellmora {

std::unique_ptr<FileLock> RestartBesideAnotherCopy(Player& player) {
    // While the game runs, which knows where its save is.
    const std::string lock = Data::Path() + ".lock";
    player.Kill();
    auto otherCopy = std::make_unique<FileLock>(lock);
    player.Start();
    player.Tap("SaveNotice/Ok");
    PlayFirstRunTutorial(player);
    return otherCopy;
}

}  // namespace vellmora
