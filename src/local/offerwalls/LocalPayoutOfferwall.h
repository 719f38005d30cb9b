#pragma once

#include "local/offerwalls/TaskWall.h"
#include "platform/online/PayoutOfferwallService.h"

namespace vellmora {

/// Its wall is the sheet "PayoutOfferwallSheet". Without internet every call fails.
class LocalPayoutOfferwall final : public PayoutOfferwallService, public Mortal {
public:
    TaskWall Wall{"payout-offerwall"};
    /// While set, the call fails with this error.
    std::optional<PayoutError> InitializeError;
    std::optional<PayoutError> RewardsError;
    std::optional<PayoutError> PayOutError;

    void Initialize(const std::string& applicationHash, Answer answer) override;
    bool IsInitialized() const override { return _initialized; }
    void Show(const std::string& placement) override;
    void RequestRewards(Answer answer) override;
    void PayOut(Answer answer) override;

private:
    /// In the next frame, answers with the error or else with the coins that `work` gives.
    void Serve(std::optional<PayoutError> error, Answer answer, std::function<int()> work);

    bool _initialized = false;
};

}  // namespace vellmora
