#pragma once

#include <memory>
#include <vector>

namespace vellmora {

class AdsController;
class Coroutines;
class Data;
class Events;
class Fsm;
class Gd;
class Loco;
class Logic;
class PrestigeController;
class ShopController;
class SocialLoginController;
enum class SaveOutcome;

/// The controllers of one run, through which the game's parts reach each other. It is built on first use and
/// lasts until a progress wipe.
class Context {
    /// Ahead of the references, which point into it. Released last to first.
    std::vector<std::shared_ptr<const void>> _owned;
    SaveOutcome _saveOutcome{};
    bool _forgetThePlayer = false;
    /// From the open of the save until `Data` takes it.
    std::shared_ptr<vellmora::Data> _opened;

public:
    static Context& Current() { return _current != nullptr ? *_current : Build(); }
    static bool Exists() { return _current != nullptr; }
    /// Only once the scene that used it is gone.
    static void Clear();

    // Built in this order. From `Gd` on a constructor may use `Current`, but only what stands above itself.
    // The save is opened with `Gd`, since which game data is played depends on the save.
    vellmora::Loco& Loco;
    ShopController& Shop;
    SocialLoginController& SocialLogin;
    const vellmora::Gd& Gd;
    vellmora::Coroutines& Coroutines;
    vellmora::Fsm& Fsm;
    vellmora::Data& Data;
    vellmora::Events& Events;
    vellmora::Logic& Logic;
    AdsController& Ads;
    PrestigeController& Prestige;

    SaveOutcome HowTheSaveOpened() const { return _saveOutcome; }
    /// False while the save is out of reach, for the whole run, or while its writes fail: the run plays on
    /// in memory, and what it does meanwhile is kept only if saving works again.
    bool SavesTheRun() const;

    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;
    ~Context();

private:
    Context();
    static Context& Build();
    void Init();
    template <class T>
    T& Own(std::shared_ptr<T> part);
    const vellmora::Gd& BecomeCurrentAndOpenSave();

    static inline Context* _current = nullptr;
};

inline Data& TheData() {
    return Context::Current().Data;
}
inline const Gd& TheGd() {
    return Context::Current().Gd;
}
inline Events& TheEvents() {
    return Context::Current().Events;
}
inline Fsm& TheFsm() {
    return Context::Current().Fsm;
}
inline Loco& TheLoco() {
    return Context::Current().Loco;
}
inline Coroutines& TheCoroutines() {
    return Context::Current().Coroutines;
}

}  // namespace vellmora
