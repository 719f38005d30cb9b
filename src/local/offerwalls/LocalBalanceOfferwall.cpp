/*
 * Imitates an offerwall that holds a balance for the player: tasks done on the wall raise the
 * earnings, and Spend takes from them. Each request is posted to the engine, checks the network
 * and the failure switches when it runs, and reports through an event. Placements share the
 * service's one wall.
 */
#include "local/offerwalls/LocalBalanceOfferwall.h"

#include "local/Sheet.h"
#include "platform/device/Devices.h"
#include "platform/device/Network.h"
#include "platform/engine/Engine.h"

namespace vellmora {

namespace {

constexpr const char* NoAnswer = "the service does not answer";

bool IsOffline() {
    return !Device().Network.IsReachable();
}

class Placement final : public OfferwallPlacement, public Mortal {
public:
    explicit Placement(LocalBalanceOfferwall& service) : _service(&service) {}

    void RequestContent() override {
        Engine::Current().Post(
            WhileAlive([this] { _hasContent = _service && _service->IsConnected() && !IsOffline(); }));
    }

    bool HasContent() const override { return _hasContent; }

    void Show() override {
        // Showing uses up the content, so HasContent stays false until another request succeeds.
        _hasContent = false;
        _service->Wall.Open(
            {.Name = "BalanceOfferwallSheet",
             .Title = InSystemLanguage("Harbour jobs", "Работа в порту"),
             .Instruction = InSystemLanguage("Count the takings: tap every coin.",
                                             "Пересчитайте выручку: нажмите на каждую монету."),
             .TargetSprite = "ui/coin"});
    }

private:
    Weak<LocalBalanceOfferwall> _service;
    bool _hasContent = false;
};

}  // namespace

void LocalBalanceOfferwall::Connect(const std::string& /*key*/) {
    Engine::Current().Post(WhileAlive([this] {
        // Set before the event is raised, so that a handler that asks IsConnected gets the new
        // state. A failed attempt also clears an earlier connection.
        _connected = !FailsToConnect && !IsOffline();
        (_connected ? Connected : ConnectFailed).Invoke();
    }));
}

std::shared_ptr<OfferwallPlacement> LocalBalanceOfferwall::CreatePlacement(const std::string& /*name*/) {
    return std::make_shared<Placement>(*this);
}

void LocalBalanceOfferwall::AskBalance() {
    Engine::Current().Post(WhileAlive([this] {
        if (FailsToTellBalance || IsOffline()) return BalanceFailed.Invoke(NoAnswer);
        BalanceTold.Invoke(Wall.Earnings());
    }));
}

void LocalBalanceOfferwall::Spend(int amount) {
    Engine::Current().Post(WhileAlive([this, amount] {
        if (FailsToSpend || IsOffline()) return SpendFailed.Invoke(NoAnswer);
        // Spending the whole balance is allowed: with 10 earned, 10 leaves 0, while 11 is refused
        // and changes nothing.
        if (amount > Wall.Earnings()) return SpendFailed.Invoke("the balance is too low");
        // Stored before Spent is raised, so listeners are told the balance that remains.
        Wall.SetEarnings(Wall.Earnings() - amount);
        Spent.Invoke(Wall.Earnings());
    }));
}

}  // namespace vellmora
