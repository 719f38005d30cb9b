#pragma once

#include <map>
#include <string_view>

namespace vellmora {

struct Sprite;

struct MoneyImageInfo {
    const Sprite* FrontImage = nullptr;
    /// The two frames of the bill in the rain.
    const Sprite* CrumpledImage1 = nullptr;
    const Sprite* CrumpledImage2 = nullptr;
};

/// The pictures of every banknote.
class SpriteHandler {
public:
    /// Needs the scene root's atlases.
    SpriteHandler();

    /// Null for a name that is not one of `Const::BillNames`.
    const MoneyImageInfo* GetMoneyImages(std::string_view billName) const;

private:
    std::map<std::string_view, MoneyImageInfo> _moneySprites;
};

}  // namespace vellmora
