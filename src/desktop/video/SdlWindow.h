#pragma once

#include "desktop/video/DisplayLoss.h"
#include "desktop/video/EventTranslator.h"
#include "desktop/video/GlWindow.h"
#include "platform/device/Display.h"
#include "platform/device/Input.h"

namespace vellmora {

class Renderer;

/// The game's window. While it lives, SIGINT, SIGTERM and SIGHUP end the game as closing the window does, and
/// so does a lost display where `DisplayLoss` lets the game save. `Present` waits for the screen's refresh
/// only where the driver can, so the caller still paces its frames.
class SdlWindow final : public Display, public Input {
public:
    /// Throws std::runtime_error with a message for the player when there is no display or no OpenGL.
    explicit SdlWindow(const std::string& resourceFolder);
    ~SdlWindow() override;

    Vec2 SizeInPixels() const override;
    void Present(const DrawList& frame) override;
    void ReleaseUnusedPages() override;
    /// What the last `Pump` gathered; it asks the display nothing itself, so that the frame that reads it
    /// does not find the display gone halfway through its writes.
    std::vector<InputEvent> Poll() override;

    /// Gathers what the display has sent, for the next `Poll`. Between frames, in
    /// `DisplayLoss::BetweenFrames`.
    void Pump();

private:
    GlWindow _window{GlWindow::Use::OnScreen};
    DisplayLoss _loss{_window.Handle()};
    std::unique_ptr<Renderer> _renderer;
    EventTranslator _translator;
};

}  // namespace vellmora
