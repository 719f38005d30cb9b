/*
 * Finds an icon by a path built from the lower-case name of the enum value, so the two must be
 * renamed together; crystals, which convert to no booster, are caught first.
 */
#include "economy/boosters/BoosterSprite.h"

#include "economy/boosters/FreeBoosterPrizes.h"
#include "platform/base/Strings.h"
#include "platform/engine/draw/Sprite.h"

namespace vellmora {

const Sprite* BoosterSprite(BoosterType type) {
    return FindSprite("boosters/booster_icon_" + ToLower(NameOf(type)));
}

const Sprite* BoosterSprite(FreeBoosterType type) {
    if (type == FreeBoosterType::Crystals) return FindSprite("boosters/free_crystal_present");
    return BoosterSprite(FreeBoosterExtensions::ToBoosterType(type));
}

}  // namespace vellmora
