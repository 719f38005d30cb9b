#pragma once

#include <string>

#include "platform/device/Storage.h"

namespace vellmora {

/// Why a file of the player's folder failed, from the system's `error` (0 when it is not known) and from the
/// disk that holds `path`: a full disk, or a failing one. A disk whose every inode is in use makes no new
/// file, and the system reports that in more ways than the one error that says so, so the disk is asked too.
SaveTrouble FileTrouble(int error, const std::string& path);

}  // namespace vellmora
