#pragma once

#include <string>

#include "ads/AdRewardEventType.h"

namespace vellmora {

class Data;
enum class ItemInfoTypes;

/// The place, counted from 1, of the category's last item that has a level; "0" when none has.
std::string LevelText(const Data& data, ItemInfoTypes type);

/// Empty for the shop.
std::string CategoryText(ItemInfoTypes type);

/// Empty for `None`.
std::string RewardText(AdRewardEventType type);

std::string SessionBucketText(int sessionNumber);
std::string PayerTierText(double dollarsSpent);

}  // namespace vellmora
