#pragma once

#include "platform/device/Storage.h"
#include "platform/engine/scene/Component.h"

namespace vellmora {

class Button;
class Object;
class Text;

/// Tells the player, once each time that saving stops working, that progress is not being saved and why.
/// The game keeps trying meanwhile; once a write succeeds the notice goes, and the next failure is told
/// again.
class SaveTroubleNotice final : public Component {
public:
    struct Widgets {
        /// Shown only while it tells.
        Object& Notice;
        Text& Description;
        Button& Ok;
    };

    explicit SaveTroubleNotice(Widgets widgets);

    /// The text that tells of a trouble.
    static const char* TextKey(SaveTrouble trouble);

private:
    void Update() override;

    Object& _notice;
    Text& _description;
    /// What the player was last told of; none since saving worked.
    SaveTrouble _told = SaveTrouble::None;
};

}  // namespace vellmora
