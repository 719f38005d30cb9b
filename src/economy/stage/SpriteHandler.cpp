/*
 * Loads three sprites for each name in `Const::BillNames` and answers lookups by that name.
 */
#include "economy/stage/SpriteHandler.h"

#include "core/GameContext.h"
#include "core/data/Const.h"
#include "platform/engine/draw/Sprite.h"

namespace vellmora {

SpriteHandler::SpriteHandler() {
    const GameContext& root = *GameContext::Instance;
    for (const std::string_view name : Const::BillNames) {
        // The key is only a view, so the text in `Const::BillNames` must outlive the map. The rain
        // frames add `_1` and `_2` to the name.
        _moneySprites[name] = {root.MoneyAtlas.GetSprite(name),
                               root.MoneyRainAtlas.GetSprite(std::string(name) + "_1"),
                               root.MoneyRainAtlas.GetSprite(std::string(name) + "_2")};
    }
}

const MoneyImageInfo* SpriteHandler::GetMoneyImages(std::string_view billName) const {
    const auto found = _moneySprites.find(billName);
    return found != _moneySprites.end() ? &found->second : nullptr;
}

}  // namespace vellmora
