#pragma once

#include <array>
#include <functional>

#include "platform/engine/scene/Component.h"

namespace vellmora {

class Element;
class Image;
class Text;

/// The title of a shop section. Its backing hangs down behind the section's cells.
class UIShopTitleSeparator final : public Component {
public:
    UIShopTitleSeparator(Text& title, Image& back) : TitleText(title), BackImage(back) {}

    Text& TitleText;
    Image& BackImage;
};

/// Shop cells side by side.
template <std::size_t Count>
class UIShopRow final : public Component {
public:
    explicit UIShopRow(std::array<Element*, Count> elements) : Elements(elements) {}

    const std::array<Element*, Count> Elements;
};

using UIShopThreeInRow = UIShopRow<3>;
using UIShopFourInRow = UIShopRow<4>;

template <class Block>
using BlockTemplate = std::function<Block&(Object& parent)>;

/// How the scene makes each kind of block. A block hangs from its parent's top by its own top.
struct ShopTemplates {
    BlockTemplate<UIShopTitleSeparator> TitleSeparator;
    BlockTemplate<UIShopThreeInRow> ThreeInRow;
    BlockTemplate<UIShopFourInRow> FourInRow;
    /// A cell as wide as the list.
    BlockTemplate<Element> Offer;
};

}  // namespace vellmora
