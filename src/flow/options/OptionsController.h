#pragma once

#include "platform/engine/scene/Component.h"
#include "ui/ModalFrame.h"

namespace vellmora {

class Button;
class Image;
class Text;

/// The options window: sound, sign-in, the games service's screens, the player id and the two wipes.
class OptionsController final : public SceneSingleton<OptionsController> {
public:
    struct Widgets {
        Object& Window;
        Button& Close;
        Button& Sound;
        Image& SoundImage;
        Text& SoundText;
        Button& SignIn;
        Text& SignInText;
        Object& SignedInMark;
        Button& Score;
        Button& Achieve;
        Button& RemoveProgress;
        Button& DeleteAllData;
        Button& IDBack;
        Text& IDText;
        /// Says that the id was copied.
        Object& IDInfo;
    };

    explicit OptionsController(Widgets widgets);

    /// Ends when the window is open. What it listens to meanwhile goes into the collector.
    Routine Show(ConnectionCollector& collector);
    void Hide() { _frame.Close(); }

private:
    void BindLabels(ConnectionCollector& collector);
    void CopyPlayerId();
    template <class TState>
    void LeaveTo();

    Widgets _widgets;
    ModalFrame _frame;
};

}  // namespace vellmora
