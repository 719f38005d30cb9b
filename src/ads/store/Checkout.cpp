/*
 * Wraps one store purchase in a routine that a caller can await. The checks come first, then the
 * routine listens for either answer, starts the purchase and looks once a frame whether an answer
 * has come.
 */
#include "ads/store/Checkout.h"

#include "ads/store/Purchaser.h"
#include "core/Context.h"
#include "core/gamedata/Localize.h"
#include "core/reactive/ConnectionCollector.h"
#include "platform/device/Devices.h"
#include "platform/device/Network.h"
#include "platform/engine/routines/Wait.h"
#include "ui/InfoView.h"

namespace vellmora {

Routine Checkout(std::string productId, bool* bought) {
    *bought = false;
    // Before the payment, since nothing bought in this run could be kept.
    if (!Context::Current().SavesTheRun()) {
        InfoView::Instance->Show(Localize("message_purchase_unsaved"));
        co_return;
    }
    if (!Purchaser::IsInitialized() || !Device().Network.IsReachable()) {
        InfoView::Instance->Show(Localize("message_check_internet"));
        co_return;
    }
    Purchaser& purchaser = *Purchaser::Instance;
    bool answered = false;
    ConnectionCollector answers;
    // Both listeners must be in place before BuyProductID, which can send PurchaseFailed before it
    // returns. A listener added later would miss that, and the loop below would never end.
    answers += purchaser.PurchaseCompleted.Listen(Action([&answered, bought] { answered = *bought = true; }));
    answers += purchaser.PurchaseFailed.Listen(Action([&answered] { answered = true; }));
    purchaser.BuyProductID(productId);
    while (!answered) co_await NextFrame();
}

}  // namespace vellmora
