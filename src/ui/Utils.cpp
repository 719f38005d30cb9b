#include "ui/Utils.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/base/Numbers.h"
#include "platform/engine/scene/Object.h"

namespace vellmora {

void Utils::SetActiveSafe(Object* object, bool state) {
    if (object != nullptr) object->SetActive(state);
}

void Utils::SetActiveSafe(const Component* component, bool state) {
    if (component != nullptr) component->Owner().SetActive(state);
}

std::string Utils::ShorString(double number) {
    constexpr int MostGroups = std::numeric_limits<double>::max_exponent10 / 3;
    constexpr int GroupsInQ = 6;
    constexpr int GroupsInB = 3;
    number = std::min(number, std::numeric_limits<double>::max());
    const auto threshold = [](int groups) { return std::pow(10.0, 3 * groups); };
    int groups = 0;
    while (groups < MostGroups && number >= threshold(groups + 1)) ++groups;

    std::string text = NumberText(RoundHalfEven(number / threshold(groups), 1));
    if (groups % GroupsInB != 0) text += groups % GroupsInB == 1 ? 'K' : 'M';
    if (groups % GroupsInQ >= GroupsInB) text += 'B';
    return text.append(groups / GroupsInQ, 'Q');
}

std::string Utils::ShortStringFloor(double number) {
    return ShorString(std::floor(number));
}

std::string Utils::ShortStringCeiling(double number) {
    return ShorString(std::ceil(number));
}

std::string Utils::ShortStringRound(double number) {
    return ShorString(RoundHalfEven(number));
}

}  // namespace vellmora
