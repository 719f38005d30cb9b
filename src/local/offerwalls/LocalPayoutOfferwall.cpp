/*
 * Imitates an offerwall that hands over its earnings in one payout. Initialize, RequestRewards and
 * PayOut each pass their own error switch and a piece of work to Serve, which posts a single
 * answer with either coins or an error.
 */
#include "local/offerwalls/LocalPayoutOfferwall.h"

#include "local/Sheet.h"
#include "platform/device/Devices.h"
#include "platform/device/Network.h"
#include "platform/engine/Engine.h"

namespace vellmora {

void LocalPayoutOfferwall::Initialize(const std::string& /*applicationHash*/, Answer answer) {
    Serve(InitializeError, std::move(answer), [this] {
        _initialized = true;
        return 0;
    });
}

void LocalPayoutOfferwall::Show(const std::string& /*placement*/) {
    Wall.Open({.Name = "PayoutOfferwallSheet",
               .Title = InSystemLanguage("Errands", "Поручения"),
               .Instruction = InSystemLanguage("Deliver the presents: tap every parcel.",
                                               "Разнесите подарки: нажмите на каждую коробку."),
               .TargetSprite = "ui/gift"});
}

void LocalPayoutOfferwall::RequestRewards(Answer answer) {
    Serve(RewardsError, std::move(answer), [this] { return Wall.Earnings(); });
}

void LocalPayoutOfferwall::PayOut(Answer answer) {
    Serve(PayOutError, std::move(answer), [this] {
        // Read before the reset, since the answer must carry the amount paid: 10 waiting coins are
        // answered as 10 and leave 0.
        const int coins = Wall.Earnings();
        Wall.SetEarnings(0);
        return coins;
    });
}

void LocalPayoutOfferwall::Serve(std::optional<PayoutError> error, Answer answer, std::function<int()> work) {
    // The network is checked at the time of the call, and being offline replaces any error that
    // was set.
    if (!Device().Network.IsReachable()) error = PayoutError{.Message = "the service does not answer"};
    Engine::Current().Post(
        WhileAlive([error = std::move(error), answer = std::move(answer), work = std::move(work)] {
            // The work runs only without an error, so a failed payout keeps the earnings and a
            // failed Initialize does not mark the service as initialized.
            answer({.Coins = error ? 0 : work(), .Error = error});
        }));
}

}  // namespace vellmora
