/*
 * Keeps the event window's state in the save as a plain number, so the enum's values must not
 * change.
 */
#include "events/EventRun.h"

#include "core/Context.h"
#include "core/data/Data.h"

namespace vellmora {

EventWindow SavedEventWindow() {
    return static_cast<EventWindow>(TheData().EventActiveWindow.Value());
}

void SaveEventWindow(EventWindow window) {
    TheData().EventActiveWindow.SaveWithCheck(static_cast<int>(window));
}

}  // namespace vellmora
