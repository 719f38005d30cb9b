#pragma once

#include "OfferJourney.h"
#include "harness/StoreRecord.h"

namespace vellmora {

class Purchase : public OfferJourney {
protected:
    /// Presses the store's Buy once its sheet has settled. The frame of the click delivers and commits, and
    /// the next would settle the order.
    void ConfirmInOneFrame() {
        WaitForVisible("StoreSheet/Buy");
        Wait(1);
        TapAt(TouchPoint(*FindOnScreen("StoreSheet/Buy")).value());
    }

    /// Buys a pack, delivered and noted, whose order the store cannot strike from its record while it is
    /// blocked. Returns the pack's crystals.
    int DeliverAnOrderThatTheStoreCannotFinish(const std::string& pack) {
        Start(WithoutOffers());
        const int amount = Product(pack).Amount;
        Order(pack);
        ConfirmInOneFrame();
        BlockStoreRecord(System.Folder, true);
        Wait(1);
        EXPECT_EQ(Crystals(), amount);
        return amount;
    }

    /// The purchase reports that the analytics and the app suite have been sent, in every run so far.
    std::size_t PurchaseReports() const {
        const std::size_t events = Services().Analytics.Events.Named("Purchase").size();
        EXPECT_EQ(Services().AppSuite.Events.Named("RevenuePurchase").size(), events);
        return events;
    }
};

}  // namespace vellmora
