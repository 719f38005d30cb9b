/*
 * Starts the app suite and, once its dependency check has succeeded, lets the main scene's
 * component fetch an installation id. A flag that lasts as long as the process links the two, so
 * StartInit must have succeeded before Start runs, or no id is requested.
 */
#include "services/CrashReportingInit.h"

#include "core/Context.h"
#include "core/data/Data.h"
#include "platform/base/Log.h"
#include "platform/base/ProcessStatic.h"
#include "platform/online/AppSuite.h"
#include "platform/online/Online.h"

namespace vellmora {

namespace {

ProcessStatic<bool> SuiteAvailable{false};

}  // namespace

void CrashReportingInit::StartInit(Action callback) {
    if (*SuiteAvailable) return;
    auto& suite = Online<AppSuite>();
    suite.SetCrashCollectionEnabled(true);
    suite.SetLogLevel(AppSuite::Verbosity::Debug);
    suite.CheckAndFixDependencies([callback = std::move(callback)](const std::string& status) {
        if (status != AppSuite::Available) {
            Log::Failure("Could not resolve the app suite's dependencies: " + status);
            return;
        }
        // Set before the callback, so that code started from there already finds the suite
        // available. A failed check leaves it false, and a later StartInit tries again.
        SuiteAvailable = true;
        Online<AppSuite>().SetAnalyticsCollectionEnabled(true);
        if (callback) callback();
    });
}

void CrashReportingInit::Start() {
    GetID(TheData());
}

void CrashReportingInit::GetID(Data& data) {
    if (!*SuiteAvailable || !data.UniqueID.Value().empty()) return;
    Online<AppSuite>().GetInstallationId(WhileAlive([&data](const std::optional<std::string>& id) {
        // Without an id nothing is saved, so a later start of the component asks again.
        if (!id) return;
        data.UniqueID.SetValue(*id);
        data.UniqueID.ForceSetSave();
    }));
}

}  // namespace vellmora
