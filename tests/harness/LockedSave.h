#pragma once

#include <memory>

#include "desktop/storage/FileLock.h"

namespace vellmora {

class Player;

/// Kills the game and starts it again while another copy of it holds the save, as a second window of the
/// game would. Such a run plays from nothing in memory, so the notice that nothing will be saved is closed
/// and the first-run tutorial played. Once the returned lock goes, the next start saves again.
std::unique_ptr<FileLock> RestartBesideAnotherCopy(Player& player);

}  // namespace vellmora
