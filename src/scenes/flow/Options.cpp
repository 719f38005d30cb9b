/*
 * Builds the options window and the two windows that confirm a wipe, and fills the world of the
 * wipe scene. Each window is laid out from kit pieces, and its component comes last with
 * references to the buttons, labels and images it works on. The three windows share one layer and
 * are added as its direct children. The wipe scene uses none of the main layers: it gets a canvas
 * of its own with a splash that carries StartGame.
 */
#include "flow/options/OptionsController.h"
#include "flow/wipe/DeleteAllDataWindow.h"
#include "flow/wipe/StartGame.h"
#include "flow/wipe/WipeConfirmWindow.h"
#include "platform/engine/scene/World.h"
#include "platform/engine/widgets/TextInput.h"
#include "scenes/flow/FlowScene.h"
#include "scenes/kit/Kit.h"
#include "scenes/main/MainLayers.h"
#include "scenes/shared/Splash.h"

namespace vellmora {

namespace {

void BuildOptionsWindow(Object& parent) {
    Object& window = AddWindow(parent, "Options", {900, 1225}, "head_options").Root;
    // Rows differ only in name, colour, height, key and icon. The lambda returns all parts, since
    // the sound and sign-in rows need more than their button. It captures the window by reference
    // and is used only inside this function.
    const auto addRow = [&](std::string name, const std::string& color, float y, const std::string& key,
                            std::string_view icon) {
        return AddButton(window, std::move(name), color, {0, y}, {780, 134}, key, icon);
    };
    // An empty key adds no LocText, so this label and the next start without a text, and both are
    // handed to the controller. The rows with a key hand over only their button.
    const ButtonParts sound = addRow("Sound", "blue", 440, {}, "icons/icon_sound_on");
    const ButtonParts signIn = addRow("SignIn", "blue", 292, {}, "ui/account");
    // The row's icon is 134 - 46 = 88 units wide with its middle at x 24 + (88 - 780) / 2 = -322
    // and y 7, so the mark covers its lower right corner.
    Object& signedIn = AddImage(signIn.Root, "SignedIn", "ui/check", {-284, -20}, {58, 58}).Owner();
    Button& score = addRow("Leaderboard", "purple", 144, "leader", "ui/leaderboard").Button;
    Button& achieve = addRow("Achievements", "purple", -4, "achivka", "ui/achievements").Button;
    // Rows within a group are 148 units apart, 134 of button and 14 of gap. The step from -4 to
    // -176 is 172, which sets the two destructive rows apart from the others.
    Button& remove = addRow("RemoveProgress", "red", -176, "clearprogress", "ui/restart").Button;
    Button& deleteAll = addRow("DeleteAllData", "red", -324, "deletealldata", "ui/trash").Button;

    Object& strip = AddImage(window, "PlayerId", "ui/card", {0, -486}, {780, 124}).Owner();
    // The text reaches from -42 - 325 = -367 to 283, and the copy picture begins at 330 - 38 =
    // 292. A wider text would run into it.
    Text& id =
        AddText(strip, "Id", Styles::Inked(34).Colored(Palette::QuietInk).Wrapped(), {-42, 3}, {650, 96});
    AddImage(strip, "Copy", "ui/copy", {330, 3}, {76, 76});
    // The notice rises from the strip's bottom, on a plate of its own, and stays clear of the buttons above.
    Object& copied =
        AddImage(strip, "Copied", "ui/pill_green", {}, {340, 84}).Owner().Anchored(Anchor::Bottom);
    AddText(copied, "Label", Styles::Outlined(44), {0, 3}, {300, 66}, "options.copied");

    // The sound image is found by the name "Icon" that AddButton gives its child, so the sound row
    // must keep an icon and the two names must stay equal. The whole strip becomes the button for
    // the id, while the copy picture on it is only an image.
    window.Add<OptionsController>(
        OptionsController::Widgets{.Window = window,
                                   .Close = AddCloseButton(window),
                                   .Sound = sound.Button,
                                   .SoundImage = *sound.Root.Find("Icon")->Get<Image>(),
                                   .SoundText = sound.Label,
                                   .SignIn = signIn.Button,
                                   .SignInText = signIn.Label,
                                   .SignedInMark = signedIn,
                                   .Score = score,
                                   .Achieve = achieve,
                                   .RemoveProgress = remove,
                                   .DeleteAllData = deleteAll,
                                   .IDBack = strip.Add<Button>(),
                                   .IDText = id,
                                   .IDInfo = copied});
}

void BuildWipeConfirm(Object& parent) {
    Object& window = AddWindow(parent, "WipeConfirm", {880, 820}, "wipe.title").Root;
    AddImage(window, "Icon", "ui/warning", {0, 205}, {190, 190});
    AddText(window, "Text", Styles::Body, {0, -40}, {760, 270}, "wipe.text");
    window.Add<WipeConfirmWindow>(WipeConfirmWindow::Widgets{
        .Window = window,
        .ConfirmBtn = AddButton(window, "Confirm", "red", {-200, -280}, {370, 140}, "wipe.confirm").Button,
        .RejectBtn = AddButton(window, "Reject", "green", {200, -280}, {370, 140}, "wipe.reject").Button});
}

// Makes a card with a text and a caret on it, and puts the TextInput on the card. The text leaves
// 40 units free at each side, so a field of 770 by 130 holds a text of 690 by 100. The caret is a
// child of the text's object, so its position counts from the text and not from the card.
TextInput& AddTextInput(Object& parent, Vec2 at, Vec2 size) {
    Object& field = AddImage(parent, "Input", "ui/card", at, size).Owner();
    Text& typed = AddText(field, "Typed", Styles::Inked(58), {0, 3}, size - Vec2{80, 30});
    Image& caret = AddImage(typed.Owner(), "Caret", "ui/white", {}, {6, 64});
    // Stretched and tinted, the white sprite becomes a plain bar of 6 by 64 units in the colour of
    // the text.
    caret.Stretches = true;
    caret.Tint = Palette::Ink;
    return field.Add<TextInput>(typed, caret.Owner());
}

void BuildDeleteAll(Object& parent) {
    Object& window = AddWindow(parent, "DeleteAll", {920, 1140}, "deletealldata.Header").Root;
    AddImage(window, "Icon", "ui/warning", {0, 375}, {170, 170});
    AddText(window, "Desc1", Styles::Body, {0, 150}, {800, 260}, "deletealldata.Desc1");
    AddText(window, "Desc2", Styles::Body.Colored(Palette::WarningInk), {0, -20}, {800, 70},
            "deletealldata.Desc2");
    AddText(window, "Desc3", Styles::Note, {0, -130}, {800, 60}, "deletealldata.Desc3");
    TextInput& input = AddTextInput(window, {0, -240}, {770, 130});
    // The button starts with the grey plate. Its plate is passed on beside the button, so that the
    // window's component can reach the picture as well as the press.
    const ButtonParts confirm =
        AddButton(window, "Confirm", "grey", {-200, -435}, {370, 140}, "deletealldata.Confirm");
    Button& decline =
        AddButton(window, "Decline", "green", {200, -435}, {370, 140}, "deletealldata.Decline").Button;
    window.Add<DeleteAllDataWindow>(
        DeleteAllDataWindow::Widgets{window, input, confirm.Button, confirm.Plate, decline});
}

}  // namespace

// Modal windows have to be direct children of the windows layer, so the confirmations are siblings
// of the options window and not nested in it.
void BuildOptions(const MainLayers& layers) {
    BuildOptionsWindow(layers.Windows);
    BuildWipeConfirm(layers.Windows);
    BuildDeleteAll(layers.Windows);
}

void BuildWipeScene(World& world) {
    AddSplash(world.AddCanvas("Wipe")).Add<StartGame>();
}

}  // namespace vellmora
