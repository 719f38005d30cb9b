#pragma once

#include <deque>

#include "local/Journal.h"
#include "local/LocalState.h"
#include "platform/base/Lifetime.h"
#include "platform/online/AppSuite.h"

namespace vellmora {

/// Writes events to one journal, and caught exceptions with their breadcrumbs to another.
class LocalAppSuite final : public AppSuite, public Mortal {
public:
    Journal Events{"appsuite"};
    Journal Crashes{"crashes"};
    /// How the next dependency check and the next request for the id end.
    std::string DependencyStatus = Available;
    bool HasInstallationId = true;

    void SetLogLevel(Verbosity level) override { _verbosity = level; }
    void CheckAndFixDependencies(std::function<void(const std::string&)> answer) override;
    void SetCrashCollectionEnabled(bool enabled) override { _collectsCrashes = enabled; }
    void LeaveBreadcrumb(const std::string& text) override;
    void ReportException(const std::string& context, const std::string& what) override;
    void SetAnalyticsCollectionEnabled(bool enabled) override { _collectsEvents = enabled; }
    void LogEvent(const std::string& name, const Parameters& parameters) override;
    void GetInstallationId(std::function<void(std::optional<std::string>)> answer) override;
    void EraseData() override;

private:
    std::string InstallationId();

    LocalState _state{"appsuite"};
    std::deque<std::string> _breadcrumbs;
    Verbosity _verbosity = Verbosity::Warning;
    bool _collectsCrashes = false;
    bool _collectsEvents = false;
};

}  // namespace vellmora
