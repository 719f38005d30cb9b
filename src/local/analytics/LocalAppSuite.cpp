/*
 * Records events and caught exceptions in two journals, each behind its own switch, both off at
 * first. Breadcrumbs gather in memory and are joined into every exception report. The dependency
 * check and the installation id are answered from posted actions, using the public fields as they
 * stand when the action runs.
 */
#include "local/analytics/LocalAppSuite.h"

#include "local/RandomId.h"
#include "platform/base/Log.h"
#include "platform/engine/Engine.h"

namespace vellmora {

namespace {

constexpr const char* IdKey = "installation id";
constexpr std::size_t IdLength = 16;
constexpr std::size_t KeptBreadcrumbs = 32;

}  // namespace

void LocalAppSuite::CheckAndFixDependencies(std::function<void(const std::string&)> answer) {
    Engine::Current().Post(WhileAlive([this, answer = std::move(answer)] { answer(DependencyStatus); }));
}

void LocalAppSuite::LeaveBreadcrumb(const std::string& text) {
    if (_verbosity == Verbosity::Debug) Log::Trace(text);
    _breadcrumbs.push_back(text);
    // The 33rd breadcrumb pushes out the oldest, so a report carries at most the last 32.
    if (_breadcrumbs.size() > KeptBreadcrumbs) _breadcrumbs.pop_front();
}

void LocalAppSuite::ReportException(const std::string& context, const std::string& what) {
    // The switch stops the report but not the breadcrumbs, so a report made after turning it on
    // includes earlier ones.
    if (!_collectsCrashes) return;
    std::string trail;
    // Oldest first, one per line. The list is not cleared, so the next report repeats those still
    // kept.
    for (const auto& breadcrumb : _breadcrumbs) trail += breadcrumb + '\n';
    Crashes.Write({.Name = context, .Parameters = {{"exception", what}, {"breadcrumbs", trail}}});
}

void LocalAppSuite::LogEvent(const std::string& name, const Parameters& parameters) {
    if (_collectsEvents) Events.Write({.Name = name, .Parameters = parameters});
}

void LocalAppSuite::GetInstallationId(std::function<void(std::optional<std::string>)> answer) {
    Engine::Current().Post(WhileAlive([this, answer = std::move(answer)] {
        // An id is made only if it is to be handed out; answering with none stores nothing.
        answer(HasInstallationId ? std::optional(InstallationId()) : std::nullopt);
    }));
}

void LocalAppSuite::EraseData() {
    Events.Erase();
    Crashes.Erase();
    _breadcrumbs.clear();
    // Removing the id means the next request draws a new one.
    _state.Remove(IdKey);
    _state.Save();
}

std::string LocalAppSuite::InstallationId() {
    const std::string id = _state.Find(IdKey).value_or(RandomId(IdLength));
    // Stored at once, so later requests and later runs get the same id. When it was already there,
    // nothing differs and Save skips the write.
    _state.Set(IdKey, id);
    _state.Save();
    return id;
}

}  // namespace vellmora
