/*
 * Watches the saved levels and the count of started ads, and reports chosen milestones to the
 * attribution service. The constructor sets up all the listening, and each change then passes
 * through a filter on its levels, in some cases also through a minimum time since installation,
 * and ends in Track. The callbacks use this object and its reference to the data, so the data must
 * outlive the reporter.
 */
#include "services/analytics/AttributionReporter.h"

#include <fmt/core.h>

#include "core/data/Data.h"
#include "core/remote/RemoteConfigInstance.h"
#include "platform/base/Log.h"
#include "platform/device/Clock.h"
#include "platform/device/Devices.h"
#include "platform/device/Settings.h"
#include "platform/online/Online.h"

namespace vellmora {

namespace {

// These milestones count only when reached this many minutes after the installation, or later.
constexpr double HotelMinutes = 30;
constexpr double PrivateClubMinutes = 60;
constexpr double ColonyMinutes = 90;
constexpr double ItemLevelMinutes = 90;

}  // namespace

AttributionReporter::AttributionReporter(Data& data) : _data(data) {
    int number = 0;
    for (auto& building : data.ItemLevels[ItemInfoTypes::Bu]) {
        // Number and key are copied, because the callback runs long after the loop has moved on.
        // The number is the building's place in the list, from 0, so reordering the list changes
        // which milestone a building reports.
        _connections += building.ListenUpdates([this, number, key = building.Key()](int old, int level) {
            OnBuildingChanged(number, key, old, level);
        });
        ++number;
    }
    WatchLevels(data.IDKeyPelkinCoin, "PelkinCoin", {3, 5, 30});
    WatchLevels(data.IDKeySummit, "Summit", {5, 8, 50});
    ReplaceSessionParameters();
    _connections += data.AdsStarted.Bind([](int count) { Track(fmt::format("Ads{}", count)); });
}

void AttributionReporter::Track(const std::string& milestone, AttributionEvent event) {
    const std::string* token = Device().Settings.AttributionTokens.Find(milestone);
    // The settings decide what is sent: a milestone without a token is dropped silently, before it
    // is logged.
    if (token == nullptr || token->empty()) return;
    event.Token = *token;

    // A token is a setting, so the log names the milestone instead.
    const std::string revenue =
        event.Revenue ? fmt::format(", {} {}", event.Revenue->Amount, event.Revenue->Currency) : "";
    Log::Trace(fmt::format("Attribution: {}{}, ab_name: {}, ab_group: {}, ab_cfg: {}", milestone, revenue,
                           RemoteConfigInstance::ExperimentNameInRC(),
                           RemoteConfigInstance::ExperimentGroupInRC(),
                           RemoteConfigInstance::ExperimentConfig()));
    Online<Attribution>().TrackEvent(event);
}

void AttributionReporter::ReplaceSessionParameters() const {
    auto& service = Online<Attribution>();
    // Removes the old value first, so that the parameter is not added a second time beside it.
    const auto replace = [&](const std::string& key, const std::string& value) {
        service.RemoveSessionCallbackParameter(key);
        service.AddSessionCallbackParameter(key, value);
    };
    // Removed even when there is no id to put in its place, so an earlier player's id does not
    // linger.
    service.RemoveSessionCallbackParameter("cbp_player_id");
    if (const auto& id = _data.UniqueID.Value(); !id.empty())
        service.AddSessionCallbackParameter("cbp_player_id", id);
    replace("ab_name", RemoteConfigInstance::ExperimentNameInRC());
    replace("ab_group", RemoteConfigInstance::ExperimentGroupInRC());
    replace("ab_cfg", RemoteConfigInstance::ExperimentConfig());
}

void AttributionReporter::OnBuildingChanged(int number, const std::string& key, int old, int level) const {
    // Only single steps count, so a jump from 0 to 3 reports neither milestone. Building 4 going
    // from 0 to 1 sends "Building4" and then "ConstructEvery", and one of the three named
    // buildings may send its own milestone before them.
    if (old == 0 && level == 1) {
        if (key == _data.IDKeyHotelInChicago) TrackAfter(HotelMinutes, "Hotel");
        if (key == _data.IDKeyColonyOnMars) TrackAfter(ColonyMinutes, "Colony");
        if (key == _data.IDKeyFloridaPrivateClub) TrackAfter(PrivateClubMinutes, "PrivateClub");
        Track(fmt::format("Building{}", number));
    } else if (old == 2 && level == 3) {
        Track(fmt::format("Building{}Level3", number));
    }
    // The first building's step up from 0 is left out of the count of constructions. Its later
    // changes do count.
    const bool givenAtTheStart = number == 0 && old == 0;
    if (!givenAtTheStart) Track("ConstructEvery");
}

void AttributionReporter::WatchLevels(const std::string& key, const std::string& milestonePrefix,
                                      std::vector<int> levels) {
    // The key's category is not known here, so all of them are searched. A key found in none is
    // ignored without a message.
    for (auto& [type, items] : _data.ItemLevels) {
        const auto item = std::ranges::find(items, key, &MenuItemLevel::Key);
        if (item == items.end()) continue;
        _connections += item->ListenUpdates([this, milestonePrefix, levels](int old, int level) {
            // Reports a listed level only when it is reached from the one just below: Summit going
            // from 7 to 8 counts, from 6 to 8 does not.
            if (std::ranges::count(levels, level) == 0 || old != level - 1) return;
            TrackAfter(ItemLevelMinutes, milestonePrefix + std::to_string(level));
        });
    }
}

void AttributionReporter::TrackAfter(double minutesSinceInstall, const std::string& milestone) const {
    // A milestone reached too early is dropped and not kept for later. The minimum must be
    // exceeded, so exactly 30 minutes is not yet enough for the hotel.
    if ((Device().Clock.Now() - _data.InstallTime.Value()).TotalMinutes() > minutesSinceInstall)
        Track(milestone);
}

}  // namespace vellmora
