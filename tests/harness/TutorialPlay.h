#pragma once

#include <functional>

namespace vellmora {

class Player;

/// One move of a player who does only what the screen asks for: accepts the terms, closes Pelkin's line,
/// presses what the arrow points at, swipes while the banknotes take it, or else waits a frame. It serves
/// both tutorials.
void FollowTutorial(Player& player);

/// Follows the tutorial until the condition holds. Throws when ten minutes of play do not get there.
void FollowTutorialUntil(Player& player, const std::function<bool()>& condition);

/// From wherever the start-up stands to the screen that comes after it.
void PlayFirstRunTutorial(Player& player);

}  // namespace vellmora
