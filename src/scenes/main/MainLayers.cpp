/*
 * Creates the main scene's canvases and returns references to them in one struct. The order of the
 * calls is the order from back to front. The side column is the one entry that is no canvas but a
 * child of the hud.
 */
#include "scenes/main/MainLayers.h"

#include "platform/engine/scene/World.h"
#include "platform/online/AdService.h"
#include "scenes/kit/SideIcon.h"

namespace vellmora {

MainLayers MainLayers::AddTo(World& world) {
    Object& controllers = world.AddCanvas("Controllers");
    Object& stage = world.AddCanvas("Stage", Space::Stage);
    Object& popUps = world.AddCanvas("PopUps", Space::World);
    Object& hud = world.AddCanvas("Hud");
    // The hud must exist before this list, because the column is built inside it. The list is
    // evaluated from top to bottom, so moving a field also changes when its canvas is created.
    return {.Controllers = controllers,
            .Stage = stage,
            .PopUps = popUps,
            .Hud = hud,
            .RightColumn = AddSideColumn(hud, "RightColumn",
                                         {0, TopBarHeight, 0, BottomBarHeight + AdService::BannerHeight}),
            .Menu = world.AddCanvas("MenuLayer"),
            .Bars = world.AddCanvas("Bars"),
            .Event = world.AddCanvas("EventLayer"),
            .Windows = world.AddCanvas("Windows"),
            .Effects = world.AddCanvas("Effects"),
            .Tutorial = world.AddCanvas("TutorialLayer"),
            .Overlay = world.AddCanvas("Overlay")};
}

}  // namespace vellmora
