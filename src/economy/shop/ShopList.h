#pragma once

#include <string>
#include <vector>

#include "economy/shop/ShopBlocks.h"

namespace vellmora {

class ConnectionCollector;
class CustomScrollRect;
struct PurchaseInfo;

/// The shop tab's sections: offers, crystals, boosters and cash. A block is made when it is first needed and
/// used again by every later show.
class ShopList {
public:
    static constexpr float BlockSpacing = 10;

    struct Shown {
        Element* Cell;
        const PurchaseInfo* Product;
    };

    ShopList(CustomScrollRect& scroll, ShopTemplates templates);

    /// Lays the sections out. Their cells follow prices and rewards until the collector is emptied.
    const std::vector<Shown>& SetShopElements(bool isTutor, ConnectionCollector& collector);
    /// Switches every block off.
    void ResetShopElements();

    /// The cell that shows this product now, or null.
    Element* Find(const std::string& id) const;
    /// How far the block that holds the cell lies below the first block.
    float GetScrollOffsetFromElement(const Element& cell) const;

private:
    template <class Block>
    struct Pool {
        BlockTemplate<Block> Make;
        std::vector<Block*> Blocks;
    };

    void AddOffers(ConnectionCollector& collector);
    void AddCrystals(ConnectionCollector& collector);
    void AddBoosters(bool isTutor, ConnectionCollector& collector);
    void AddCash(ConnectionCollector& collector);

    void AddTitleSeparator(const char* key, const char* backing, float backingHeight);
    /// Places a free block below the others.
    template <class Block>
    Block& Take(Pool<Block>& pool);
    /// Places a row and hands its cells the products from `first` on.
    template <class Block>
    std::vector<Shown> AddRow(Pool<Block>& pool, const std::vector<const PurchaseInfo*>& products,
                              std::size_t first = 0);
    Shown Assign(Element& cell, const PurchaseInfo& product);

    CustomScrollRect& _scroll;
    Pool<UIShopTitleSeparator> _titleSeparatorPool;
    Pool<UIShopThreeInRow> _threeInRowPool;
    Pool<UIShopFourInRow> _fourInRowPool;
    Pool<Element> _shopElementsPool;
    std::vector<Object*> _placed;
    std::vector<Shown> _shown;
    /// Of the next block's top.
    float _nextY = 0;
};

}  // namespace vellmora
