/*
 * Drives one modal window with a panel for each kind of offer. The owner sets the callbacks first;
 * Show then fills the panel that matches the offer and makes it the active one, and Update keeps
 * its clock current. Close and action presses go back to the owner through the callbacks, while
 * the videos of the prestige offer are requested and counted here. The video request doubles as a
 * lock: while it is busy, those presses are dropped.
 */
#include "ads/offers/discounts/UIDiscountWindows.h"

#include "ads/AdsController.h"
#include "ads/offers/Countdowns.h"
#include "ads/offers/discounts/ShowDiscountWindowState.h"
#include "ads/store/Products.h"
#include "ads/store/Purchaser.h"
#include "core/Context.h"
#include "core/data/Data.h"
#include "platform/engine/Time.h"
#include "platform/engine/scene/Object.h"
#include "platform/engine/widgets/Button.h"
#include "platform/engine/widgets/Image.h"
#include "platform/engine/widgets/Text.h"
#include "ui/Utils.h"

namespace vellmora {

UIDiscountWindows::UIDiscountWindows(const Widgets& widgets)
    : _widgets(widgets), _frame(widgets.Window, {.OpenWait = 0.4f, .TintDismisses = false}) {
    // The pointers reach the part that the three panels share, and point into the member, not into
    // the constructor's argument.
    for (const WindowBase* panel : {&_widgets.Starter.Base, &_widgets.X3, &_widgets.Prestige.Base}) {
        panel->Root.SetActive(false);
        panel->CloseButton.Clicked.Add([this] { CloseUnlessBusy(); });
        panel->ActionButton.Clicked.Add([this] {
            // The lock is read at the press, so a store price that arrives after the window has
            // opened unlocks the button.
            if (!_video.IsBusy()) _answers.Act(_lockActionButton);
        });
    }
    widgets.Prestige.AdButton.Clicked.Add([this] { ShowAdPrestige(); });
}

Routine UIDiscountWindows::Show(const DiscountWindowContainer& info) {
    // The back key refuses the offer as the close button does; a tap beside the window does not.
    Routine opening = _frame.Open([this] { CloseUnlessBusy(); });
    // This default must be set before the visit below, because the prestige Fill overwrites it.
    // Set afterwards, it would mark an automatic opening as the player's own, and Hide would ask
    // for no interstitial.
    _manualOpen = true;
    _endDate = info.EndDate;
    // The previous panel is switched off before the pointer moves on. The pointer starts at the x3
    // panel, so the first call has a valid one to switch off.
    _current->Root.SetActive(false);
    // The type held in the variant selects the Fill overload. Each returns a panel stored in the
    // widgets member, so the pointer stays valid after info is gone.
    _current = std::visit([this](const auto& offer) { return &Fill(offer); }, info.Offer);
    _current->Root.SetActive(true);
    // Draws the clock at once, so that the panel does not keep an old time until the next Update.
    ShowTime();
    return opening;
}

void UIDiscountWindows::CloseUnlessBusy() {
    if (!_video.IsBusy()) _answers.Close();
}

void UIDiscountWindows::Hide() {
    // A repeated call stops here, so one opening asks for at most one interstitial.
    if (!_frame.IsOpen()) return;
    _frame.Close();
    if (!_manualOpen) Context::Current().Ads.ShowInterOnAndroid();
}

const UIDiscountWindows::WindowBase& UIDiscountWindows::Fill(const DiscountWindowStarterContainer& offer) {
    const StarterWindow& panel = _widgets.Starter;
    panel.CrystalsCountText.SetValue(std::to_string(offer.CrystalsCount));
    for (Text* count : panel.BoosterCountTexts) count->SetValue(std::to_string(offer.BoosterCount));
    // The store can become ready while the window is open, so lock, label and download bar are set
    // together in this handler. Without a price the button is locked, its label is empty and the
    // bar shows. The product is dereferenced because the state builds this offer only when there
    // is one.
    _frame.Collector += Purchaser::Active->Bind([this, &panel](bool ready) {
        const auto price = ready ? Purchaser::PriceTagOf(*StarterPackProduct()) : std::nullopt;
        _lockActionButton = !price;
        panel.Base.ActionButtonText.SetValue(price.value_or(""));
        panel.DownloadBar.SetActive(!price);
    });
    return panel.Base;
}

const UIDiscountWindows::WindowBase& UIDiscountWindows::Fill(const DiscountWindowX3Container& /*offer*/) {
    _lockActionButton = false;
    return _widgets.X3;
}

const UIDiscountWindows::WindowBase& UIDiscountWindows::Fill(const DiscountWindowPrestigeContainer& offer) {
    const PrestigeWindow& panel = _widgets.Prestige;
    _manualOpen = offer.ManualOpen;
    panel.RewardText.SetValue("+" + Utils::ShortStringCeiling(offer.Reward) +
                              R"(<sprite="prestige_res" index=0>)");

    // A reward of 200 takes one video, 201 takes two and 3501 takes three. The bars and the check
    // in AdPrestigeReward both use this number.
    _prestigeDiscountAdCount = offer.VideosNeeded();
    RefreshPrestigeBars(TheData().PrestigeDiscountAdWatchedCount.Value(), _prestigeDiscountAdCount);
    panel.LoadBar.SetActive(false);

    // An exact match is enough: a cost of 50 with 50 crystals leaves the button unlocked.
    _lockActionButton = offer.CrystalsCost > TheData().Crystals.Value();
    panel.Base.ActionButtonText.SetValue(
        Utils::ShortString(offer.CrystalsCost) +
        (_lockActionButton ? R"( <sprite="crystal_off" index=1>)" : R"( <sprite="crystal" index=1>)"));
    panel.Base.ActionButtonImage.SetSprite(_lockActionButton ? "list_info/offer_button_red"
                                                             : "list_info/offer_button_gold");
    return panel.Base;
}

void UIDiscountWindows::ShowTime() const {
    _current->TimerText.SetValue(ClockText(_endDate - Time::Now()));
}

void UIDiscountWindows::ShowAdPrestige() {
    _video.Start(
        {.Purpose = AdRewardEventType::SalesPrestige,
         .InternetFirst = true,
         .ReportsLast = true,
         .OnWaiting = [this](bool waiting) { _widgets.Prestige.LoadBar.SetActive(waiting); },
         .OnNoVideo =
             [this](NoVideo why) {
                 // The new state takes the present deficit again but keeps the record of who
                 // opened the window, which decides about the interstitial in Hide.
                 ShowNoVideoPopup(
                     why, std::make_shared<ShowDiscountWindowState>()->SetPrestigeParameters(_manualOpen));
             },
         .OnResult =
             [this](bool rewarded) {
                 if (rewarded) AdPrestigeReward();
             }});
}

// The count lives in the player data and this class only adds to it, so videos from an earlier
// opening can still count.
void UIDiscountWindows::AdPrestigeReward() {
    auto& watched = TheData().PrestigeDiscountAdWatchedCount;
    watched.Add(1);
    watched.ForceSetSave();
    RefreshPrestigeBars(watched.Value(), _prestigeDiscountAdCount);
    // Tests for at least the needed number, because that number follows the deficit and may be
    // lower than when the earlier videos were watched.
    if (watched.Value() >= _prestigeDiscountAdCount) _answers.RewardAd();
}

// The bar whose segment count equals max is the one shown. With 1 of 3 watched, the label reads
// 1/3 and the first of three segments is lit.
void UIDiscountWindows::RefreshPrestigeBars(int current, int max) const {
    _widgets.Prestige.AdButtonText.SetValue(std::to_string(current) + "/" + std::to_string(max));
    for (const PrestigeWindow::Bar& bar : _widgets.Prestige.Bars) {
        bar.Root.SetActive(std::ssize(bar.Segments) == max);
        int video = 0;
        for (Object* segment : bar.Segments) segment->SetActive(video++ < current);
    }
}

}  // namespace vellmora
