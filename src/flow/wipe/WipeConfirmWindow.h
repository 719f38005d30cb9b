#pragma once

#include "core/reactive/Stream.h"
#include "platform/engine/scene/Component.h"
#include "ui/ModalFrame.h"

namespace vellmora {

class Button;

/// Asks before the progress is erased. The back key and the overlay lead to the main screen without an
/// answer.
class WipeConfirmWindow final : public SceneSingleton<WipeConfirmWindow> {
public:
    struct Widgets {
        Object& Window;
        Button& ConfirmBtn;
        Button& RejectBtn;
    };

    explicit WipeConfirmWindow(Widgets widgets);

    /// True to erase.
    Stream<bool> OnWipeConfirmWindowClicked;

    Routine Show();
    void Hide() { _frame.Close(); }

private:
    ModalFrame _frame;
};

}  // namespace vellmora
