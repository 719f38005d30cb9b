/*
 * Fills the menu for one category, slides it in and out, and passes presses on as streams. Show
 * stores the old scroll position, switches the category, refills the rows and restores a position;
 * only a closed list then goes on to the animation. Fill ties its listeners to one collector,
 * which the next Fill or Hide empties, so a row reports only what it currently shows. The cells
 * sourceType and isShowed steer the rest: the first names the category for saved positions and
 * offerwalls, the second decides whether a position may be saved and whether opening is still
 * under way.
 */
#include "economy/menu/ListView.h"

#include <array>

#include "ads/offerwalls/BalanceOfferwall.h"
#include "ads/offerwalls/PayoutOfferwall.h"
#include "core/Context.h"
#include "core/GameContext.h"
#include "core/data/Data.h"
#include "core/fsm/Fsm.h"
#include "core/gamedata/Gd.h"
#include "core/input/Events.h"
#include "core/reactive/DispExt.h"
#include "economy/menu/BoostRow.h"
#include "economy/menu/CustomScrollRect.h"
#include "economy/menu/UpgradeRow.h"
#include "economy/shop/WatchVideoRow.h"
#include "economy/stage/BackController.h"
#include "economy/stage/MoneyVisuals.h"
#include "economy/states/ShowMenuState.h"
#include "flow/startup/BootstrapState.h"
#include "platform/base/Log.h"
#include "platform/engine/tweens/Tween.h"
#include "platform/engine/widgets/Image.h"
#include "platform/engine/widgets/Text.h"

namespace vellmora {

namespace {

constexpr float OffScreenY = -2400;
constexpr float SlideInSeconds = 0.4f;
constexpr float FadeInSeconds = 0.3f;
constexpr float OpeningSeconds = 0.5f;
constexpr float SlideOutSeconds = 0.2f;
constexpr float ClosingSeconds = 0.25f;
/// How far below the view's top a cell stands when the list opens on it, and how far the list may then
/// stand beyond its end before it glides back.
constexpr float ShownCellMargin = 100;

struct TabHeader {
    const char* Key;
    const char* Plate;
    const char* Icon;
};

/// By category.
constexpr std::array<TabHeader, 4> TabHeaders{{{"head_passive", "menu_header_bar", "ui/tab_business"},
                                               {"head_safe", "menu_header_bar", "ui/tab_safe"},
                                               {"head_bill", "menu_header_bar", "ui/tab_buildings"},
                                               {"head_donate", "VIP_plate_bg", "ui/tab_shop"}}};

bool InTutorial() {
    return TheFsm().CurrentState->Is<BootstrapState>();
}

/// The open list covers the stage, which need not be drawn then.
void EnableStage(bool state) {
    BackController::Enable(state);
    MoneyVisuals::Enable(state);
}

}  // namespace

ListView::ListView(Widgets widgets)
    : ListElements(widgets.Rows), _ui(std::move(widgets)), _shop(_ui.Scroll, _ui.Shop) {}

void ListView::Awake() {
    _ui.Scroll.IsLocked = InTutorial;
    // Spacing and head room come before the rows are added, because AddItem uses both to place and
    // measure them.
    _ui.Scroll.spacing = RowSpacing;
    _ui.Scroll.headRoom = OfferwallRoom;
    for (const Element* row : ListElements) _ui.Scroll.AddItem(row->Owner());

    DispExt::ListenClicks(_ui.Close, [] { TheEvents().AddEvent(CloseMenu{}); }).KeepForever();
    DispExt::ListenClicks(_ui.BalanceOfferwallButton, [this] {
        OpenOfferwall(BalanceOfferwall::ShowOfferwall);
    }).KeepForever();
    DispExt::ListenClicks(_ui.PayoutOfferwallButton, [this] {
        OpenOfferwall(PayoutOfferwall::ShowOffer);
    }).KeepForever();
    for (Element* top : {&_ui.DonateItem, &_ui.WatchVideoItem})
        top->ClickStream.Listen([this] { ClickDonateStream.Send(sourceType.Value()); }).KeepForever();
    Owner().SetActive(false);
}

Routine ListView::Show(ItemInfoTypes type, bool defaultPos, std::string offsetElementID) {
    // Has to precede the change of sourceType, or the old tab's position would be stored under the
    // new category.
    SavePosition();
    const bool categoryChanged = type != sourceType.Value();
    sourceType.SetValue(type);
    Owner().SetActive(true);
    Fill(type);
    RestorePosition(categoryChanged, defaultPos);
    if (isShowed.Value()) co_return;

    if (const Element* cell = GetElementInShopByID(offsetElementID)) {
        const float cellTop = _ui.Scroll.headRoom + _shop.GetScrollOffsetFromElement(*cell);
        // Place may go beyond the end, which ScrollTo would not. With a cell at 900 and an end of
        // 600, the first limit is 800 and the second 700, so the list opens at 700 and an elastic
        // scroll then glides back to 600.
        _ui.Scroll.Place(std::min(cellTop - ShownCellMargin, _ui.Scroll.End() + ShownCellMargin));
    }
    SlideIn();
    isShowed.SetValue(true);
    co_await WaitSeconds(OpeningSeconds);
    // Hide may have run during the wait and switched the stage on again; going on would switch it
    // off behind a closed list.
    if (!isShowed.Value()) co_return;
    EnableStage(false);
    // As a window's opening is: a touch before now may land on a row that is still sliding.
    Log::Trace("The list is open");
}

Routine ListView::Hide(Action action) {
    // Must come before isShowed turns false, since SavePosition ignores a list that is not shown.
    SavePosition();
    _collector.Dispose();
    // The stage comes back before the slide out, as it is uncovered while the body moves away.
    EnableStage(true);
    isShowed.SetValue(false);

    Tween::Fade(Owner(), 0, SlideOutSeconds);
    Tween::MoveY(_ui.Body, OffScreenY, SlideOutSeconds).OnComplete([this] { Owner().SetActive(false); });
    // Waits 0.25 s against the slide's 0.2 s, so that the action is meant to run after the list
    // has been switched off.
    co_await WaitSeconds(ClosingSeconds);
    if (action) action();
}

void ListView::SlideIn() const {
    _ui.Body.Position.Y = OffScreenY;
    Owner().Alpha = 0;
    Tween::MoveY(_ui.Body, BodyY, SlideInSeconds);
    Tween::Fade(Owner(), 1, FadeInSeconds);
}

void ListView::Fill(ItemInfoTypes type) {
    // Drops the listeners of the previous fill first. Rows are reused, so a leftover one would
    // report a second click for the same press, with the old category.
    _collector.Dispose();
    _shop.ResetShopElements();

    const bool isShop = type == ItemInfoTypes::Shop;
    const bool isTutor = InTutorial();
    _ui.DonateItem.Owner().SetActive(!isShop);
    _ui.WatchVideoItem.Owner().SetActive(isShop);
    // The first-run tutorial hides the offerwall buttons; the room they leave is where its arrow stands.
    _ui.OfferwallButtonsParent.SetActive(!isTutor);
    // Only sets the value; the content is measured with it when RestorePosition calls SetDefault.
    _ui.Scroll.spacing = isShop ? ShopList::BlockSpacing : RowSpacing;

    FillHeader(type);
    FillUpgradeRows(type);
    if (isShop) {
        for (const auto& [cell, product] : _shop.SetShopElements(isTutor, _collector))
            ReportPresses(*cell, {.ItemType = type, .Id = product->PlatformID(), .PurchaseInfo = product});
        FillWatchVideoItem(_ui.WatchVideoItem, _collector);
    } else {
        FillBoostRow(_ui.DonateItem, type, _collector);
    }
}

void ListView::FillHeader(ItemInfoTypes type) const {
    // The category's number is the index into the table, and one outside the four entries makes
    // at() throw.
    const TabHeader& header = TabHeaders.at(static_cast<std::size_t>(type));
    _ui.Title.SetValue(Gd::Localize(header.Key));
    _ui.TitleDesc.SetValue(Gd::Localize(std::string(header.Key) + "_desc"));
    _ui.HeaderImage.Picture = GameContext::Instance->MainInfoListAtlas.GetSprite(header.Plate);
    _ui.HeaderIcon.SetSprite(header.Icon);
}

void ListView::FillUpgradeRows(ItemInfoTypes type) {
    // The shop counts as having no upgrade rows, so the loop switches all of them off. With 10
    // levels, rows 0 to 9 are filled and the rest hidden; levels beyond the last row are not
    // shown.
    const int count = type == ItemInfoTypes::Shop ? 0 : static_cast<int>(TheData().ItemLevels[type].size());
    for (int index = 0; Element * row : ListElements) {
        row->Owner().SetActive(index < count);
        if (index < count) {
            FillUpgradeRow(*row, type, index, _collector);
            ReportPresses(*row, {.ItemType = type, .Index = index});
        }
        ++index;
    }
}

void ListView::ReportPresses(Element& element, ItemClick click) {
    // The click is copied into the listener, so it does not depend on the caller's object. A touch
    // that only stopped a fast glide is swallowed here.
    _collector += element.ClickStream.Listen([this, click = std::move(click)] {
        if (!_ui.Scroll.TouchCaughtGlide()) ClickStream.Send(click);
    });
}

void ListView::OpenOfferwall(void (*open)(OfferwallType)) const {
    if (!TheFsm().CurrentState->Is<ShowMenuState>() || _ui.Scroll.TouchCaughtGlide()) return;
    open(sourceType.Value() == ItemInfoTypes::Shop ? OfferwallType::Shop : OfferwallType::Category);
}

void ListView::RestorePosition(bool categoryChanged, bool defaultPos) const {
    const ItemInfoTypes type = sourceType.Value();
    const bool isShop = type == ItemInfoTypes::Shop;
    // Measures the content after Fill has changed which rows are on, and so must come before
    // ScrollTo, which clamps to the new end: a saved 1200 becomes 900 if the content now ends
    // there.
    _ui.Scroll.SetDefault(categoryChanged || (isShop && !defaultPos));

    const auto& saved = TheData().ListViewPositions;
    // The shop never returns to its saved position. It stays where SetDefault left it, as does a
    // category without a saved one.
    _ui.Scroll.ScrollTo(!isShop && saved.ContainsKey(type) ? saved[type] : _ui.Scroll.Position());
}

void ListView::SavePosition() const {
    // A list that has not been opened in this run stands at the top, which is not where the player left it.
    if (!isShowed.Value()) return;
    auto& positions = TheData().ListViewPositions;
    positions.Set(sourceType.Value(), _ui.Scroll.Position());
    positions.ForceSetSave();
}

}  // namespace vellmora
