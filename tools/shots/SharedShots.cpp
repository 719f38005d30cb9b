/*
 * Shows what several screens have in common: the loading splash, message boxes, toasts and the
 * effects that play for a reward. The splash needs only a bare scene, while the others start a
 * game past the tutorial. Boxes are entered through the state machine and toasts through
 * InfoView's instance, one at a time.
 */
#include "Shoot.h"
#include "core/fsm/Fsm.h"
#include "core/gamedata/Localize.h"
#include "platform/engine/draw/Sprite.h"
#include "platform/engine/scene/World.h"
#include "scenes/shared/Splash.h"
#include "ui/InappEffectController.h"
#include "ui/InfoView.h"
#include "ui/ShowSimplePopupWindow.h"

namespace vellmora {

namespace {

const Series Loading("loading", [](Shoot& shoot) {
    // No wait is needed before the picture, as Snap draws a frame itself.
    shoot.StartScene([](World& world) { AddSplash(world.AddCanvas("Loading")); });
    shoot.Snap("loading");
});

const Series Messages("messages", [](Shoot& shoot) {
    shoot.Start(Save().PastTutorial());
    TheFsm().CurrentState->GoTo<ShowSimplePopupWindow>(Localize("Safe.button.x2.NotInternet_Info"),
                                                       Localize("Safe.button.x2.NotInternet_Title"), "OK");
    shoot.Wait(1);
    shoot.Snap("message-box");
    // The box is dismissed first, so that the toast is not pictured together with it.
    shoot.Tap("Popup/Ok");
    InfoView::Instance->Show(Localize("message_check_internet"));
    shoot.Wait(1);
    shoot.Snap("message-toast");
    // Until the toast has gone.
    shoot.Wait(3);
    TheFsm().CurrentState->GoTo<ShowSimplePopupWindow>(Localize("save.wipe_refused"), Localize("save.title"),
                                                       "OK");
    shoot.Wait(1);
    shoot.Snap("message-box-unsaved-wipe");
    shoot.Tap("Popup/Ok");
    InfoView::Instance->Show(Localize("message_purchase_unsaved"));
    shoot.Wait(1);
    shoot.Snap("message-toast-unsaved");
});

const Series Rewards("rewards", [](Shoot& shoot) {
    shoot.Start(Save().PastTutorial());
    // Runs one effect as a coroutine, snaps it 0.7 seconds in, then plays it to its end. Without
    // that last step the next effect would start over the remains of this one.
    const auto film = [&shoot](const std::string& name, Routine effect) {
        const Coro running = TheCoroutines().Execute(std::move(effect));
        shoot.Wait(0.7);
        shoot.Snap("reward-" + name);
        shoot.RunUntil([&running] { return !running.IsRunning(); });
    };
    InappEffectController& effects = *InappEffectController::Instance;
    film("money", effects.Show(InappEffectType::Money));
    film("crystals", effects.Show(InappEffectType::Crystal, "1200"));
    film("boosters", effects.Show(InappEffectType::Booster, "3", FindSprite("effects/money_gun_side"),
                                  FindSprite("effects/jackpot_machine"), "5"));
});

}  // namespace

}  // namespace vellmora
