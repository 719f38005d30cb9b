#pragma once

#include <cstdint>

#include "platform/engine/scene/Component.h"
#include "ui/ModalFrame.h"

namespace vellmora {

class Button;
class Image;
struct PurchaseInfo;
class Text;

/// Sells the crystal pack that covers a shortfall on an end screen.
class AddCrystalsScreen final : public Component {
public:
    struct Widgets {
        Object& Window;
        Image& Picture;
        Text& DescriptionText;
        Button& BuyButton;
        Text& PriceText;
        /// Turns in place of the price while the store is not ready.
        Object& LoadBar;
        Button& CloseButton;
    };

    explicit AddCrystalsScreen(const Widgets& widgets);

    /// The callback runs once it is over: bought, failed or declined, or at once when no pack is large
    /// enough.
    void BuyCrystals(std::int64_t needCrystals, Action callback);

private:
    Routine Open();
    /// Returns whether the store is ready.
    bool ShowPrice() const;
    void Close();
    void Buy();

    Widgets _ui;
    ModalFrame _frame;
    const PurchaseInfo* _pack = nullptr;
    Action _callback;
    RoutineHandle _waitPurchaseInit;
};

}  // namespace vellmora
