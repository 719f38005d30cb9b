#pragma once

#include "desktop/video/EventTranslator.h"
#include "desktop/video/GlWindow.h"
#include "platform/device/Display.h"
#include "platform/device/Input.h"

namespace vellmora {

class Renderer;

/// The game's window. While it lives, SIGINT and SIGTERM end the game as closing the window does.
/// `Present` waits for the screen's refresh only where the driver can, so the caller still paces its frames.
class SdlWindow final : public Display, public Input {
public:
    /// Throws std::runtime_error with a message for the player when there is no display or no OpenGL.
    explicit SdlWindow(const std::string& resourceFolder);
    ~SdlWindow() override;

    Vec2 SizeInPixels() const override;
    void Present(const DrawList& frame) override;
    void ReleaseUnusedPages() override;
    std::vector<InputEvent> Poll() override;

private:
    GlWindow _window{GlWindow::Use::OnScreen};
    std::unique_ptr<Renderer> _renderer;
    EventTranslator _translator;
};

}  // namespace vellmora
