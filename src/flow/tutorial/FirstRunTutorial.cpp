#include "flow/tutorial/FirstRunTutorial.h"

#include "ads/boosters/BoosterX3Window.h"
#include "core/Context.h"
#include "core/data/Data.h"
#include "core/gamedata/Gd.h"
#include "core/input/Events.h"
#include "economy/bars/BottomBlockController.h"
#include "economy/boosters/BoosterPanel.h"
#include "economy/logic/Logic.h"
#include "economy/menu/ListView.h"
#include "flow/tutorial/Arrow.h"
#include "flow/tutorial/Dialogue.h"
#include "flow/tutorial/HandView.h"
#include "platform/base/Log.h"
#include "platform/engine/widgets/Button.h"
#include "platform/engine/widgets/Image.h"
#include "services/analytics/Loco.h"
#include "ui/InfoView.h"
#include "ui/audio/Sounder.h"

namespace vellmora {

namespace {

// The sums that the player swipes together. The texts name them, and the first three are prices.
constexpr double BuildingSum = 50;
constexpr double BusinessSum = 80;
constexpr double SafeSum = 200;
constexpr double BoosterSum = 300;
/// By then the player has got the gesture.
constexpr double HandSum = 20;

constexpr double BoostersSlideSeconds = 0.5;

/// The arrow at a row's price button stands in the free room above the first row: the tip just clear of the
/// button, so that the price shows, and a short bounce, so that the row above keeps its price in sight too.
constexpr float RowArrowGap = 4;
constexpr float RowArrowBounce = 60;

void Report(int step, const std::string& name) {
    TheLoco().TutorialEvent(step, name, TutorialEventType::StartNew);
}

Routine Say(std::string key) {
    return Dialogue::Instance->Say({std::move(key)});
}

int FirstLevel(ItemInfoTypes category) {
    return TheData().Level(category, 0).Value();
}

std::string SwipeReminder(double sum) {
    return Gd::Localize("locked", std::max(sum, BuildingSum));
}

void PointDownAt(Object& target, float padding) {
    Arrow::Instance->SetAtButton(target, Orientation::Vertical, 0, padding, 100);
}

/// With `orClose`, the list's own close button serves as well as the tab.
Routine PointAtTabUntilPressed(ButtonClick tab, bool orClose = false) {
    PointDownAt(BottomBlockController::Instance->Buttons[static_cast<std::size_t>(tab)]->Owner(), 100);
    co_await WaitUiEvent(TheEvents().OnEvent, [tab, orClose](const UiEvent& event) {
        const auto* tap = event.As<TapButton>();
        return (tap != nullptr && tap->Id == tab) || (orClose && event.Is<CloseMenu>());
    });
    Arrow::Instance->Hide();
}

bool NoClick(const ItemClick& /*click*/) {
    return false;
}

/// Ends with the click on the target. No other click of the list gets through, then or afterwards.
Routine PointAtItemUntilClicked(std::string cellId) {
    ListView& list = *ListView::Instance;
    if (cellId.empty()) {
        list.ClickStream.Filter = [](const ItemClick& click) { return click.Index == 0; };
        Object& button = list.ListElements.front()->Button.Owner();
        Arrow::Instance->SetAtButton(button, Orientation::Vertical, 0, button.Size.Y / 2 + RowArrowGap,
                                     RowArrowBounce);
    } else {
        list.ClickStream.Filter = [cellId](const ItemClick& click) { return click.Id == cellId; };
        PointDownAt(list.GetElementInShopByID(cellId)->Owner(), 120);
    }
    co_await WaitAny({list.ClickStream});
    list.ClickStream.Filter = NoClick;
}

}  // namespace

Routine FirstRunTutorial::Run() {
    const Data& data = TheData();
    SetEventsFilter(SwipeReminder(BuildingSum));
    if (data.TotalReceivedMoney.Value() < BuildingSum) co_await TeachSwiping();
    // The first building has its first level from the start.
    if (FirstLevel(ItemInfoTypes::Bu) == 1) co_await TeachBuildings();
    if (FirstLevel(ItemInfoTypes::Pu) == 0) co_await TeachBusiness();
    if (FirstLevel(ItemInfoTypes::Su) == 0) co_await TeachSafe();
    if (data.Money.Value() < BoosterSum) {
        Report(7, "booster_300_start");
        co_await Say("tutor_12");
        co_await MakeMoney(BoosterSum);
    }
    if (!data.BoosterBought.Value()) co_await TeachShop();
    co_await TeachJackpot();
}

Routine FirstRunTutorial::TeachSwiping() {
    Report(1, "buildings_50_start");
    co_await Say("tutor_1");
    HandView::Instance->Show();
    co_await MakeMoney(HandSum);
    HandView::Instance->Hide();
    co_await MakeMoney(BuildingSum);
}

Routine FirstRunTutorial::TeachBuildings() {
    co_await BuyItem({ButtonClick::Buildings, ItemInfoTypes::Bu, "tutor_6", "tutor_locked_bill", {}, {}});
    Report(2, "buildings_50_complete");
}

Routine FirstRunTutorial::TeachBusiness() {
    Report(3, "business_80_start");
    co_await Say("tutor_7");
    co_await MakeMoney(BusinessSum);
    co_await BuyItem({ButtonClick::Business, ItemInfoTypes::Pu, "tutor_8", "tutor_locked_biz", {}, {}});
    Report(4, "business_80_complete");
}

Routine FirstRunTutorial::TeachSafe() {
    Report(5, "constraction_200_start");
    co_await Dialogue::Instance->Say({"tutor_9", "tutor_10"});
    co_await MakeMoney(SafeSum);
    co_await BuyItem({ButtonClick::Reputation, ItemInfoTypes::Su, "tutor_11", "tutor_locked_rep", {}, {}});
    Report(6, "constraction_200_complete");
}

Routine FirstRunTutorial::TeachShop() {
    return BuyItem({ButtonClick::Shop, ItemInfoTypes::Shop, "tutor_13", "tutor_locked_up_jackpot",
                    "jackpot_forcrystals", [] { TheData().BoosterBought.SetValue(true); }});
}

Routine FirstRunTutorial::TeachJackpot() {
    ConnectionCollector holds;
    holds += TheData().ShowBoosters.Affect();
    co_await UseItem("tutor_14", [] {
        TheData().TutorialComplited.SetValue(true);
        TheLoco().AttributionTutorialCompleted();
    });
    _filterCollector.Dispose();
    co_await Say("tutor_15");
    co_await Say("tutor_16");
    Report(8, "booster_300_complete");
}

Routine FirstRunTutorial::MakeMoney(double count) {
    // Each wait of the tutorial and its end are logged, so that a stuck tutorial shows where it stood.
    const std::string sum = std::to_string(static_cast<int>(count)) + " money";
    Log::Trace("The tutorial waits for swipes up to " + sum);
    SetEventsFilter(SwipeReminder(count));
    ConnectionCollector holds;
    holds += TheData().MoneyActive.Affect();
    while (TheData().Money.Value() < count) co_await NextFrame();
    Log::Trace("The tutorial has its " + sum);
}

Routine FirstRunTutorial::BuyItem(Purchase purchase) {
    ListView& list = *ListView::Instance;
    SetEventsFilter(Gd::Localize(purchase.ReminderKey), purchase.Tab);
    co_await Say(purchase.LineKey);

    ConnectionCollector sounds;
    sounds += list.ClickStream.Listen(Action(Sounder::PlayButtonSound));
    sounds += TheEvents().OnEvent.Listen([](const UiEvent& event) {
        if (event.Is<TapButton>()) Sounder::PlayButtonSound();
    });
    co_await PointAtTabUntilPressed(purchase.Tab);
    _filterCollector.Dispose();
    // The list cannot close before the target is bought, so its close button says what to do instead.
    _filterCollector +=
        TheEvents().OnEvent.Listen([toast = Gd::Localize(purchase.ReminderKey)](const UiEvent& event) {
            if (event.Is<CloseMenu>()) InfoView::Instance->Show(toast);
        });

    // Shut while the list slides too: a stray click there would spend what was saved for the target.
    list.ClickStream.Filter = NoClick;
    co_await list.Show(purchase.Category, false, purchase.CellId);
    co_await PointAtItemUntilClicked(purchase.CellId);
    _filterCollector.Dispose();
    if (purchase.AfterBuying) purchase.AfterBuying();

    co_await PointAtTabUntilPressed(purchase.Tab, true);
    sounds.Dispose();
    co_await list.Hide();
    list.ClickStream.Filter = nullptr;
}

Routine FirstRunTutorial::UseItem(std::string lineKey, Action afterUse) {
    Data& data = TheData();
    DbValue<int>& jackpots = data.BoosterCount.at(BoosterType::Jackpot);
    SetEventsFilter(Gd::Localize("tutor_locked_use_jackpot"));
    if (jackpots.Value() == 0) {
        TheLoco().Boosters(BoosterEventType::income, "tutor", "", BoosterType::Jackpot, 1);
        jackpots.Add(1);
    }
    co_await WaitSeconds(BoostersSlideSeconds);

    Object& button = BoosterPanel::Instance->Boosters.front().BoosterButton.Owner();
    Arrow::Instance->SetAtButton(button, Orientation::Horizontal, 60, 0, 150);
    co_await TheEvents().Wait<TapBooster>(
        [](const TapBooster& tap) { return tap.Id == BoosterType::Jackpot; });
    Arrow::Instance->Hide();
    co_await Say(lineKey);

    jackpots.Add(-1);
    Context::Current().Logic.ActivateBooster(BoosterType::Jackpot);
    afterUse();

    const double receivedBefore = data.TotalReceivedMoney.Value();
    ConnectionCollector holds;
    holds += data.MoneyActive.Affect();
    while (data.JackpotTime.Value() > 0) co_await NextFrame();
    co_await BoosterX3Window::Instance->Show(data.TotalReceivedMoney.Value() - receivedBefore, true);
}

void FirstRunTutorial::SetEventsFilter(std::string toast, ButtonClick allowed) {
    _filterCollector.Dispose();
    _filterCollector += TheEvents().OnEvent.Listen([toast = std::move(toast), allowed](const UiEvent& event) {
        const auto* tab = event.As<TapButton>();
        if (event.Is<TapOptions>() || (tab != nullptr && tab->Id != allowed)) InfoView::Instance->Show(toast);
    });
}

}  // namespace vellmora
