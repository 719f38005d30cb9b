/*
 * Guards the deletion of all data with a typed word. Every change of the text decides whether the
 * confirm button works and which plate it shows; confirming goes to RemoveProgressState, while
 * declining or the frame's own callback returns to GameState.
 */
#include "flow/wipe/DeleteAllDataWindow.h"

#include "core/Context.h"
#include "core/GameContext.h"
#include "core/fsm/Fsm.h"
#include "economy/states/GameState.h"
#include "flow/wipe/RemoveProgressState.h"
#include "platform/base/Strings.h"
#include "platform/engine/widgets/Button.h"
#include "platform/engine/widgets/Image.h"
#include "platform/engine/widgets/TextInput.h"

namespace vellmora {

namespace {

/// The same in every language.
constexpr std::string_view ConfirmationWord = "CONFIRM";

}  // namespace

DeleteAllDataWindow::DeleteAllDataWindow(Widgets widgets)
    : _widgets(widgets), _frame(widgets.Window, {.TintFirst = true}) {
    widgets.UserConfirmInput.Changed.Add([this](const std::string& text) { OnTyped(text); });
    widgets.ConfirmButton.Clicked.Add(DeleteAll);
    widgets.DeclineButton.Clicked.Add([this] { Decline(); });
}

Routine DeleteAllDataWindow::Show() {
    // The direct OnTyped call locks the button at each opening, whatever was typed the time
    // before.
    _widgets.UserConfirmInput.SetValue("");
    OnTyped("");
    return _frame.Open([this] { Decline(); });
}

void DeleteAllDataWindow::OnTyped(const std::string& text) {
    // Case does not matter, but the whole text must match: "confirm" unlocks the button, "confir"
    // locks it again.
    const bool confirmed = ToUpper(text) == ConfirmationWord;
    const GameContext& root = *GameContext::Instance;
    _widgets.ConfirmButton.Interactable = confirmed;
    _widgets.ConfirmPlate.Picture = confirmed ? root.IconsAtlas.GetSprite("options_red_button")
                                              : root.MainInfoListAtlas.GetSprite("grey_button");
}

void DeleteAllDataWindow::Decline() {
    Hide();
    TheFsm().CurrentState->GoTo<GameState>();
}

void DeleteAllDataWindow::DeleteAll() {
    // True means that all data goes, so that state erases without asking again.
    TheFsm().CurrentState->GoTo<RemoveProgressState>(true);
}

}  // namespace vellmora
