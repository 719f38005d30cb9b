/*
 * Shows one prestige track as a row and turns a press on it into a Click for the window. Refresh
 * redraws the row when the track levels or the points change. The row buys nothing itself; it
 * sends Click, and its listener does the buying.
 */
#include "economy/prestige/UIPrestigeElement.h"

#include "core/Context.h"
#include "core/data/Const.h"
#include "core/data/Data.h"
#include "core/gamedata/Localize.h"
#include "core/reactive/DispExt.h"
#include "economy/prestige/PrestigeController.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/widgets/Image.h"
#include "platform/engine/widgets/Text.h"
#include "ui/Utils.h"

namespace vellmora {

namespace {

/// A press that moves this many pixels buys nothing.
constexpr float MaxClickDelta = 7;

std::string GetDescription(const BaseModInfo& level) {
    // Turns a multiplier into a percentage gain: 1.25 gives 25. A level with neither modifier
    // gives 0 through the booster text.
    if (level.IncomeMod) return Localize("Prestige.bonusincome.info", (*level.IncomeMod - 1) * 100);
    return Localize("Prestige.bonusbooster.info1", (level.BoosterMod.value_or(1) - 1) * 100);
}

}  // namespace

void UIPrestigeElement::Start() {
    _connections += DispExt::ListenStreams([this] { Refresh(); },
                                           {TheData().PrestigeItemsLevel, TheData().PrestigePoints});
}

void UIPrestigeElement::Refresh() const {
    const PrestigeController& prestige = Context::Current().Prestige;
    const int level = TheData().PrestigeItemsLevel[_type];
    const bool max = prestige.IsMax(_type);
    _widgets.Count.SetValue(max ? "MAX" : std::to_string(level));
    _widgets.Cost.SetValue("<sprite=\"prestige_res\" index=0>    " +
                           (max ? "MAX" : Utils::ShortStringFloor(prestige.GetItemCost(_type))));
    // Describes what the next level would give, or the level reached when the track is finished.
    // If the level is not found, the text stays as it was.
    if (const BaseModInfo* shown = TheGd().FindPrestigeLevel(_type, max ? level : level + 1))
        _widgets.Description.SetValue(GetDescription(*shown));
    _widgets.Background.Grey = _widgets.Button.Grey = !prestige.CanBuyItem(_type);
}

void UIPrestigeElement::OnPointerUp(const PointerEvent& event) {
    const Vec2 travel = event.Position - event.PressPosition;
    // The axes are judged separately: a move of 6 by 6 is still a press, while 7 along one axis is
    // not.
    if (std::abs(travel.X) >= MaxClickDelta || std::abs(travel.Y) >= MaxClickDelta) return;
    if (!Context::Current().Prestige.CanBuyItem(_type)) return;
    Click.Send();
    _widgets.FXAnimator.SetTrigger(Const::AnimatorTriggerClick);
}

}  // namespace vellmora
