#pragma once

#include <functional>
#include <optional>
#include <type_traits>
#include <utility>

namespace vellmora {

/// The register of all statics that last for the process, so that a test can restart the game.
class ProcessStatics {
public:
    static void Register(std::function<void()> reset);
    static void ResetAll();
};

/// A static that outlives scenes and progress wipes: `static inline ProcessStatic<bool> Started{false};`
template <class T>
class ProcessStatic {
public:
    template <class... Args>
    explicit ProcessStatic(Args... args) : _value(std::in_place, args...) {
        ProcessStatics::Register([this, args...] { _value.emplace(args...); });
    }
    ProcessStatic(const ProcessStatic&) = delete;
    ProcessStatic& operator=(const ProcessStatic&) = delete;

    template <class U>
        requires std::is_assignable_v<T&, U>
    ProcessStatic& operator=(U&& value) {
        **this = std::forward<U>(value);
        return *this;
    }

    // NOLINTBEGIN(bugprone-unchecked-optional-access): it is optional only so that it can be made anew.
    T& operator*() { return *_value; }
    // NOLINTEND(bugprone-unchecked-optional-access)
    T* operator->() { return &**this; }
    operator T&() { return **this; }

private:
    std::optional<T> _value;
};

}  // namespace vellmora
