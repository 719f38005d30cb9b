/*
 * Names the kinds of reward that ShowRewardForVideo passes to its window.
 */
#pragma once

namespace vellmora {

enum class RewardWindowType { None, Money, Crystals };

}  // namespace vellmora
