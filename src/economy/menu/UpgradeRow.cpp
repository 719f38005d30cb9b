/*
 * Binds a menu row to one level in the game data. The name, the icon and the parts that depend on
 * the item type are set once. After that, one combined callback rewrites the figures and another
 * the look of the button, while a third plays the click effect. The callbacks hold the row by
 * reference, so the row must outlive the connections kept in the collector.
 */
#include "economy/menu/UpgradeRow.h"

#include "core/Context.h"
#include "core/GameContext.h"
#include "core/data/Const.h"
#include "core/data/Data.h"
#include "core/data/ItemLevelRule.h"
#include "core/gamedata/Gd.h"
#include "core/reactive/DispExt.h"
#include "economy/menu/Element.h"
#include "economy/menu/RowState.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/widgets/Image.h"
#include "platform/engine/widgets/Text.h"
#include "ui/Utils.h"

namespace vellmora {

namespace {

std::string IconOf(ItemInfoTypes type, int index) {
    const char* family = type == ItemInfoTypes::Pu   ? "passiveUpgradeIcon"
                         : type == ItemInfoTypes::Su ? "safeUpgradeIcon"
                                                     : "billUpgradeIcon";
    return family + std::to_string(index);
}

Vec2 GetBanknoteSize(std::size_t symbolCount) {
    // Clamps before subtracting, so that the index stays inside the table: 0 or 1 symbols take
    // entry 0, 3 symbols entry 2, and a text longer than the table its last entry.
    return Const::BanknoteImageSize[std::clamp<std::size_t>(symbolCount, 1, Const::BanknoteImageSize.size()) -
                                    1];
}

std::string GainText(ItemInfoTypes type, const MenuItemLevel& level, double incomeMod) {
    const std::string gain = Utils::ShortStringCeiling(incomeMod * level.NextAmount.Value());
    if (type == ItemInfoTypes::Pu) return "+" + Gd::Localize("speed", gain);
    if (level.Note == NoteType::Capacity) return "+$" + gain + " " + Gd::Localize("capacity");
    return "$" + gain + "/" + Gd::Localize("hour");
}

void ShowFigures(Element& row, ItemInfoTypes type, const MenuItemLevel& level, double incomeMod) {
    const bool isBuilding = type == ItemInfoTypes::Bu;
    // At the last level there is no next price, so the done mark takes the place of the price.
    if (isBuilding && level.Value() >= ItemLevelRule::LevelsPerBuilding) {
        row.CountText->SetValue("MAX");
        row.ShowDone();
    } else {
        row.CountText->SetValue(std::to_string(level.Value()));
        row.ShowPrice("$" + Utils::ShortStringCeiling(level.Price.Value()));
    }

    if (isBuilding) {
        row.BanknoteCount->SetValue(Utils::ShortStringCeiling(level.NextAmount.Value()));
        // Measures the text set on the line above, so the two lines must keep this order.
        row.Banknote->Owner().Size = GetBanknoteSize(row.BanknoteCount->Value().size());
    } else {
        row.Desc->SetValue(GainText(type, level, incomeMod));
    }
}

void ShowState(Element& row, ItemInfoTypes type, int index) {
    Data& data = TheData();
    const RowLook look = RowLookOf(data, type, index);
    // The status written here is not among the sources that trigger this function, so the write
    // does not call it again.
    if (look.State) data.Level(type, index).IsAvailableNow.SetValue(*look.State);
    row.SetGray(look.Gray);
    row.SetButtonColor(look.Color);
}

}  // namespace

void FillUpgradeRow(Element& row, ItemInfoTypes type, int index, ConnectionCollector& collector) {
    Data& data = TheData();
    MenuItemLevel& level = data.Level(type, index);
    const bool isBuilding = type == ItemInfoTypes::Bu;
    row.Title.SetValue(level.Name);
    row.Icon.Picture = GameContext::Instance->IconsAtlas.GetSprite(IconOf(type, index));
    row.Desc->Enabled = !isBuilding;
    row.Banknote->Owner().SetActive(isBuilding);

    // Read once and copied into the callback; a later modifier appears when the row is filled
    // again.
    const double incomeMod = data.CurrentPrestigeInfo.IncomeMod.Value();
    collector +=
        DispExt::Combine([&row, &level, type, incomeMod] { ShowFigures(row, type, level, incomeMod); },
                         {level, level.Price, level.NextAmount});

    const auto showState = [&row, type, index] { ShowState(row, type, index); };
    // A building's look depends on its own level and on which building is open, the other rows'
    // look on the largest cash pack, so the two kinds listen to different sources.
    collector += isBuilding ? DispExt::Combine(showState, {level, level.Price, data.Money, data.BilletIndex})
                            : DispExt::Combine(showState, {level.Price, data.Money, data.MaxReward});
    collector += level.AddCallback([&row] { row.FXAnimator->SetTrigger(Const::AnimatorTriggerClick); });
}

}  // namespace vellmora
