/*
 * Plays the tutorial by looking at the screen before each move and doing the first thing that
 * applies, with no script of its steps. The loop repeats single moves until its condition holds or
 * the game's time runs out.
 */
#include "harness/TutorialPlay.h"

#include <stdexcept>

#include "core/Context.h"
#include "core/data/Data.h"
#include "harness/Player.h"
#include "harness/Sight.h"
#include "platform/engine/Time.h"
#include "platform/engine/scene/Object.h"

namespace vellmora {

namespace {

constexpr double Patience = 600;
constexpr double ReactionSeconds = 0.2;

void TapMiddleOf(Player& player, std::string_view path) {
    player.Wait(ReactionSeconds);
    // Looked up only after the reaction time, as the object may have gone by then. In that case
    // nothing is tapped.
    if (const Object* object = FindOnScreen(path)) player.TapAt(object->ScreenPosition());
    player.Wait(ReactionSeconds);
}

}  // namespace

void FollowTutorial(Player& player) {
    for (const char* button : {"Terms/Accept", "BoosterX3/GetX1"}) {
        if (CanTap(button)) return TapMiddleOf(player, button);
    }
    if (IsVisible("Dialogue/TapHint")) return TapMiddleOf(player, "Dialogue/Bubble");
    if (IsVisible("TutorialLayer/Arrow")) return TapMiddleOf(player, "TutorialLayer/Arrow");
    if (TheData().MoneyActive.Active() && !IsVisible("Windows/Tint")) return player.Swipe();
    // Every path has to run frames, or the deadline in game time would never come.
    player.Frame();
}

void FollowTutorialUntil(Player& player, const std::function<bool()>& condition) {
    const double deadline = Time::SinceStart() + Patience;
    while (!condition()) {
        if (Time::SinceStart() > deadline)
            throw std::runtime_error("The tutorial is stuck in " + Player::StateName());
        FollowTutorial(player);
    }
}

void PlayFirstRunTutorial(Player& player) {
    // The game must have been started: without a context the name is empty and this ends at once.
    FollowTutorialUntil(player, [] { return Player::StateName() != "BootstrapState"; });
}

}  // namespace vellmora
