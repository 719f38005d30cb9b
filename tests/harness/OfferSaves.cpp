/*
 * Builds saves past the tutorial that differ in the offer that is running or due. WithDiscount is
 * the base, and the others add their changes to WithoutOffers.
 */
#include "harness/OfferSaves.h"

namespace vellmora {

Save WithoutOffers() {
    return WithDiscount(DiscountType::None, 1000);
}

Save WithDiscount(DiscountType type, double hoursLeft) {
    return Save().PastTutorial().Crystals(0).With([=](Data& data) {
        // The hours count from the save's install time, not from the present.
        data.Discount.SetValue({.StarterX3Element = {data.InstallTime.Value().AddHours(hoursLeft), type}});
    });
}

Save WithPrestigeOffer(int eventsDone) {
    return WithoutOffers().With([eventsDone](Data& data) {
        constexpr int IntroEventSteps = 1;
        constexpr int EventSteps = 4;
        for (int event = 0; event < eventsDone; ++event) {
            // One past the event's last step marks it as done: three events give 2, 5, 5.
            data.EventsLastPlayedScenes.Edit().at(static_cast<std::size_t>(event)) =
                (event == 0 ? IntroEventSteps : EventSteps) + 1;
        }
        // The entries were edited in place, so the save is asked for explicitly.
        data.EventsLastPlayedScenes.ForceSetSave();
        data.PrestigePoints.SetValue(0);
    });
}

Save WithNoAdsOfferDue() {
    return WithoutOffers().With([](Data& data) { data.NeedShowAdOff.SetValue(true); });
}

}  // namespace vellmora
