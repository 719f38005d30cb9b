/*
 * Drops bills one by one while its routine runs, faster with a higher multiplier or with stock
 * time left. A bill is a pooled image whose own tween moves, turns and redraws it and then returns
 * it to the pool, so stopping the routine does not stop a fall. Bill must be set before the first
 * drop.
 */
#include "economy/stage/MoneyRain.h"

#include "core/Context.h"
#include "core/data/Data.h"
#include "core/gamedata/Gd.h"
#include "economy/stage/SpriteHandler.h"
#include "platform/engine/Random.h"
#include "platform/engine/tweens/Tween.h"
#include "platform/engine/widgets/Image.h"

namespace vellmora {

namespace {

constexpr float BillsPerTick = 0.805f;
constexpr int JackpotMultiplier = 10;
constexpr int StocksExtraRate = 25;

constexpr Vec2 BillSize{62, 46};
constexpr float MinScale = 0.7f;
constexpr float MaxScale = 1.1f;
constexpr float FallSeconds = 3.5f;
// Over the 3.5 seconds of a fall this makes one full turn.
constexpr float DegreesPerSecond = 720.0f / 7;

/// How many times denser the rain is than at rest.
int RainRate(const Data& data) {
    const int multiplier = data.X20Mult.Active() ? JackpotMultiplier : data.Multiplier.Value();
    // A multiplier of 3 gives 9, or 34 with stocks; the jackpot gives 100 or 125.
    return multiplier * multiplier + (data.StockTime.Value() > 0 ? StocksExtraRate : 0);
}

}  // namespace

Routine MoneyRain::FallMoney() {
    for (;;) {
        Drop();
        co_await WaitSeconds(Gd::timerTick / (BillsPerTick * static_cast<float>(RainRate(TheData()))));
    }
}

void MoneyRain::Drop() {
    Image& image = TakeFromPool();
    Object& bill = image.Owner();
    const Rect sky = _moneyParent.LocalRect();
    bill.SetScale(Random().Range(MinScale, MaxScale));
    bill.Position.X = Random().Range(sky.Min.X, sky.Max.X);
    bill.SetActive(true);

    const float firstAngle = Random().Range(0.0f, 360.0f);
    // The look is captured by value, so a falling bill keeps it when Bill changes. The path is
    // grown by the bill's longer side to start and end beyond the sky.
    const auto fall = [&image, &bill, firstAngle, path = sky.Grown(BillSize.X), look = Bill](float t) {
        const float seconds = t * FallSeconds;
        const bool secondFrame = static_cast<int>(seconds / Gd::timerTick) % 2 == 1;
        image.Picture = secondFrame ? look->CrumpledImage2 : look->CrumpledImage1;
        bill.Position.Y = Lerp(path.Max.Y, path.Min.Y, t);
        bill.Rotation = firstAngle + DegreesPerSecond * seconds;
    };
    // Places the bill before the tween's first step; a reused one still has the position where its
    // last fall ended.
    fall(0);
    Tween::Custom(bill, FallSeconds, fall).SetEase(Ease::Linear).OnComplete([this, &image] {
        image.Owner().SetActive(false);
        _moneyPull.push_back(&image);
    });
}

Image& MoneyRain::TakeFromPool() {
    if (_moneyPull.empty()) return _moneyParent.AddChild("Drop").Sized(BillSize.X, BillSize.Y).Add<Image>();
    Image& image = *_moneyPull.back();
    _moneyPull.pop_back();
    return image;
}

}  // namespace vellmora
