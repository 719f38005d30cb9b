#pragma once

#include "events/ending/EndScreen.h"
#include "platform/online/AdService.h"

namespace vellmora {

class AddCrystalsScreen;
class IntroScreen;
struct MainLayers;
class MessageScreen;
class QuestionScreen;

/// Everything of the choice events but their cartoons.
void BuildChoiceEvents(const MainLayers& layers);

/// The lowest that a screen reaches: a banner may lie below.
inline constexpr float EventScreenFloor = AdService::BannerHeight + 10;

// Its pieces. The screens keep to the bottom and the very top, and leave the middle to the cartoon.
void BuildEventInvitation(const MainLayers& layers);
IntroScreen& BuildEventIntro(Object& parent);
QuestionScreen& BuildEventQuestion(Object& parent);
VictoryScreenElements BuildEventVictory(Object& parent);
FailScreenElements BuildEventFail(Object& parent);
MessageScreen& BuildEventMessage(const MainLayers& layers);
AddCrystalsScreen& BuildEventAddCrystals(const MainLayers& layers);

}  // namespace vellmora
