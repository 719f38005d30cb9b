/*
 * Runs a small tapping task on a sheet and keeps the crystals it earns in a local state until the
 * owner of the wall pays them out or spends them. Every tile reports its tap to one shared
 * countdown, and the last tap adds the reward to the earnings.
 */
#include "local/offerwalls/TaskWall.h"

#include <memory>

#include "local/Sheet.h"
#include "platform/base/Numbers.h"
#include "platform/engine/tweens/Tween.h"
#include "platform/engine/widgets/Button.h"
#include "platform/engine/widgets/Image.h"
#include "platform/engine/widgets/Text.h"

namespace vellmora {

namespace {

constexpr const char* EarningsKey = "earnings";
constexpr float TargetPitch = 265;

/// A tile that turns into a tick when it is tapped, once.
void AddTarget(Object& body, int index, const std::string& sprite, Action onTapped) {
    // Centres the row of tiles on the middle of the sheet: for three targets x is -265, 0 and 265.
    const float x = TargetPitch * static_cast<float>(2 * index + 1 - TaskWall::TargetCount) / 2;
    Object& tile = body.AddChild("Target" + std::to_string(index)).At(x, 0).Sized(230, 230);
    tile.Add<Image>("ui/button_cream");
    auto& picture = tile.AddChild("Picture").At(0, 8).Sized(160, 160).Add<Image>(sprite);
    auto& button = tile.Add<Button>();
    button.Clicked.Add([&tile, &button, &picture, onTapped = std::move(onTapped)] {
        // Disabled first, so that a tile counts once towards the task.
        button.Interactable = false;
        tile.Get<Image>()->SetSprite("ui/button_gold");
        picture.SetSprite("ui/check");
        picture.Owner().SetScale(0.3f);
        Tween::Scale(picture.Owner(), 0.8f, 0.25f).SetEase(Ease::OutBack);
        onTapped();
    });
}

}  // namespace

void TaskWall::Open(const Task& task) {
    Sheet& sheet =
        Sheet::Open({.Name = task.Name, .Title = task.Title, .BodyHeight = 540, .PausesGame = true});
    const std::string prize = "<sprite=\"crystal\" index=2> " + std::to_string(TaskCrystals);
    sheet.AddText("Instruction", task.Instruction, 48, 200, 130);
    Text& status = sheet.AddText("Status", InSystemLanguage("Reward: ", "Награда: ") + prize, 48, -195, 130);
    sheet.AddButton("Close", InSystemLanguage("Back to the game", "Вернуться в игру"), "ui/button_blue", {});

    // Each tile holds its own copy of this action, so the countdown sits behind a shared pointer.
    // With a plain number, each copy would count by itself and never reach 0.
    const Action onTapped = WhileAlive([this, &status, prize, left = std::make_shared<int>(TargetCount)] {
        // Three targets count down 2, 1, 0, and only the third tap pays. A sheet closed earlier
        // earns nothing.
        if (--*left > 0) return;
        // Adds to what already waits: 10 becomes 15.
        SetEarnings(Earnings() + TaskCrystals);
        status.SetValue(InSystemLanguage("Done! Waiting in the game: ", "Готово! В игре вас ждёт: ") + prize);
    });
    for (int index = 0; index < TargetCount; ++index)
        AddTarget(sheet.Body(), index, task.TargetSprite, onTapped);
}

int TaskWall::Earnings() const {
    // No entry, or one that is no number, counts as 0.
    return ParseInt(_state.Find(EarningsKey).value_or("")).value_or(0);
}

void TaskWall::SetEarnings(int crystals) {
    _state.Set(EarningsKey, std::to_string(crystals));
    _state.Save();
}

}  // namespace vellmora
