#pragma once

#include "services/analytics/AttributionReporter.h"
#include "services/analytics/Loco.h"
#include "services/analytics/RevenueReporter.h"
#include "services/analytics/SessionLedger.h"

namespace vellmora {

/// What the hub has from `Init` on. It goes with the hub, so a progress wipe ends its subscriptions.
struct Loco::Run {
    Run(Loco& hub, Data& data, const Gd& gd, const SocialLoginController& socialLogin)
        : Saved(data), GameData(gd), SocialLogin(socialLogin), Sessions(hub, data), Milestones(data) {}

    Data& Saved;
    const Gd& GameData;
    const SocialLoginController& SocialLogin;
    SessionLedger Sessions;
    AttributionReporter Milestones;
    RevenueReporter Revenue;
};

}  // namespace vellmora
