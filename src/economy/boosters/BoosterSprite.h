/*
 * Gives the picture for a booster or a free prize.
 */
#pragma once

#include "core/gamedata/Enums.h"

namespace vellmora {

struct Sprite;

const Sprite* BoosterSprite(BoosterType type);
const Sprite* BoosterSprite(FreeBoosterType type);

}  // namespace vellmora
