#pragma once

#include "harness/Save.h"

namespace vellmora {

class Player;

/// Past both tutorials, with every choice event before that one complete.
Save SaveBeforeEvent(int id);
/// The same, with that event interrupted at a step's question.
Save SaveInEvent(int id, int step);

/// Positions among the four answers, from 1.
int RightAnswer(int id, int step);
int WrongAnswer(int id, int step);

// These wait in long frames, since cartoons take their time.

/// Starts the next event without an invitation, and waits for its intro.
void StartNextEvent(Player& player);
/// Taps the intro away if there is one, and waits until the answers can be pressed.
void WaitForAnswers(Player& player);
/// Presses an answer, and waits until its cartoon has led to the next answers or to an end screen.
void Answer(Player& player, int position);
/// Waits until the closing fade is over.
void WaitForEventEnd(Player& player);

}  // namespace vellmora
