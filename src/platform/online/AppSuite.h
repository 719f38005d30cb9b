#pragma once

#include <functional>
#include <optional>
#include <string>
#include <variant>

#include "platform/base/OrderedMap.h"

namespace vellmora {

/// Crash reporting, events with typed parameters and the installation's id.
class AppSuite {
public:
    using Parameters = OrderedMap<std::string, std::variant<std::string, double>>;

    enum class Verbosity { Warning, Debug };

    /// The one status of the dependency check under which the suite may be used.
    static constexpr const char* Available = "available";

    virtual ~AppSuite() = default;

    virtual void SetLogLevel(Verbosity level) = 0;
    virtual void CheckAndFixDependencies(std::function<void(const std::string& status)> answer) = 0;

    virtual void SetCrashCollectionEnabled(bool enabled) = 0;
    /// A line that goes with the next crash report.
    virtual void LeaveBreadcrumb(const std::string& text) = 0;
    /// Reports an exception that the game caught and survived.
    virtual void ReportException(const std::string& context, const std::string& what) = 0;

    virtual void SetAnalyticsCollectionEnabled(bool enabled) = 0;
    virtual void LogEvent(const std::string& name, const Parameters& parameters) = 0;

    /// Answers with none on failure.
    virtual void GetInstallationId(std::function<void(std::optional<std::string>)> answer) = 0;

    /// Deletes the events and reports of this installation, and its id: the next one asked for is new.
    virtual void EraseData() = 0;
};

}  // namespace vellmora
