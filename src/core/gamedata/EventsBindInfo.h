#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/base/OrderedMap.h"

namespace vellmora {

/// One step of a choice event.
struct EventsSceneInfo {
    static constexpr int AnswerCount = 4;

    /// Keys of ButtonsInfo, in the order of the buttons.
    std::vector<std::string> ButtonIDs;
    std::string DescriptionID;
    /// The position of the right answer, from 1.
    int WinButton = 0;
    /// Prestige points, paid the first time the step is won.
    double Reward = 0;
    int64_t CostRepeatCrystals = 0;
};

/// The balance of one choice event.
struct PlayEventsInfo {
    /// By step number, from 1.
    OrderedMap<int, EventsSceneInfo> Scenes;
    /// The earnings that start the prestige tutorial. Read from the first event only.
    double CountMoneyActivated = 0;
    double ModRewardAd = 0;
    double ModRewardCrystals = 0;
    std::string TitleID;
    std::string IntroDescriptionID;
    /// A key of CommonEventInfo.
    std::string EventInfoID;
    float MoneyProgressionRatio = 0;
    /// The price of a point in the prestige offer that follows the event.
    float CrystalsPerPrestige = 0;
    /// The longest that offer may run, in hours; no offer follows at 0.
    float DurationDiscount = 0;
    int64_t CostDoubleCrystals = 0;
};

/// One answer.
struct EventsButtonInfo {
    std::string Image;
    std::string Sound;
    /// Which of the step's four animations the scene plays, from 1; not a button position.
    int Animation = 0;
};

/// How a choice event looks and sounds. Several events may share one.
struct EventsEventCommonInfo {
    /// Per step: played on the way into it.
    std::vector<std::string> SoundsForPreanimation;
    /// Per step: looped while its question shows.
    std::vector<std::string> SceneIdleSound;
    std::string SoundsDirectory;
    std::string PrefabName;
    std::string BackgroundSound;
    std::string IdleSound01;
    /// Seconds from the end of the last animation to the end screen.
    float AfterAnimationDelayVictory = 0;
    float AfterAnimationDelayFail = 0;
    /// The number of steps.
    int Length = 0;
};

struct EventsBindInfo {
    /// Keys of PlayEventsInfo in play order. An event's position here is its id in the save.
    std::vector<std::string> PlayEventsIDs;
    OrderedMap<std::string, vellmora::PlayEventsInfo> PlayEventsInfo;
    OrderedMap<std::string, EventsButtonInfo> ButtonsInfo;
    OrderedMap<std::string, EventsEventCommonInfo> CommonEventInfo;
};

}  // namespace vellmora
