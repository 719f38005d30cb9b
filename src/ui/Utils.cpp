#include "ui/Utils.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/gamedata/Gd.h"
#include "platform/base/Numbers.h"
#include "platform/engine/scene/Object.h"
#include "platform/online/Price.h"

namespace vellmora {

namespace {

/// Amounts are written as the player's language writes them: "1.2K" in English, "1,2K" in Russian. The texts
/// given hold no other dot.
std::string InPlayersCulture(std::string text) {
    if (!Gd::isEn) std::ranges::replace(text, '.', ',');
    return text;
}

/// One decimal and the power: "1.8e308". For a positive finite number.
std::string PowerOfTenText(double number) {
    int power = Saturate<int>(std::floor(std::log10(number)));
    double mantissa = RoundHalfEven(number / std::pow(10.0, power), 1);
    // The rounding, or a logarithm a hair off, can carry the mantissa to ten.
    if (mantissa >= 10) {
        mantissa = RoundHalfEven(mantissa / 10, 1);
        ++power;
    }
    return NumberText(mantissa) + 'e' + std::to_string(power);
}

}  // namespace

void Utils::SetActiveSafe(Object* object, bool state) {
    if (object != nullptr) object->SetActive(state);
}

void Utils::SetActiveSafe(const Component* component, bool state) {
    if (component != nullptr) component->Owner().SetActive(state);
}

std::string Utils::ShorString(double number) {
    // Past "BQQQ" the letters would outgrow every counter and button, and no fortune gets there, since sums
    // of money stop at the largest amount: the prices beyond, and infinity, are written with a power of ten.
    constexpr int MostGroups = 21;
    constexpr int GroupsInQ = 6;
    constexpr int GroupsInB = 3;
    // No counter ever reads "NaN" or "inf": what is not a number shows as nothing, and infinity as the
    // largest number.
    constexpr double Largest = std::numeric_limits<double>::max();
    number = number != number ? 0 : std::clamp(number, -Largest, Largest);
    const auto threshold = [](int groups) { return std::pow(10.0, 3 * groups); };
    int groups = 0;
    while (groups <= MostGroups && number >= threshold(groups + 1)) ++groups;
    if (groups > MostGroups) return InPlayersCulture(PowerOfTenText(number));

    std::string text = InPlayersCulture(NumberText(RoundHalfEven(number / threshold(groups), 1)));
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

std::string Utils::PriceText(const Price& price) {
    return InPlayersCulture(price.Text());
}

}  // namespace vellmora
