#pragma once

#include <memory>
#include <string>

#include "platform/base/ListenerList.h"

namespace vellmora {

/// One place in the game from which the wall is opened. Its content serves for one showing.
class OfferwallPlacement {
public:
    virtual ~OfferwallPlacement() = default;

    virtual void RequestContent() = 0;
    virtual bool HasContent() const = 0;
    /// The app is paused until the player comes back.
    virtual void Show() = 0;
};

/// An offerwall that keeps the player's earnings as a balance until the game spends them.
class BalanceOfferwallService {
public:
    virtual ~BalanceOfferwallService() = default;

    ListenerList<> Connected;
    ListenerList<> ConnectFailed;
    ListenerList<int> BalanceTold;
    ListenerList<const std::string&> BalanceFailed;
    /// With the balance that remains.
    ListenerList<int> Spent;
    ListenerList<const std::string&> SpendFailed;

    virtual void Connect(const std::string& key) = 0;
    virtual bool IsConnected() const = 0;
    /// Makes consent age, data-protection status and consent undetermined, and empties the US privacy string.
    virtual void ResetPrivacy() = 0;
    virtual std::shared_ptr<OfferwallPlacement> CreatePlacement(const std::string& name) = 0;
    virtual void AskBalance() = 0;
    virtual void Spend(int amount) = 0;
};

}  // namespace vellmora
