/*
 * Builds the parts that belong to no single screen: the tint and the game's context, the popup and
 * the toast, and the covers that lie over the rest. Each builder adds children to the given layers
 * and attaches the components that run them. Later children are drawn over earlier ones, so the
 * order of the calls decides what hides what.
 */
#include "scenes/shared/SharedScene.h"

#include "core/GameContext.h"
#include "core/startup/ScreenLoader.h"
#include "platform/engine/animation/Animator.h"
#include "scenes/kit/Kit.h"
#include "scenes/main/MainLayers.h"
#include "scenes/shared/Splash.h"
#include "services/CrashReportingInit.h"
#include "ui/ControllerBlackScreen.h"
#include "ui/InfoView.h"
#include "ui/SaveNotice.h"
#include "ui/SaveTroubleNotice.h"
#include "ui/SimplePopupWindow.h"
#include "ui/Tint.h"
#include "ui/audio/Sounder.h"

namespace vellmora {

namespace {

// Root is the dimming cover and not the panel, so switching it off hides the whole notice.
struct NoticeParts {
    Object& Root;
    Text& Description;
    Button& Ok;
};

NoticeParts AddNotice(Object& parent, std::string name) {
    Object& notice = AddCover(parent, std::move(name), Palette::Night.WithAlpha(0.8f)).Owner();
    Object& panel = AddWindow(notice, "Panel", {900, 860}, "save.title").Root;
    AddImage(panel, "Icon", "ui/warning", {0, 240}, {160, 160});
    Text& description = AddText(panel, "Description", Styles::Body, {0, -30}, {780, 360});
    const ButtonParts ok = AddButton(panel, "Ok", "blue", {0, -310}, {400, 140});
    ok.Label.SetValue("OK");
    return {notice, description, ok.Button};
}

void AddSaveNotices(const MainLayers& layers) {
    const NoticeParts opened = AddNotice(layers.Overlay, "SaveNotice");
    // This component sits on its own notice, which is left on, and so needs no place on the
    // controllers layer.
    opened.Root.Add<SaveNotice>(SaveNotice::Widgets{opened.Description, opened.Ok});
    const NoticeParts trouble = AddNotice(layers.Overlay, "SaveTroubleNotice");
    // Starts hidden, before the component that is to show it gets hold of it.
    trouble.Root.SetActive(false);
    // Beside the scene root, which is always on, so that it watches while its notice is hidden.
    layers.Controllers.Add<SaveTroubleNotice>(
        SaveTroubleNotice::Widgets{trouble.Root, trouble.Description, trouble.Ok});
}

}  // namespace

void BuildSceneRoot(const MainLayers& layers) {
    // The tint goes into the same layer as the windows, so a window has to be added after it to be
    // drawn above it.
    Tint& tint = AddCover(layers.Windows, "Tint", Palette::Night).Owner().Add<Tint>();
    layers.Controllers.Add<GameContext>(
        GameContext::Widgets{tint, {&layers.Stage, &layers.PopUps, &layers.Hud, &layers.Menu, &layers.Bars}});
    layers.Controllers.Add<Sounder>();
    layers.Controllers.Add<CrashReportingInit>();
}

void BuildMessages(const MainLayers& layers) {
    const WindowParts popup = AddWindow(layers.Windows, "Popup", {880, 700});
    Text& description = AddText(popup.Root, "Description", Styles::Body, {0, 50}, {760, 380});
    const ButtonParts ok = AddButton(popup.Root, "Ok", "blue", {0, -230}, {400, 140});
    // The title and the button's label are handed over along with the description, so one popup
    // can serve different messages.
    popup.Root.Add<SimplePopupWindow>(
        SimplePopupWindow::Widgets{popup.Root, popup.Title, description, ok.Button, ok.Label});

    Object& toast = layers.Overlay.AddChild("Toast").At(0, 260);
    // The toast lies above the other layers' content but must not take taps meant for it.
    toast.IgnoresPointer = true;
    Object& plate = AddImage(toast, "Plate", "ui/bar", {}, {900, 220}).Owner();
    Text& message = AddText(plate, "Message", Styles::Outlined(48).Wrapped(), {0, 6}, {800, 160});
    // The animator is made while the braces are evaluated, so it is on the toast before the view
    // that uses it.
    toast.Add<InfoView>(InfoView::Widgets{message, toast.Add<Animator>("shared/toast")});
}

void BuildCovers(const MainLayers& layers) {
    // The covers go in from the back to the front: the black screen, then the save notices, then
    // the splash. Moving the splash up would let a notice show through while the game loads.
    AddCover(layers.Overlay, "BlackScreen", Color::Hex(0)).Owner().Add<ControllerBlackScreen>();
    AddSaveNotices(layers);
    AddSplash(layers.Overlay).Add<ScreenLoader>();
}

}  // namespace vellmora
