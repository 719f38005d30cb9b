/*
 * Sells the levels of the prestige tracks and runs the offer that fills a shortage of points.
 * Costs come from the game data, looked up by the level owned plus one, while the balance, the
 * levels and the handled offers live in the saved data. Init must run for PossibleBuy to follow
 * the balance. For an offer, CheckNeedDiscount can rule it out, SetDiscount opens it with a time
 * limit, and BuyPrestigeDiscount grants the points and closes it.
 */
#include "economy/prestige/PrestigeController.h"

#include <algorithm>
#include <cmath>

#include "core/Context.h"
#include "core/GameContext.h"
#include "core/data/Data.h"
#include "core/gamedata/Gd.h"
#include "events/ChoiceEventsController.h"
#include "platform/base/Numbers.h"
#include "platform/base/Strings.h"
#include "platform/engine/Time.h"
#include "services/analytics/Loco.h"

namespace vellmora {

namespace {

constexpr double OfferMinutes = 2;
/// Points that no event paid are cut to this share of the dearer next level.
constexpr double UnearnedPointsShare = 0.5;

template <class T>
void SetAndSave(DbValue<T>& value, std::type_identity_t<T> to) {
    value.SetValue(to);
    value.ForceSetSave();
}

/// The balance, and the two running totals that grow with it.
std::array<DbValue<double>*, 3> PointTotals(Data& data) {
    return {&data.PrestigePoints, &data.ReceivedPrestigePoints, &data.IntervalPrestigePoints};
}

const std::string& EventId(const Gd& gd, int event) {
    // A negative event would become a huge index in this cast, so callers rule it out first.
    return gd.EventsBindInfo.PlayEventsIDs.at(static_cast<std::size_t>(event));
}

const PlayEventsInfo& EventInfo(const Gd& gd, int event) {
    return gd.EventsBindInfo.PlayEventsInfo.At(EventId(gd, event));
}

}  // namespace

void PrestigeController::Init() {
    // Connected before the conversion check, so that a cut made there is noticed as well.
    _connections += _context.Data.PrestigePoints.Listen([this] { RefreshPossibleBuy(); });
    if (!_context.Data.OldPlayerPrestigeConvert.Value()) CheckPrestigeConverting();
}

void PrestigeController::RefreshPossibleBuy() {
    PossibleBuy.SetValue(CanBuyItem(PrestigeItemType::Income) || CanBuyItem(PrestigeItemType::Booster));
}

void PrestigeController::CheckPrestigeConverting() {
    Data& data = _context.Data;
    const std::vector<int>& played = data.EventsLastPlayedScenes.Value();
    const double top =
        std::max(GetItemCost(PrestigeItemType::Income), GetItemCost(PrestigeItemType::Booster));
    // With next levels costing 30 and 45, the cap is floor(45 * 0.5) = 22, and a balance of 100
    // drops to 22. When both tracks are finished the top is -1, and the test below skips the cut.
    const double cap = std::floor(top * UnearnedPointsShare);
    if ((played.empty() || played.front() == 0) && top > 0 && data.PrestigePoints.Value() > cap) {
        for (DbValue<double>* total : PointTotals(data)) SetAndSave(*total, cap);
    }
    // Set whether or not anything was cut, so that Init does not run the check again.
    SetAndSave(data.OldPlayerPrestigeConvert, true);
}

double PrestigeController::GetItemCost(PrestigeItemType type) const {
    const BaseModInfo* next = _context.Gd.FindPrestigeLevel(type, _context.Data.PrestigeItemsLevel[type] + 1);
    return next != nullptr ? next->Cost : -1;
}

bool PrestigeController::IsMax(PrestigeItemType type) const {
    return GetItemCost(type) < 0;
}

bool PrestigeController::CanBuyItem(PrestigeItemType type) const {
    const double cost = GetItemCost(type);
    // The test for a positive cost keeps out the -1 of a finished track, which any balance would
    // otherwise cover.
    return cost > 0 && cost <= _context.Data.PrestigePoints.Value();
}

bool PrestigeController::BuyItem(PrestigeItemType type) {
    if (!CanBuyItem(type)) return false;
    Data& data = _context.Data;
    const int level = data.PrestigeItemsLevel[type] + 1;
    // Cannot be null: CanBuyItem found a cost for this same level just before.
    const BaseModInfo& bought = *_context.Gd.FindPrestigeLevel(type, level);

    _context.Loco.PrestigeIncome();
    SetAndSave(data.PrestigePoints, data.PrestigePoints.Value() - bought.Cost);
    data.PrestigeItemsLevel.Set(type, level);
    data.PrestigeItemsLevel.ForceSetSave();
    data.CurrentPrestigeInfo.SetPrestigeInfo(bought);
    _context.Loco.PrestigeEvent(PrestigeEventType::Decome, "mod" + ToLower(NameOf(type)), "modifiers",
                                std::to_string(level), bought.Cost);
    // The payment was made while the old level still stood, so the answer has to be worked out
    // again. With 30 points and costs of 10 and then 40, the 20 left would still cover the old 10
    // but not the new 40.
    RefreshPossibleBuy();
    return true;
}

void PrestigeController::ResetProgress() {
    // Logging of buildings is off while the levels drop, so the reset is not recorded as building
    // progress; it must be turned on again afterwards.
    _context.Loco.BuildingsLogging = false;
    for (auto& [type, levels] : _context.Data.ItemLevels) {
        for (MenuItemLevel& level : levels) {
            // Compares addresses, which works because the loop takes the levels by reference. The
            // first building goes back to 1 and everything else to 0; a level that is already 0 is
            // left alone.
            const bool firstBuilding = type == ItemInfoTypes::Bu && &level == &levels.front();
            if (level.Value() > 0) level.SetValue(firstBuilding ? 1 : 0);
        }
    }
    _context.Loco.BuildingsLogging = true;
    _context.Loco.SetDimension(0, "1");
    GameContext::Instance->SaveAllData();
}

double PrestigeController::GetPrestigeDeficit() const {
    const Data& data = _context.Data;
    const int lastEvent = static_cast<int>(_context.Gd.EventsBindInfo.PlayEventsIDs.size()) - 1;
    // Once the events have looped, the target is the index of the last event in the list. A
    // negative target means that no event counts yet, and the -1 returned reads as no shortage.
    const int target = data.EventsLooped.Value() ? lastEvent : ChoiceEventsController::GetLastEventLevel();
    if (target < 0) return -1;

    double needed = 0;
    for (const auto& [type, levels] : _context.Gd.PrestigeItems) {
        for (const BaseModInfo& level : levels) {
            // Counts the levels above the owned one, up to and including the target. With a target
            // of 3, tracks at 1 and 2, and levels 2 and 3 costing 20 and 30 on both, the need is
            // 20 + 30 + 30 = 80; a balance of 60 leaves 20 missing.
            if (level.Level > data.PrestigeItemsLevel[type] && level.Level <= target) needed += level.Cost;
        }
    }
    return needed - data.PrestigePoints.Value();
}

std::int64_t PrestigeController::GetDiscountCrystalCost(double prestige) const {
    const int event = ChoiceEventsController::GetLastEventLevel();
    if (event < 0) return 0;
    // The added 0.5 rounds to the nearest crystal: 1.5 per point for 3 points gives 4.5, which
    // becomes 5.
    return Saturate<std::int64_t>(EventInfo(_context.Gd, event).CrystalsPerPrestige * prestige + 0.5);
}

bool PrestigeController::IsOfferDue(int event) const {
    // The sign is tested first because the lookup below cannot take a negative index.
    return event >= 0 &&
           !_context.Data.EventsShowedPrestigeDiscounts.Value().at(static_cast<std::size_t>(event));
}

void PrestigeController::MarkOfferHandled(int event) {
    auto& handled = _context.Data.EventsShowedPrestigeDiscounts;
    handled.Edit().at(static_cast<std::size_t>(event)) = true;
    handled.ForceSetSave();
}

void PrestigeController::CheckNeedDiscount() {
    const int event = ChoiceEventsController::GetLastEventLevel();
    if (!IsOfferDue(event)) return;
    // An event that still has points to offer, and time to offer them, stays unhandled for
    // SetDiscount.
    if (GetPrestigeDeficit() <= 0 || EventInfo(_context.Gd, event).DurationDiscount <= 0)
        MarkOfferHandled(event);
}

void PrestigeController::SetDiscount() {
    Data& data = _context.Data;
    const int event = ChoiceEventsController::GetLastEventLevel();
    if (data.DiscountPrestige.Value().Type == DiscountType::Prestige || !IsOfferDue(event)) return;
    // Marked before the shortage is checked, so the event's one chance is spent even when nothing
    // is missing.
    MarkOfferHandled(event);
    if (GetPrestigeDeficit() <= 0) return;
    SetAndSave(data.PrestigeDiscountAdWatchedCount, 0);
    data.DiscountPrestige.SetValue({Time::Now().AddMinutes(OfferMinutes), DiscountType::Prestige});
}

void PrestigeController::BuyPrestigeDiscount(bool buy) {
    Data& data = _context.Data;
    Loco& loco = _context.Loco;
    // The player may have earned the points while the offer stood; it never takes any away.
    const double deficit = std::max(GetPrestigeDeficit(), 0.0);
    // The shortage was worked out before this loop because the loop changes the balance it depends
    // on. The same amount goes to the running totals, which keeps them in step with the balance.
    for (DbValue<double>* total : PointTotals(data)) SetAndSave(*total, total->Value() + deficit);

    if (const int event = ChoiceEventsController::GetLastEventLevel(); event >= 0)
        loco.PrestigeEvent(PrestigeEventType::Income, EventId(_context.Gd, event),
                           buy ? "sales" : "sales adv", {}, deficit);
    // The type None is what lets SetDiscount open an offer for a later event.
    data.DiscountPrestige.SetValue({Time::Now(), DiscountType::None});
    if (const auto products = _context.Gd.PurchasesOf(PurchaseCategory::Prestige); buy && !products.empty())
        loco.CrystalsEvent(PrestigeEventType::Decome, products.front()->NoteId, "sales", {},
                           GetDiscountCrystalCost(deficit));
    loco.SalesEvent("Prestige", buy ? "buy" : "by adv");
}

}  // namespace vellmora
