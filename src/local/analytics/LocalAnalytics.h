#pragma once

#include <vector>

#include "local/Journal.h"
#include "local/LocalState.h"
#include "platform/online/Analytics.h"

namespace vellmora {

/// An upload writes the queued events to the journal, each with the dimensions that held when it was tagged.
class LocalAnalytics final : public Analytics {
public:
    Journal Events{"analytics"};

    void SetLoggingEnabled(bool enabled) override { _logging = enabled; }
    void TagEvent(const std::string& name, const EventParameters& parameters) override;
    void Upload() override;
    void OpenSession() override { _sessionOpen = true; }
    void CloseSession() override { _sessionOpen = false; }
    void SetCustomDimension(int index, const std::string& value) override;
    std::string GetCustomDimension(int index) const override;
    void SetOptedOut(bool optedOut) override;
    void EraseData() override;

    bool IsOptedOut() const;
    /// Whether this run has opened a session and not closed it.
    bool IsSessionOpen() const { return _sessionOpen; }

private:
    LocalState _state{"analytics"};
    std::vector<JournalEntry> _queue;
    bool _logging = false;
    bool _sessionOpen = false;
};

}  // namespace vellmora
