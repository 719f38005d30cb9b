#pragma once

#include <memory>
#include <string>

#include "platform/device/Storage.h"

namespace vellmora {

/// Reads every document of the save as the kind of value that its collection holds, so that damage shows
/// when the save opens and not when play first reads the value. Throws `SaveDamaged`. A collection of no
/// known kind is a defect of the game: every collection that the game writes has its kind here.
void CheckStoredKinds(const std::shared_ptr<Database>& db);
/// The same for one document.
void CheckStoredKind(const std::shared_ptr<Database>& db, const std::string& collection,
                     const std::string& id);

}  // namespace vellmora
