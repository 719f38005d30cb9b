#pragma once

#include <vector>

#include "core/reactive/Cell.h"
#include "core/reactive/ConnectionCollector.h"
#include "economy/menu/Element.h"
#include "economy/menu/ItemClick.h"
#include "economy/shop/ShopList.h"

namespace vellmora {

class Button;
class CustomScrollRect;
enum class OfferwallType;

/// The full-screen menu behind the four tabs of the bottom bar. It shows and reports; what a press means is
/// for the current state to decide.
class ListView final : public SceneSingleton<ListView> {
public:
    /// A category with more items shows its first ones.
    static constexpr int RowCount = 32;
    static constexpr float RowSpacing = 20;
    /// What the offerwall buttons take at the head of the scrolling content.
    static constexpr float OfferwallRoom = 190;
    /// Where the body comes to rest, from the screen's top.
    static constexpr float BodyY = -250;

    struct Widgets {
        /// All that slides.
        Object& Body;
        Image& HeaderImage;
        Image& HeaderIcon;
        Text& Title;
        Text& TitleDesc;
        Button& Close;
        /// The permanent boost of an upgrade tab, and what stands in its place in the shop.
        Element& DonateItem;
        Element& WatchVideoItem;

        CustomScrollRect& Scroll;
        Object& OfferwallButtonsParent;
        Button& BalanceOfferwallButton;
        Button& PayoutOfferwallButton;
        std::vector<Element*> Rows;
        ShopTemplates Shop;
    };

    explicit ListView(Widgets widgets);

    /// The category on show, or shown last.
    Cell<ItemInfoTypes> sourceType{ItemInfoTypes::Pu};
    /// From the start of the slide in until `Hide` begins.
    Cell<bool> isShowed;
    /// The upgrade rows, from the top.
    const std::vector<Element*> ListElements;
    Stream<ItemClick> ClickStream;
    /// A press on a category's permanent boost, or `Shop` for the video row.
    Stream<ItemInfoTypes> ClickDonateStream;

    /// Slides the list in, or switches an open one at once. With `defaultPos` the shop stays scrolled as it
    /// is; `offsetElementID` is a product to bring into view on opening.
    Routine Show(ItemInfoTypes type, bool defaultPos, std::string offsetElementID = {});
    Routine Hide(Action action = {});

    /// The cell that shows this product now, or null.
    Element* GetElementInShopByID(const std::string& id) const { return _shop.Find(id); }

private:
    void Awake() override;

    void Fill(ItemInfoTypes type);
    void FillHeader(ItemInfoTypes type) const;
    void FillUpgradeRows(ItemInfoTypes type);
    void ReportPresses(Element& element, ItemClick click);
    void OpenOfferwall(void (*open)(OfferwallType)) const;

    void RestorePosition(bool categoryChanged, bool defaultPos) const;
    void SavePosition() const;
    void SlideIn() const;

    Widgets _ui;
    ShopList _shop;
    /// Everything that lasts from one show to the next show or hide.
    ConnectionCollector _collector;
};

}  // namespace vellmora
