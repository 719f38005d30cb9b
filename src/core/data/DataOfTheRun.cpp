// The operations of the saved state that need the running game.

#include "core/Context.h"
#include "core/data/Data.h"
#include "core/gamedata/Gd.h"
#include "core/startup/SceneNames.h"
#include "platform/device/System.h"
#include "platform/engine/Engine.h"
#include "services/analytics/Loco.h"
#include "ui/audio/Sounder.h"

namespace vellmora {

std::string Data::Path() {
    return Device().System.DataFolder() + "/data.db";
}

void Data::Init() {
    auto& sources = TheLoco().sessionRevenueTypes;
    for (const PurchaseInfo& product : _gd.Purchases) {
        if (product.Type == PurchaseType::Consumable && sources.Find(product.GetName()) == nullptr) {
            sources[product.GetName()] = "inapp";
        }
    }
    std::vector<std::string> names;
    for (const auto& [name, group] : sources) names.push_back(name);
    InitValues(names);
}

void Data::AddFristCrystals() {
    if (StartCrystalsGive.Value()) return;
    StartCrystalsGive.SetValue(true);
    StartCrystalsGive.ForceSetSave();
    Crystals.Add(_gd.BasicData.StartCrystalsCount);
    Crystals.ForceSetSave();
    TheLoco().CrystalsEvent(PrestigeEventType::Income, "by install", "by install", "",
                            _gd.BasicData.StartCrystalsCount);
}

void Data::GrabPassive(double multiplier) {
    Sounder::Play("safe_grab_money");
    multiplier = std::max(multiplier, 1.0);
    const double taken = multiplier * SafeMoney.Value();
    SafeRevenue.at(SessionSafeRevenueType::X2Income).Add((multiplier - 1) * SafeMoney.Value());
    TheLoco().Safe(static_cast<float>(taken / TotalSafeCapacity.Value()));
    Money.Add(taken);
    SafeMoney.SetValue(0);
    // Together, so that a crash can neither lose the money nor leave it in both places. The safe's time stamp
    // as well, which otherwise waits for the save pass: the safe is paid up to it, and a kill would pay the
    // time before the grab again.
    Money.ForceSetSave();
    SafeMoney.ForceSetSave();
    SafeMoneyTime.ForceSetSave();
    SaveRevenue(SessionSafeRevenueType::Simple, "safe simple");
    SaveRevenue(SessionSafeRevenueType::Booster, "safe by booster");
    SaveRevenue(SessionSafeRevenueType::X2Income, "safe adv x2 income");
}

void Data::SaveRevenue(SessionSafeRevenueType revenueType, const std::string& sessionRevenue) {
    DbValue<double>& bucket = SafeRevenue.at(revenueType);
    if (bucket.Value() <= 0) return;
    TheLoco().SessionRevenue(sessionRevenue, bucket.Value());
    bucket.SetValue(0);
    // With the emptied safe, so that a crash cannot leave the sum in the bucket to be reported once more.
    bucket.ForceSetSave();
    if (const auto source = SessionRevenue.find(sessionRevenue); source != SessionRevenue.end()) {
        source->second.ForceSetSave();
    }
}

const std::vector<DocumentAddress>& Data::KeptByAWipe() {
    static const std::vector<DocumentAddress> kept{{"lists", "DeliveredOrders"}};
    return kept;
}

void Data::Drop() {
    IsDeveloperDefault = IsDeveloper.Value();
    Engine::Current().LoadScene(WipeSceneName);
}

}  // namespace vellmora
