/*
 * Fills the parent with one pointer-catching object and adds a full picture first, then the logo
 * over it.
 */
#include "scenes/shared/Splash.h"

#include "scenes/kit/Kit.h"

namespace vellmora {

Object& AddSplash(Object& parent) {
    Object& splash = parent.AddChild("Splash").Stretched();
    splash.CatchesPointer = true;
    AddImage(splash, "Picture", "app/loading");
    AddImage(splash, "Logo", "app/logo", {0, 520});
    return splash;
}

}  // namespace vellmora
