/*
 * Fills in and opens the window that offers a booster pack, and reports the player's choice as one
 * signal: true for buying, false for leaving. It takes no crystals itself; whoever listens to
 * OnAddBoosterWindowClicked carries out the purchase.
 */
#include "economy/boosters/AddBoosterWindow.h"

#include <string>

#include <fmt/format.h>

#include "core/Context.h"
#include "core/data/Data.h"
#include "core/gamedata/Localize.h"
#include "core/gamedata/PurchaseInfo.h"
#include "economy/boosters/BoosterSprite.h"
#include "platform/base/EnumNames.h"
#include "platform/base/Strings.h"
#include "platform/engine/widgets/Button.h"
#include "platform/engine/widgets/Image.h"
#include "platform/engine/widgets/Text.h"
#include "ui/Clicks.h"

namespace vellmora {

AddBoosterWindow::AddBoosterWindow(Widgets widgets)
    : _ui(widgets),
      _frame(widgets.Window,
             {.OpenSeconds = 0.2f, .OpenWait = 0.25f, .CloseSeconds = 0.4f, .BackKeySounds = true}) {}

void AddBoosterWindow::Awake() {
    OnClickWithSound(_ui.Buy, [this] { OnAddBoosterWindowClicked.Send(true); });
    OnClickWithSound(_ui.Close, [this] { OnAddBoosterWindowClicked.Send(false); });
}

// Not a coroutine itself: the widgets are filled in as soon as it is called, and the routine
// returned is the frame's opening, for the caller to await.
Routine AddBoosterWindow::Show(BoosterType boosterType, const PurchaseInfo* pack) {
    // Without a pack the booster still says what it does, in the words its pack would use.
    const std::string key = "booster_" + ToLower(NameOf(boosterType));
    _ui.Icon.Picture = BoosterSprite(boosterType);
    _ui.Title.SetValue(Localize(pack != nullptr ? pack->NoteId : key));
    _ui.Description.SetValue(Localize(pack != nullptr ? pack->NoteDescr : key + "_descr"));
    // Set both ways on each call, because the window is reused and the last booster may have had a
    // pack when this one has none.
    _ui.Count.Owner().SetActive(pack != nullptr);
    _ui.Buy.Owner().SetActive(pack != nullptr);
    if (pack != nullptr) {
        _ui.Count.SetValue(fmt::format("x{}", pack->Amount));
        InitWindowStates(*pack);
    }
    // The frame's callback sends the same answer as the close button, so listeners need not tell
    // them apart.
    return _frame.Open([this] { OnAddBoosterWindowClicked.Send(false); });
}

void AddBoosterWindow::InitWindowStates(const PurchaseInfo& pack) const {
    // Changes only the looks: the button still sends true when the crystals fall short, which lets
    // AddBoosterState offer more. The balance is read once, so the colours do not follow later
    // changes until the next Show.
    const bool affordable = TheData().Crystals.Value() >= pack.CrystalPrice();
    _ui.BuyPlate.SetSprite(affordable ? "list_info/options_blue_button" : "list_info/offer_button_red");
    _ui.Cost.SetValue(
        fmt::format("{}<sprite=\"{}\" index=0>", pack.Price, affordable ? "crystal" : "crystal_off"));
}

}  // namespace vellmora
