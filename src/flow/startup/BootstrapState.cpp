/*
 * Takes the game from launch to its first screen in a fixed order: the terms if they are not
 * accepted yet, the games service, then the first-run tutorial or the prestige discount. Sign-in
 * is only started here and reports later through OnSignInAnswered. The first screen is a resumed
 * event, the main screen after a tutorial, or whatever EndActions picks from the running offers.
 */
#include "flow/startup/BootstrapState.h"

#include "ads/Iron.h"
#include "ads/offers/discounts/ShowDiscountWindowState.h"
#include "core/Context.h"
#include "core/GameContext.h"
#include "core/data/Data.h"
#include "core/fsm/Fsm.h"
#include "economy/logic/Logic.h"
#include "economy/menu/ListView.h"
#include "economy/prestige/PrestigeController.h"
#include "economy/safe/SafeController.h"
#include "economy/shop/ShopController.h"
#include "economy/states/GameState.h"
#include "events/ChoiceEventsController.h"
#include "flow/QuitController.h"
#include "flow/achievements/AchievementController.h"
#include "flow/achievements/ShowAchievement.h"
#include "flow/startup/LicenceWindow.h"
#include "flow/tutorial/FirstRunTutorial.h"
#include "platform/online/Online.h"
#include "services/analytics/Loco.h"

namespace vellmora {

namespace {

constexpr double EventReleaseDelay = 0.1;

void OnSignInAnswered(bool signedIn) {
    GameContext::Instance->SocialAuth.SetValue(signedIn);
    TheData().AchievementController->Init();
}

/// Nothing waits for the service's answers.
void StartGamesService() {
    // After a progress wipe the service is running already, but the new save has no watches yet.
    if (BootstrapState::GamesServiceInitialized) return OnSignInAnswered(Online<Games>().IsAuthenticated());

    // The answer may come long after this function has returned, and it writes through
    // GameContext::Instance, so the callback is bound to that object's life.
    const auto onAnswer = GameContext::Instance->WhileAlive(&OnSignInAnswered);
    Online<Games>().Initialize(ShowAchievement::Listings(), [onAnswer] {
        Games& games = Online<Games>();
        games.SetDebugLogEnabled(true);
        games.Activate();
        // Set once initialization is done, before the player has answered the sign-in. A later
        // start then skips Initialize and only asks whether the player is authenticated.
        BootstrapState::GamesServiceInitialized = true;
        games.Authenticate(onAnswer);
    });
}

// An event needs the prestige tutorial behind it, and then either one saved as active or a first
// one still to start.
bool IsEventDue(const Data& data) {
    return data.TutorialPrestigeCompleted.Value() &&
           (data.EventActiveSaveState.Value() || data.NeedStartFirstEvent.Value());
}

}  // namespace

Routine BootstrapState::OnEnter(EntryArgs /*args*/) {
    Context& context = Context::Current();
    Data& data = context.Data;
    // A collector of its own for the back key, so that the quit dialog's listener can be dropped
    // before the first screen without touching the shop listener, which goes into the machine's
    // collector.
    ConnectionCollector backKey;
    backKey += QuitController::OpenOnBackKey();
    context.Fsm.CurrentCollector += ListView::Instance->ClickStream.Listen(
        [&shop = context.Shop](const ItemClick& click) { shop.HandleInnerShopPurchase(click); });

    if (!data.LicenseAccept.Value()) co_await LicenceWindow::Instance->Show();
    StartGamesService();

    // Read before the tutorial runs, because the choice of the first screen below must still know
    // that it ran in this session, whatever it has written to the save by then.
    const bool teaches = !data.TutorialComplited.Value();
    if (teaches) {
        TutorialIsRunning = true;
        SafeController::Instance->FirstShow = false;
        // A first run starts with an empty discount; a returning player gets the prestige discount
        // set instead.
        data.Discount.Edit() = DiscountInfo{};
        FirstRunTutorial tutorial;
        co_await tutorial.Run();
    } else {
        context.Prestige.SetDiscount();
    }
    backKey.Dispose();
    TutorialIsRunning = false;
    Iron::Instance->ResetTimeWithoutAds();
    while (!context.Logic.DiscountIsInit()) co_await NextFrame();

    data.CanFillFreeBooster = true;
    if (data.OfferwallReward.Value() > 0) context.Logic.TryShowOfferwallRewardWindow();

    if (IsEventDue(data)) {
        // This state stays current for the length of the event, whose end calls `EndActions`.
        co_await WaitSeconds(EventReleaseDelay);
        ChoiceEventsController::WaitBootstrapOnSaveState = false;
    } else if (teaches) {
        GoTo<GameState>();
    } else {
        EndActions();
    }
}

// The first match wins: the x3 offer, then the starter pack, then the prestige offer. With x3 in
// the first slot and a prestige offer in the second, only x3 is shown. Being static and also
// called by events, it makes the transition through whichever state is current.
void BootstrapState::EndActions() {
    const Data& data = TheData();
    const auto offer = std::make_shared<ShowDiscountWindowState>();
    DiscountType running = data.DiscountStarterX3.Value().Type;
    if (running == DiscountType::X3) {
        offer->SetX3parameters();
    } else if (running == DiscountType::StarterPack) {
        offer->SetStarterPackParameters();
    } else if (data.DiscountPrestige.Value().Type == DiscountType::Prestige) {
        // Until here this held the type from the other slot; the sales event below must name the
        // offer that is really shown.
        running = DiscountType::Prestige;
        offer->SetPrestigeParameters(false);
    } else {
        return TheFsm().CurrentState->GoTo<GameState>();
    }
    TheFsm().CurrentState->GoTo(offer);
    // Reached only when an offer is shown, as the main screen returns earlier.
    TheLoco().SalesEvent(std::string(NameOf(running)), "banner");
}

}  // namespace vellmora
