/*
 * Builds the way into a choice event: an icon in the right column and the invitation window, each
 * with a component of its own. The start button carries a video badge, a cooldown plate and a
 * spinner, and the window's component gets them all to show what starting takes at the moment.
 */
#include "events/invitation/UIEventIconController.h"
#include "events/invitation/UIEventWindow.h"
#include "scenes/events/EventsScene.h"
#include "scenes/kit/SideIcon.h"
#include "scenes/main/MainLayers.h"

namespace vellmora {

void BuildEventInvitation(const MainLayers& layers) {
    const SideIconParts icon = AddSideIcon(layers.RightColumn, "EventIcon", "ui/side_event");
    icon.Root.Add<UIEventIconController>(
        UIEventIconController::Widgets{icon.Button, icon.Icon, icon.Tag, icon.Label});

    const WindowParts window = AddWindow(layers.Windows, "EventInvitation", {940, 1080});
    Object& root = window.Root;
    AddRays(root, {0, 230}, 480);
    AddImage(root, "Picture", "offers/choice_event", {0, 230}, {455, 400});
    Text& description = AddText(root, "Description", Styles::Body, {0, -115}, {820, 270});

    // The two buttons differ in width but keep the window even: they span -425 to -115 and -85 to
    // 425, with 30 between them.
    const ButtonParts later = AddButton(root, "Later", "purple", {-270, -410}, {310, 150}, "event.later");
    const ButtonParts start = AddButton(root, "Start", "green", {170, -410}, {510, 150}, "event.start");
    // Narrower than the button's 510, to leave room for the video badge at the right end.
    start.Label.Owner().Size.X = 340;
    Object& badge = AddImage(start.Root, "Video", "ui/video", {175, 7}, {100, 100}).Owner();
    // Its lower edge, at 104 - 34 = 70, dips 5 below the button's top, so it must ignore the
    // pointer or it would take touches meant for the button.
    Object& timerPlate = AddImage(start.Root, "Cooldown", "ui/pill_gold", {0, 104}, {430, 68}).Owner();
    timerPlate.IgnoresPointer = true;
    // Ends at 75, and the time begins at 80. The caption keeps its text, so only the time is
    // handed on.
    AddText(timerPlate, "Caption", Styles::Inked(36), {-60, 2}, {270, 52}, "event.free_in");
    Text& timer = AddText(timerPlate, "Time", Styles::Inked(40), {135, 2}, {110, 52});

    // The spinner shares the badge's centre and is a little larger, so it can take the badge's
    // place while loading.
    root.Add<UIEventWindow>(UIEventWindow::Widgets{.Window = root,
                                                   .Header = window.Title,
                                                   .Description = description,
                                                   .StartButton = start.Button,
                                                   .StartLabel = start.Label.Owner(),
                                                   .LaterButton = later.Button,
                                                   .AdsPlate = badge,
                                                   .TimerPlate = timerPlate,
                                                   .Timer = timer,
                                                   .LoadBar = AddSpinner(start.Root, {175, 7}, 120)});
}

}  // namespace vellmora
