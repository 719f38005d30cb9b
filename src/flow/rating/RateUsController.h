#pragma once

#include <vector>

#include "platform/engine/scene/Component.h"
#include "ui/ModalFrame.h"

namespace vellmora {

class Button;
class Image;

/// Asks for a rating. Any number of stars unlocks OK, which opens the store page and ends the asking for
/// good.
class RateUsController final : public SceneSingleton<RateUsController> {
public:
    struct Widgets {
        Object& Window;
        Button& Ok;
        Image& OkPlate;
        Button& Close;
        /// From the left, each with an image on its object.
        std::vector<Button*> Stars;
    };

    explicit RateUsController(Widgets widgets);

    /// Ends when the dialog is open. Every way out of it leads to the main state.
    Routine Show();
    void Hide() { _frame.Close(); }

private:
    /// Fills the stars up to that index; -1 for none.
    void SetFillStars(int fillTo);
    void Rate();
    void Leave();

    Widgets _widgets;
    ModalFrame _frame;
};

}  // namespace vellmora
