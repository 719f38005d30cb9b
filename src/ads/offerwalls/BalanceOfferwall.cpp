#include "ads/offerwalls/BalanceOfferwall.h"

#include <array>
#include <utility>

#include <fmt/core.h>

#include "ads/AdMediation.h"
#include "ads/offerwalls/OfferwallEarnings.h"
#include "core/Context.h"
#include "core/data/Data.h"
#include "platform/base/Log.h"
#include "platform/device/Devices.h"
#include "platform/device/Settings.h"
#include "platform/engine/Time.h"
#include "platform/online/BalanceOfferwallService.h"
#include "platform/online/Online.h"
#include "ui/ControllerBlackScreen.h"

namespace vellmora {

namespace {

constexpr const char* NetworkName = "balanceofferwall";
constexpr float ContentCheckSeconds = 3;
constexpr auto PlacementNames = std::to_array<std::pair<OfferwallType, const char*>>({
    {OfferwallType::AddCrystals, "Offerwall - Add crystals"},
    {OfferwallType::Category, "Offerwall - Categories"},
    {OfferwallType::Shop, "Offerwall - Shop"},
});

BalanceOfferwallService& Service() {
    return Online<BalanceOfferwallService>();
}

void Trace(const std::string& step) {
    Log::Trace(NetworkName + (": " + step));
}

void Connect() {
    Service().Connect(Device().Settings.BalanceOfferwallKey);
}

/// Decided once per save: only a player who accepted the terms in an earlier run can have flags to reset.
void ResetPrivacyOnce() {
    Data& data = TheData();
    if (!data.ClearBalanceOfferwallPrivacy.Value() && data.LicenseAccept.Value()) {
        Trace("privacy reset start");
        Service().ResetPrivacy();
        Trace("privacy reset end");
    }
    data.ClearBalanceOfferwallPrivacy.SetValue(true);
    data.ClearBalanceOfferwallPrivacy.ForceSetSave();
}

}  // namespace

void BalanceOfferwall::ShowOfferwall(OfferwallType type) {
    if (BeginOfferwallVisit(TheData().BalanceOfferwallLastOfferwallPlacement, type) && Instance != nullptr)
        Instance->ShowOfferwallInner(type);
}

void BalanceOfferwall::CheckReward() {
    Trace("balance precheck");
    if (Instance == nullptr || !Service().IsConnected()) return;
    Trace("check balance");
    Service().AskBalance();
}

void BalanceOfferwall::Start() {
    ListenToService();
    ResetPrivacyOnce();
    Connect();
}

void BalanceOfferwall::ListenToService() {
    _connections += ActionDisposable(Service().Connected.Add([this] {
        Trace("connected");
        AdMediation::Instance->Init();
        PreparePlacements();
        CheckReward();
    }));
    _connections += ActionDisposable(Service().ConnectFailed.Add([this] {
        Trace("could not connect");
        _connectRetry.Schedule(*this, Connect);
    }));
    _connections += ActionDisposable(Service().BalanceTold.Add([this](int balance) {
        Trace("balance " + std::to_string(balance));
        if (balance <= 0) return;
        _currentReward = balance;
        Spend();
    }));
    _connections += ActionDisposable(Service().BalanceFailed.Add([this](const std::string& message) {
        Trace("no balance: " + message);
        _balanceRetry.Schedule(*this, CheckReward);
    }));
    _connections += ActionDisposable(Service().Spent.Add([this](int remaining) {
        Trace(fmt::format("spent, balance {}, reward {}", remaining, _currentReward));
        CreditOfferwallEarnings(NetworkName, TheData().BalanceOfferwallLastOfferwallPlacement.Value(),
                                std::exchange(_currentReward, 0));
    }));
    _connections += ActionDisposable(Service().SpendFailed.Add([this](const std::string& message) {
        Trace("could not spend: " + message);
        _spendRetry.Schedule(*this, [this] { Spend(); });
    }));
}

void BalanceOfferwall::Update() {
    _sinceCheck += Time::DeltaTime();
    if (_sinceCheck <= ContentCheckSeconds) return;
    _sinceCheck -= ContentCheckSeconds;
    if (Service().IsConnected()) PreparePlacements();
}

void BalanceOfferwall::PreparePlacements() {
    for (const auto& [type, name] : PlacementNames) {
        auto& placement = _placements[type];
        if (!placement) {
            Trace(std::string("create placement ") + name);
            placement = Service().CreatePlacement(name);
        }
        if (!placement->HasContent()) placement->RequestContent();
    }
}

void BalanceOfferwall::ShowOfferwallInner(OfferwallType type) {
    const auto found = _placements.find(type);
    if (found == _placements.end()) return PreparePlacements();
    if (!found->second->HasContent()) return;
    found->second->Show();
    ControllerBlackScreen::SetActive(true);
}

void BalanceOfferwall::Spend() {
    if (_currentReward <= 0) return;
    Trace(fmt::format("spend {}", _currentReward));
    Service().Spend(_currentReward);
}

}  // namespace vellmora
