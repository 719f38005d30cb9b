#pragma once

#include <optional>

#include "ads/offers/discounts/DiscountWindowContainer.h"
#include "core/fsm/State.h"

namespace vellmora {

/// Shows one of the three time-limited offers and carries out the player's answer:
/// `GoTo(std::make_shared<ShowDiscountWindowState>()->SetX3parameters())`.
class ShowDiscountWindowState final : public State {
public:
    // Each takes the offer as it stands now, and returns this state.
    StatePtr SetStarterPackParameters();
    StatePtr SetX3parameters();
    StatePtr SetPrestigeParameters(bool manualOpen);

    bool BlockingAds() const override { return true; }
    Routine OnEnter(EntryArgs args) override;
    void Hide(bool force) override;

private:
    void ClickClose();
    void ClickAction(bool locked);
    void AdRewardAction();

    void BuyStarterPack();
    Routine CloseAfterPurchase();
    void OpenShop();
    void BuyPrestige();
    void OfferCrystalsForPrestige();
    void GoToDefaultState();
    bool IsCurrent() const;
    template <class Offer>
    bool Shows() const {
        return _container && std::holds_alternative<Offer>(_container->Offer);
    }

    /// None when there is nothing to sell.
    std::optional<DiscountWindowContainer> _container;
    /// From the press until the purchase fails; a pack that was bought is never bought again.
    bool _starterPackOrdered = false;
};

}  // namespace vellmora
