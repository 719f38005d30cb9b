/*
 * Lays the shop's sections from the top of a scroll area downwards, with one running cursor,
 * _nextY, that starts at 0 and falls with each block placed. A section takes a title block, whose
 * backing is stretched behind the rows, then cell blocks, and gives their cells products. Placed
 * blocks and filled cells are remembered, so that a reset can switch the blocks off for reuse and
 * clear the cells' ids. A reset must come between two layouts, or the second one continues below
 * the first.
 */
#include "economy/shop/ShopList.h"

#include <algorithm>

#include "core/Context.h"
#include "core/GameContext.h"
#include "core/data/Data.h"
#include "core/gamedata/Gd.h"
#include "economy/menu/CustomScrollRect.h"
#include "economy/menu/Element.h"
#include "economy/prestige/PrestigeController.h"
#include "economy/shop/ShopCells.h"
#include "platform/engine/widgets/Image.h"
#include "platform/engine/widgets/Text.h"

namespace vellmora {

namespace {

// The heights of the sections' backings.
constexpr float OneOfferHeight = 325;
constexpr float TwoOffersHeight = 515;
constexpr float CrystalsHeight = 1005;
constexpr float BoostersHeight = 560;
constexpr float CashHeight = 575;

constexpr float GapAboveOffers = 9;
constexpr float GapBetweenOffers = 20;
constexpr float GapBelowOneOffer = 30;
constexpr float GapBelowTwoOffers = 35;
constexpr float GapBelowCrystals = 10;

// Null when the category has no product, which AddOffers treats as no offer.
const PurchaseInfo* FirstOf(PurchaseCategory category) {
    const auto products = TheGd().PurchasesOf(category);
    return products.empty() ? nullptr : products.front();
}

}  // namespace

ShopList::ShopList(CustomScrollRect& scroll, ShopTemplates templates)
    : _scroll(scroll),
      _titleSeparatorPool{.Make = std::move(templates.TitleSeparator)},
      _threeInRowPool{.Make = std::move(templates.ThreeInRow)},
      _fourInRowPool{.Make = std::move(templates.FourInRow)},
      _shopElementsPool{.Make = std::move(templates.Offer)} {}

// The order of the calls is the order on the screen, since each section starts where the cursor
// was left. The returned list is the member itself, so the next reset empties it.
const std::vector<ShopList::Shown>& ShopList::SetShopElements(bool isTutor, ConnectionCollector& collector) {
    AddOffers(collector);
    AddCrystals(collector);
    AddBoosters(isTutor, collector);
    AddCash(collector);
    return _shown;
}

void ShopList::ResetShopElements() {
    // Being inactive is what marks a block as free for Take; the pools keep it.
    for (Object* block : std::exchange(_placed, {})) block->SetActive(false);
    for (const Shown& shown : std::exchange(_shown, {})) shown.Cell->ID.clear();
    _nextY = 0;
}

Element* ShopList::Find(const std::string& id) const {
    const auto found =
        std::ranges::find_if(_shown, [&id](const Shown& shown) { return shown.Cell->ID == id; });
    return found == _shown.end() ? nullptr : found->Cell;
}

float ShopList::GetScrollOffsetFromElement(const Element& cell) const {
    // Climbs to the direct child of the scroll's items. An offer cell is its own block, so the
    // walk ends at once. The cell must lie under those items.
    const Object* block = &cell.Owner();
    while (block->Parent() != &_scroll.Items()) block = block->Parent();
    // Positions fall downwards, so a block at -340 gives an offset of 340.
    return -block->Position.Y;
}

void ShopList::AddOffers(ConnectionCollector& collector) {
    const Data& data = TheData();
    const PurchaseInfo* starter = data.DiscountStarterX3.Value().Type == DiscountType::StarterPack
                                      ? FirstOf(PurchaseCategory::Starterpack)
                                      : nullptr;
    // The offer outlasts the deficit that it was made for when the player earns the points meanwhile.
    const bool prestigeOffered = data.DiscountPrestige.Value().Type == DiscountType::Prestige &&
                                 Context::Current().Prestige.GetPrestigeDeficit() > 0;
    const PurchaseInfo* prestige = prestigeOffered ? FirstOf(PurchaseCategory::Prestige) : nullptr;
    // Without offers neither title nor gap is added, and the crystals start at the top.
    if (starter == nullptr && prestige == nullptr) return;

    const bool both = starter != nullptr && prestige != nullptr;
    AddTitleSeparator("shoptitle_offers", "bg_plate_Offers", both ? TwoOffersHeight : OneOfferHeight);
    _nextY -= GapAboveOffers;
    if (starter != nullptr)
        FillStarterPackCell(*Assign(Take(_shopElementsPool), *starter).Cell, *starter, collector);
    if (both) _nextY -= GapBetweenOffers;
    if (prestige != nullptr)
        FillPrestigeCell(*Assign(Take(_shopElementsPool), *prestige).Cell, *prestige, collector);
    // Besides the blocks' heights the gaps add 9 + 20 + 35 = 64 for two offers, or 9 + 30 = 39 for
    // one.
    _nextY -= both ? GapBelowTwoOffers : GapBelowOneOffer;
}

void ShopList::AddCrystals(ConnectionCollector& collector) {
    auto products = TheGd().PurchasesOf(PurchaseCategory::Crystals);
    // Sorts a local list of pointers, so the game data keeps its own order.
    std::ranges::sort(products, {}, &PurchaseInfo::Amount);
    AddTitleSeparator("shoptitle_crystals", "bg_plate_Crystals", CrystalsHeight);
    // The second row starts at product 3, which relies on the first row having three cells.
    for (const std::size_t first : {0U, 3U}) {
        for (const auto& [cell, product] : AddRow(_threeInRowPool, products, first))
            FillCrystalsCell(*cell, *product, collector);
    }
    _nextY -= GapBelowCrystals;
}

void ShopList::AddBoosters(bool isTutor, ConnectionCollector& collector) {
    AddTitleSeparator("shoptitle_boosters", "bg_plate_Booster", BoostersHeight);
    for (const auto& [cell, product] : AddRow(_fourInRowPool, TheGd().PurchasesOf(PurchaseCategory::Booster)))
        FillBoosterCell(*cell, *product, isTutor, collector);
}

void ShopList::AddCash(ConnectionCollector& collector) {
    AddTitleSeparator("shoptitle_cash", "bg_plate_Cash", CashHeight);
    for (const auto& [cell, product] : AddRow(_threeInRowPool, TheGd().PurchasesOf(PurchaseCategory::Cash)))
        FillCashCell(*cell, *product, collector);
}

void ShopList::AddTitleSeparator(const char* key, const char* backing, float backingHeight) {
    const UIShopTitleSeparator& title = Take(_titleSeparatorPool);
    title.TitleText.SetValue(Gd::Localize(key));
    title.BackImage.Picture = GameContext::Instance->IconsAtlas.GetSprite(backing);
    // The cursor has already moved by the title's own height, so the backing does not push the
    // rows down and they lie over it.
    title.BackImage.Owner().Size.Y = backingHeight;
}

template <class Block>
Block& ShopList::Take(Pool<Block>& pool) {
    auto free =
        std::ranges::find_if(pool.Blocks, [](const Block* block) { return !block->Owner().IsActive(); });
    if (free == pool.Blocks.end()) {
        // Inserting may move the pool's storage, so the iterator is taken anew from the result.
        free = pool.Blocks.insert(free, &pool.Make(_scroll.Items()));
        _scroll.AddItem((*free)->Owner());
    }
    Object& block = (*free)->Owner();
    block.SetActive(true);
    // A title's backing must be drawn before the cells that lie on it.
    block.SetAsLastSibling();
    // With the cursor at -100, a block 60 high is placed at -100 and leaves the cursor at -160.
    block.Position.Y = _nextY;
    _nextY -= block.Size.Y;
    _placed.push_back(&block);
    return **free;
}

// Five products with `first` at 3 fill two cells of a row of three and switch the third off.
template <class Block>
std::vector<ShopList::Shown> ShopList::AddRow(Pool<Block>& pool,
                                              const std::vector<const PurchaseInfo*>& products,
                                              std::size_t first) {
    std::vector<Shown> row;
    for (std::size_t index = first; Element * cell : Take(pool).Elements) {
        // Set both ways, because a reused row may still have cells switched off from an earlier
        // show.
        cell->Owner().SetActive(index < products.size());
        if (index < products.size()) row.push_back(Assign(*cell, *products[index]));
        ++index;
    }
    return row;
}

// Records the cell for Find and for the reset. Returns a copy, which stays valid when _shown
// grows.
ShopList::Shown ShopList::Assign(Element& cell, const PurchaseInfo& product) {
    cell.ID = product.PlatformID();
    cell.Owner().Name = product.NoteId;
    return _shown.emplace_back(Shown{&cell, &product});
}

}  // namespace vellmora
