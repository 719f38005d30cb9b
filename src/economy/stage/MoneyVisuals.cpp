/*
 * Runs the note stack as a loop that serves either a touch or the money gun. The pointer handlers
 * set flags in _attempt; MoneysCoro reads them frame by frame, takes a bill, lets it follow the
 * finger, then throws it and sends a swap, or puts it back. The gun is a routine of its own that
 * outlasts the stack being switched off and pays by the shot. ShowBill must run before the loops
 * start, because the rain needs its look.
 */
#include "economy/stage/MoneyVisuals.h"

#include "ads/AdMediation.h"
#include "core/Context.h"
#include "core/GameContext.h"
#include "core/data/Const.h"
#include "core/data/Data.h"
#include "core/input/Events.h"
#include "economy/boosters/MoneyGunController.h"
#include "economy/logic/Logic.h"
#include "economy/stage/SpriteHandler.h"
#include "economy/stage/Streak.h"
#include "economy/states/GameState.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"
#include "platform/engine/input/InputRouter.h"
#include "platform/engine/tweens/Tween.h"
#include "platform/engine/widgets/Image.h"
#include "ui/audio/Sounder.h"

namespace vellmora {

namespace {

constexpr float BaseScale = 1.060696f;
constexpr float BigScale = 1.2f;
constexpr float HeldScale = 0.975f;
constexpr Vec2 BasePosition{-11, -69};
constexpr Vec2 BigPosition{-11, -110};
constexpr Vec2 BaseBannerPosition{-11, 10};
constexpr Vec2 BigBannerPosition{-11, -20};
constexpr float StanceSeconds = 1;

constexpr double MinPressInterval = 0.13;
/// A release this many pixels from its press is a tap, which counts as a swipe.
constexpr float MaxClickDelta = 15;

constexpr double ShotInterval = 0.1;
constexpr const char* GunSound = "booster_moneygun_idle";

/// From 0 to 1. A coarse screen needs fewer pixels for a swipe.
float ScreenFineness() {
    return std::min(Engine::Current().Viewport().Size().Y / 2500, 1.0f);
}

// A screen 1250 pixels high has fineness 0.5 and gives 3.5 / 4.5, about 0.78 units per pixel; from
// 2500 pixels on it is about 0.22.
float UnitsPerPixel() {
    return Lerp(6.0f, 1.0f, ScreenFineness()) / 4.5f;
}

/// How far a bill must be lifted to fly.
float FireThreshold() {
    return 0.36f * Lerp(48.0f, 65.0f, ScreenFineness());
}

bool IsGunRunning() {
    return TheData().MoneyGunTime.Value() > 0;
}

/// The table's last entry serves for all later indices.
std::string_view NameAt(const auto& table, int index) {
    // Clamped before the cast, since a negative index would become a huge one and pick the last
    // entry instead of the first.
    return table[std::min(static_cast<std::size_t>(std::max(index, 0)), table.size() - 1)];
}

}  // namespace

// _bills and _rain are built from _widgets, which must therefore stay declared before them.
MoneyVisuals::MoneyVisuals(Widgets widgets)
    : _widgets(std::move(widgets)),
      _bills(_widgets.DupsParent, _widgets.WipParent),
      _rain(_widgets.MoneyParent) {}

void MoneyVisuals::Start() {
    Data& data = TheData();
    _stance = WantedStance();
    Owner().Position = _stance.Position;
    Owner().SetScale(_stance.Scale);
    // The tick is followed too, because the stance also depends on the banner, not on the
    // multiplier alone.
    _connections += DispExt::ListenStreams([this] { FollowMultiplier(); },
                                           {data.Multiplier, GameContext::Instance->TickStream});
    _connections += data.BilletIndex.Bind([this](int index) { ShowBill(index); });
    // Follows the binding of the bill, since Enable starts no loop until the rain has its look.
    Enable(true);
}

void MoneyVisuals::Enable(bool state) {
    if (Instance == nullptr) return;
    MoneyVisuals& self = *Instance;
    // The loop is stopped first, so nothing else would release the held bill; LetGo puts it back.
    // The gun runs on TheCoroutines instead and goes on.
    self.StopAllRoutines();
    self.LetGo(false);
    if (!state) self._bills.RecallFlying();
    self.Owner().SetActive(state);

    const bool started = self._rain.Bill != nullptr;
    if (!state || !started) return;
    self.StartRoutine(self.MoneysCoro());
    self.StartRoutine(self._rain.FallMoney());
}

void MoneyVisuals::ShowBill(int billetIndex) {
    const GameContext& root = *GameContext::Instance;
    _rain.Bill = root.ImageHandler->GetMoneyImages(NameAt(Const::BillNames, billetIndex));
    for (Image* image : _widgets.Images) image->Picture = _rain.Bill->FrontImage;
    _widgets.Band.Picture = root.MoneyAtlas.GetSprite(NameAt(Const::HandlerNames, billetIndex));
}

MoneyVisuals::Stance MoneyVisuals::WantedStance() {
    const bool banner = AdMediation::IsBannerUsed();
    if (IsOnHotStreak()) return {banner ? BigBannerPosition : BigPosition, BigScale};
    return {banner ? BaseBannerPosition : BasePosition, BaseScale};
}

void MoneyVisuals::FollowMultiplier() {
    const Stance wanted = WantedStance();
    // Without this test the ticks would keep restarting the one-second tweens.
    if (std::exchange(_stance, wanted) == wanted) return;
    Tween::Scale(Owner(), wanted.Scale, StanceSeconds);
    Tween::Move(Owner(), wanted.Position, StanceSeconds);
}

void MoneyVisuals::OnPointerDown(const PointerEvent& /*event*/) {
    // Measured from the last accepted press: of presses at 0, 0.10 and 0.20 seconds the second is
    // dropped and the third counts.
    if (_lastPressTime && Time::SinceStart() - *_lastPressTime < MinPressInterval) return;
    _lastPressTime = Time::SinceStart();
    if (TheData().MoneyActive.Active()) _attempt.Pressed = true;
}

void MoneyVisuals::OnPointerUp(const PointerEvent& event) {
    if (!_attempt.Pressed) return;
    _attempt.Released = true;
    const Vec2 travel = event.Position - event.PressPosition;
    // Both axes must stay within the limit: a travel of (10, 12) is a tap, (10, 20) is not.
    if (std::abs(travel.X) <= MaxClickDelta && std::abs(travel.Y) <= MaxClickDelta) _attempt.Fires = true;
}

Routine MoneyVisuals::MoneysCoro() {
    for (;;) {
        _attempt = {};
        while (!_attempt.Pressed && !IsGunRunning()) co_await NextFrame();

        if (IsGunRunning()) {
            // After the stack was switched off and on, the gun may still be running; the new loop
            // then just waits for it.
            if (!_moneyGunCoro.IsRunning()) _moneyGunCoro = TheCoroutines().Execute(ShowMoneyGun());
            co_await WaitWhile([this] { return _moneyGunCoro.IsRunning(); });
            continue;
        }

        // Null when all bills are in flight. The touch still counts, and its swap is sent without
        // a bill to throw.
        _inHand = _bills.Take();
        if (_inHand != nullptr) _inHand->SetScale(HeldScale);
        while (TheData().MoneyActive.Active() && !IsGunRunning() && !_attempt.Released && !_attempt.Fires) {
            co_await NextFrame();
            FollowFinger();
        }
        LetGo(_attempt.Fires);
        if (_attempt.Fires) TheEvents().MoneySwap.Send(true);
        while (!_attempt.Released && Engine::Current().Input().CurrentTouch()) co_await NextFrame();
    }
}

void MoneyVisuals::FollowFinger() {
    const std::optional<Touch>& touch = Engine::Current().Input().CurrentTouch();
    if (!touch || touch->Phase != TouchPhase::Moved) return;
    const Vec2 step = touch->Delta * UnitsPerPixel();
    _attempt.Flick += step;
    // Held at zero step by step, so pulling down builds no debt: -30 and then +25 lift the bill by
    // 25.
    _attempt.Lift = std::max(0.0f, _attempt.Lift + step.Y);
    if (_inHand != nullptr) _inHand->Position.Y = _attempt.Lift;
    if (_attempt.Lift > FireThreshold()) _attempt.Fires = true;
}

void MoneyVisuals::LetGo(bool fire) {
    // Emptied first, which makes a second call do nothing.
    Object* bill = std::exchange(_inHand, nullptr);
    if (bill == nullptr) return;
    if (fire) {
        _bills.Throw(*bill, _attempt.Flick);
    } else {
        _bills.PutBack(*bill);
    }
}

Routine MoneyVisuals::ShowMoneyGun() {
    DbValue<double>& timeLeft = TheData().MoneyGunTime;
    co_await MoneyGunController::Instance->Show();
    Sounder::Play(GunSound);
    for (int shot = 1; timeLeft.Value() > 0; ++shot) {
        const double from = Time::SinceStart();
        co_await WaitSeconds(ShotInterval);
        // Charges the time that really passed, not the nominal interval, so slow frames use up the
        // gun as well. With 0.25 seconds left and exact waits, three shots are fired, the last one
        // as the time reaches zero.
        timeLeft.SetValue(std::max(0.0, timeLeft.Value() - (Time::SinceStart() - from)));
        Shoot(shot);
    }
    Context::Current().Logic.SetStopBoosterX3();
    co_await MoneyGunController::Instance->Hide();
    GameState::ArmRateUs();
    Sounder::Stop(GunSound);
}

void MoneyVisuals::Shoot(int shot) {
    // Shots 1, 4 and 7 do not pay, while 2, 3, 5 and 6 do: two in three.
    const bool pays = shot % 3 != 1;
    if (pays) TheEvents().MoneySwap.Send(false);
    TheEvents().AddEvent(Tap{});
    // With the stack off the shot may still pay but throws no bill. The empty flick has no side,
    // so the bill flies straight up.
    if (Object* bill = IsLive() ? _bills.Take() : nullptr) _bills.Throw(*bill, {});
}

}  // namespace vellmora
