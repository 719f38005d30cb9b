#include "ads/offerwalls/OfferwallEarnings.h"

#include "core/Context.h"
#include "core/data/Data.h"
#include "core/gamedata/Localize.h"
#include "economy/logic/Logic.h"
#include "platform/base/Log.h"
#include "platform/device/Devices.h"
#include "platform/device/Network.h"
#include "services/analytics/Loco.h"
#include "ui/InfoView.h"

namespace vellmora {

std::string OfferwallTypeUtilities::ToLocoString(OfferwallType type) {
    switch (type) {
        case OfferwallType::Category: return "category";
        case OfferwallType::AddCrystals: return "add res";
        default: return "shop";
    }
}

bool BeginOfferwallVisit(DbValue<OfferwallType>& lastPlacement, OfferwallType type) {
    if (!Device().Network.IsReachable()) {
        InfoView::Instance->Show(Localize("message_check_internet"));
        return false;
    }
    lastPlacement.SetValue(type);
    lastPlacement.ForceSetSave();
    return true;
}

void CreditOfferwallEarnings(const std::string& network, OfferwallType placement, int crystals) {
    if (crystals <= 0) return;
    Log::Trace(network + ": paid " + std::to_string(crystals));

    Data& data = TheData();
    data.OfferwallReward.Add(crystals);
    data.OfferwallReward.ForceSetSave();
    data.OfferwallSavedAnalytics.Edit().push_back(
        {OfferwallTypeUtilities::ToLocoString(placement), network, crystals});
    data.OfferwallSavedAnalytics.ForceSetSave();
    TheLoco().AttributionOfferwall(network, crystals);
    Context::Current().Logic.TryShowOfferwallRewardWindow();
}

}  // namespace vellmora
