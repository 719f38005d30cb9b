#pragma once

#include "local/offerwalls/TaskWall.h"
#include "platform/online/BalanceOfferwallService.h"

namespace vellmora {

/// Its wall is the sheet "BalanceOfferwallSheet". Without internet every call fails.
class LocalBalanceOfferwall final : public BalanceOfferwallService, public Mortal {
public:
    TaskWall Wall{"balance-offerwall"};
    /// While set, these calls fail.
    bool FailsToConnect = false;
    bool FailsToTellBalance = false;
    bool FailsToSpend = false;

    int PrivacyResets() const { return _privacyResets; }

    void Connect(const std::string& key) override;
    bool IsConnected() const override { return _connected; }
    void ResetPrivacy() override { ++_privacyResets; }
    std::shared_ptr<OfferwallPlacement> CreatePlacement(const std::string& name) override;
    void AskBalance() override;
    void Spend(int amount) override;

private:
    bool _connected = false;
    int _privacyResets = 0;
};

}  // namespace vellmora
