#pragma once

#include <optional>
#include <vector>

#include "core/reactive/ConnectionCollector.h"
#include "core/routines/Coroutines.h"
#include "economy/stage/BillStack.h"
#include "economy/stage/MoneyRain.h"
#include "platform/engine/input/Pointer.h"
#include "platform/engine/scene/Component.h"

namespace vellmora {

class Image;

/// The banknote stack: it turns touches into swipes, and fires the money gun.
class MoneyVisuals final : public SceneSingleton<MoneyVisuals>, public IPressHandler, public IDragHandler {
public:
    struct Widgets {
        /// Holds the loose bills.
        Object& DupsParent;
        /// Where they fly.
        Object& WipParent;
        /// Where the rain falls.
        Object& MoneyParent;
        /// Everything that shows the current bill.
        std::vector<Image*> Images;
        /// The paper band with the denomination.
        Image& Band;
    };

    explicit MoneyVisuals(Widgets widgets);

    /// A money gun goes on paying while the stack is off.
    static void Enable(bool state);

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

private:
    /// One touch, which yields one swipe at most.
    struct Attempt {
        bool Pressed = false;
        bool Released = false;
        bool Fires = false;
        /// The finger's way, and how far it has lifted the bill.
        Vec2 Flick;
        float Lift = 0;
    };

    struct Stance {
        Vec2 Position;
        float Scale = 1;

        bool operator==(const Stance&) const = default;
    };

    void Start() override;
    void ShowBill(int billetIndex);
    static Stance WantedStance();
    void FollowMultiplier();

    Routine MoneysCoro();
    void FollowFinger();
    void LetGo(bool fire);
    Routine ShowMoneyGun();
    void Shoot(int shot);

    Widgets _widgets;
    BillStack _bills;
    MoneyRain _rain;
    Stance _stance;
    Attempt _attempt;
    Object* _inHand = nullptr;
    std::optional<double> _lastPressTime;
    Coro _moneyGunCoro;
    ConnectionCollector _connections;
};

}  // namespace vellmora
