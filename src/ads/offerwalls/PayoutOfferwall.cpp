#include "ads/offerwalls/PayoutOfferwall.h"

#include <fmt/core.h>

#include "ads/offerwalls/OfferwallEarnings.h"
#include "core/Context.h"
#include "core/data/Data.h"
#include "platform/base/Log.h"
#include "platform/device/Devices.h"
#include "platform/device/Settings.h"
#include "platform/online/Online.h"
#include "platform/online/PayoutOfferwallService.h"

namespace vellmora {

namespace {

constexpr const char* NetworkName = "payoutofferwall";

PayoutOfferwallService& Service() {
    return Online<PayoutOfferwallService>();
}

void Trace(const std::string& step) {
    Log::Trace(NetworkName + (": " + step));
}

std::string PlacementName(OfferwallType type) {
    switch (type) {
        case OfferwallType::Shop: return "shop_placement";
        case OfferwallType::Category: return "category_placement";
        case OfferwallType::AddCrystals: return "addcrystals_placement";
        default: return "";
    }
}

}  // namespace

void PayoutOfferwall::ShowOffer(OfferwallType type) {
    if (!BeginOfferwallVisit(TheData().PayoutOfferwallLastOfferwallPlacement, type) || Instance == nullptr)
        return;
    const bool initialized = Service().IsInitialized();
    Trace(fmt::format("open {}, initialised: {}", PlacementName(type), LogFlag(initialized)));
    if (initialized) Service().Show(PlacementName(type));
}

void PayoutOfferwall::CheckReward() {
    if (Instance != nullptr) Instance->RequestRewards();
}

void PayoutOfferwall::Initialize() {
    if (Service().IsInitialized()) return;
    Service().Initialize(Device().Settings.PayoutOfferwallHash,
                         WhileAlive([this](const PayoutAnswer& answer) {
                             if (!answer.Error) return RequestRewards();
                             Trace("could not initialise: " + answer.Error->Message);
                             _initRetry.Schedule(*this, [this] { Initialize(); });
                         }));
}

void PayoutOfferwall::RequestRewards() {
    if (!Service().IsInitialized()) return;
    Service().RequestRewards(WhileAlive([this](const PayoutAnswer& answer) {
        if (answer.Error) {
            Trace("no rewards: " + answer.Error->Message);
            if (answer.Error->Code != PayoutError::Final)
                _rewardRetry.Schedule(*this, [this] { RequestRewards(); });
            return;
        }
        Trace(fmt::format("rewards waiting {}", answer.Coins));
        if (answer.Coins > 0) Payout();
    }));
}

void PayoutOfferwall::Payout() {
    Service().PayOut(WhileAlive([this](const PayoutAnswer& answer) {
        if (answer.Error) {
            Trace("could not pay out: " + answer.Error->Message);
            _payoutRetry.Schedule(*this, [this] { Payout(); });
        } else {
            CreditOfferwallEarnings(NetworkName, TheData().PayoutOfferwallLastOfferwallPlacement.Value(),
                                    answer.Coins);
        }
    }));
}

}  // namespace vellmora
