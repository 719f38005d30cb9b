#pragma once

#include <cstdint>
#include <string>

namespace vellmora {

class Component;
class Object;
struct Price;

class Utils {
public:
    /// A missing object is ignored.
    static void SetActiveSafe(Object* object, bool state);
    static void SetActiveSafe(Object& object, bool state) { SetActiveSafe(&object, state); }
    /// Switches the component's object.
    static void SetActiveSafe(const Component* component, bool state);
    static void SetActiveSafe(const Component& component, bool state) { SetActiveSafe(&component, state); }

    /// One decimal and a letter for the groups of three digits: "950", "1.2K", "123.5M", "4KB", "1KQ". From
    /// 1e66 on, and for infinity, a power of ten: "1.8e308". Never longer than ten characters when positive.
    /// What is not a number reads "0".
    /// The decimal separator is that of the language the game speaks: "1,2K" in Russian.
    static std::string ShorString(double number);
    static std::string ShortString(std::int64_t number) { return ShorString(static_cast<double>(number)); }
    /// These round to a whole number first.
    static std::string ShortStringFloor(double number);
    static std::string ShortStringCeiling(double number);
    static std::string ShortStringRound(double number);

    /// The game's price text, on every button and badge that names a store price: at most two decimals, in
    /// the notation of the language on show, directly followed by the currency code: "2.99USD", "269,1RUB" in
    /// Russian.
    static std::string PriceText(const Price& price);
};

}  // namespace vellmora
