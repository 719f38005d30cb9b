#pragma once

#include <variant>

#include "core/gamedata/Enums.h"

namespace vellmora {

class Component;

/// The tabs of the bottom bar.
enum class ButtonClick { None = -1, Business, Reputation, Buildings, Shop };

/// A touch began anywhere, or the money gun fired.
struct Tap {};
struct TapOptions {};
struct TapFreeBooster {};
struct TapBooster {
    BoosterType Id = BoosterType::None;
};
struct TapObject {
    const Component* Id = nullptr;
    int AdditionalID = -1;
};
struct TapButton {
    ButtonClick Id = ButtonClick::None;
};
struct CloseMenu {};

/// What the player did on the main screen. The current state decides what it means.
class UiEvent {
    using Record = std::variant<Tap, TapOptions, TapFreeBooster, TapBooster, TapObject, TapButton, CloseMenu>;

public:
    template <std::convertible_to<Record> T>
    UiEvent(T record) : _record(record) {}

    /// Null when it is of another kind.
    template <class T>
    const T* As() const {
        return std::get_if<T>(&_record);
    }
    template <class T>
    bool Is() const {
        return As<T>() != nullptr;
    }

private:
    Record _record;
};

}  // namespace vellmora
