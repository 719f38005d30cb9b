/*
 * Shows the quit dialog as a routine that waits for a button or the back key and then quits or
 * hides it again, with `_isShowed` keeping the back key from opening it twice.
 */
#include "flow/QuitController.h"

#include "core/Context.h"
#include "core/input/Events.h"
#include "core/routines/Coroutines.h"
#include "platform/engine/Engine.h"
#include "platform/engine/scene/Object.h"

namespace vellmora {

void QuitController::Awake() {
    Owner().SetActive(false);
}

ActionDisposable QuitController::OpenOnBackKey() {
    return TheEvents().Escape.Listen([] {
        if (!Instance->IsShowed()) TheCoroutines().Execute(Instance->Show());
    });
}

Routine QuitController::Show() {
    _isShowed = true;
    Owner().SetActive(true);

    bool quit = false;
    WaitButtonsClick answer([&](Button& clicked) { quit = &clicked == &_ui.Yes; },
                            {&_ui.Yes, &_ui.No, &_ui.Close});
    ConnectionCollector backKey;
    // Stopping the wait leaves `quit` false, so the back key takes the same path as No and Close.
    backKey += TheEvents().Escape.Listen([&answer] { answer.Stop(); });
    co_await answer;
    // The listener refers to the local `answer`, so it goes as soon as the wait is over.
    backKey.Dispose();

    if (quit) {
        Engine::Current().Quit();
    } else {
        Owner().SetActive(false);
        _isShowed = false;
    }
}

}  // namespace vellmora
