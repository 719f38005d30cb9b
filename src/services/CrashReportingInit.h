#pragma once

#include "platform/base/ListenerList.h"
#include "platform/engine/scene/Component.h"

namespace vellmora {

class Data;

/// Starts the app suite, which must pass its dependency check before it is used. As a component of the main
/// scene it gives the player an id.
class CrashReportingInit final : public Component {
public:
    /// Runs the callback once the check has succeeded. After one success in this process it does nothing.
    static void StartInit(Action callback);

    /// Keeps the installation's id in `Data::UniqueID`, unless there is one already or the check has not
    /// succeeded. The saved data must last as long as this component.
    void GetID(Data& data);

protected:
    void Start() override;
};

}  // namespace vellmora
