/*
 * Owns the local implementations of the online services and offers each to the game through a
 * Provided member, which ties an interface to the object that serves it. The order of the members
 * matters for both construction and destruction.
 */
#pragma once

#include "local/HttpRemoteConfig.h"
#include "local/LocalSignIn.h"
#include "local/ads/LocalAds.h"
#include "local/analytics/LocalAnalytics.h"
#include "local/analytics/LocalAppSuite.h"
#include "local/analytics/LocalAttribution.h"
#include "local/games/LocalGames.h"
#include "local/offerwalls/LocalBalanceOfferwall.h"
#include "local/offerwalls/LocalPayoutOfferwall.h"
#include "local/store/LocalStore.h"
#include "platform/online/AdRevenueFeed.h"
#include "platform/online/Online.h"

namespace vellmora {

/// One stand-in for each online service, provided to the game for as long as this lives. It is made after the
/// engine and goes before it.
class LocalServices {
public:
    LocalAnalytics Analytics;
    LocalAttribution Attribution;
    LocalAppSuite AppSuite;
    HttpRemoteConfig RemoteConfig;
    LocalSignIn SignIn;
    LocalStore Store;
    LocalGames Games;
    AdRevenueFeed AdRevenue;
    // Takes the feed declared just above, which must therefore be constructed first and outlive
    // it.
    LocalAds Ads{AdRevenue};
    LocalBalanceOfferwall BalanceOfferwall;
    LocalPayoutOfferwall PayoutOfferwall;

private:
    // Declared after the services, these are constructed last and destroyed first, so none is left
    // referring to a service already gone. The types are qualified where a member above has the
    // same name and would hide them.
    Provided<vellmora::Analytics> _analytics{Analytics};
    Provided<vellmora::Attribution> _attribution{Attribution};
    Provided<vellmora::AppSuite> _appSuite{AppSuite};
    Provided<vellmora::RemoteConfig> _remoteConfig{RemoteConfig};
    Provided<vellmora::SignIn> _signIn{SignIn};
    Provided<vellmora::Store> _store{Store};
    Provided<vellmora::Games> _games{Games};
    Provided<AdRevenueFeed> _adRevenue{AdRevenue};
    Provided<AdService> _ads{Ads};
    Provided<BalanceOfferwallService> _balanceOfferwall{BalanceOfferwall};
    Provided<PayoutOfferwallService> _payoutOfferwall{PayoutOfferwall};
};

}  // namespace vellmora
