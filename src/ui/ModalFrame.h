#pragma once

#include "core/reactive/ConnectionCollector.h"
#include "platform/engine/routines/Routine.h"

namespace vellmora {

class Object;

/// How one window's opening and closing differ from the others'.
struct ModalStyle {
    float OpenSeconds = 0.4f;
    /// From the start of the growing to the end of `Open`.
    float OpenWait = 0.45f;
    float CloseSeconds = 0.2f;
    float CloseWait = 0.2f;
    /// 0 for a window without the overlay.
    float TintAlpha = 0.5f;
    /// A tap on the overlay does what the back key does.
    bool TintDismisses = true;
    /// The window grows only when the overlay has faded in.
    bool TintFirst = false;
    /// The back key sounds like the window's close button; a tap on the overlay stays silent.
    bool BackKeySounds = false;
};

/// The opening and closing that all modal windows share. The newest wish wins: a window that is opened while
/// it closes stays open, and the other way round. A closing window takes no touches.
class ModalFrame {
public:
    /// The window is a child of the windows' layer, and starts closed.
    explicit ModalFrame(Object& window, ModalStyle style = {});

    /// Emptied when the window closes, and when it is opened anew.
    ConnectionCollector Collector;

    /// Brings the window to the front and grows it. The back key runs `dismiss`, if there is one, until the
    /// window closes or the game changes state. Subscribe to `Collector` only after this call.
    void BeginOpen(const Action& dismiss = {});
    /// `BeginOpen`, at once, and the wait that goes with it.
    Routine Open(const Action& dismiss = {});
    /// For a window that stays open across a change of state, which ended the back key's subscription.
    void ListenToBackKey(const Action& dismiss);
    /// Does nothing to a window that is not open.
    void Close();
    /// `Close`, at once, and the wait that goes with it.
    Routine CloseAndWait();

    /// From the start of the opening to the start of the closing.
    bool IsOpen() const { return _open; }
    Object& Window() const { return _window; }

private:
    Routine Settle(float seconds);

    Object& _window;
    ModalStyle _style;
    bool _open = false;
};

}  // namespace vellmora
