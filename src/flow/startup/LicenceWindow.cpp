/*
 * Shows the terms and holds its caller until the player agrees. Show opens the frame, waits for
 * the agree button, records the consent and ends after the closing.
 */
#include "flow/startup/LicenceWindow.h"

#include "core/Context.h"
#include "core/data/Data.h"
#include "core/routines/Waits.h"
#include "platform/base/Log.h"
#include "platform/device/Devices.h"
#include "platform/device/Settings.h"
#include "platform/device/System.h"
#include "platform/online/Analytics.h"
#include "platform/online/Online.h"

namespace vellmora {

namespace {

void OpenPrivacyStatement() {
    Device().System.OpenUrl(Device().Settings.PrivacyUrl);
}

void Accept() {
    TheData().LicenseAccept.SetValue(true);
    // Analytics is switched on here, together with the stored consent.
    Online<Analytics>().SetOptedOut(false);
}

}  // namespace

LicenceWindow::LicenceWindow(Widgets widgets)
    : _widgets(widgets), _frame(widgets.Window, {.CloseSeconds = 0.4f, .CloseWait = 0.45f, .TintAlpha = 0}) {}

Routine LicenceWindow::Show() {
    co_await _frame.Open();
    Log::Trace("The terms wait for an answer");
    // A listener, not a wait, so the statement can be opened repeatedly while the routine waits
    // for agreement.
    _frame.Collector += DispExt::ListenClicks(_widgets.ShowRulesBtn, OpenPrivacyStatement);
    co_await WaitButton(_widgets.AgreeBtn);
    Log::Trace("The terms are accepted");
    // The consent is recorded before the closing wait, so it does not depend on that wait
    // finishing.
    Accept();
    co_await _frame.CloseAndWait();
}

}  // namespace vellmora
