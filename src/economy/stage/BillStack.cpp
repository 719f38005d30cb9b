#include "economy/stage/BillStack.h"

#include "platform/engine/Random.h"
#include "platform/engine/scene/Object.h"
#include "platform/engine/tweens/Tween.h"
#include "platform/engine/widgets/Graphic.h"
#include "ui/audio/Sounder.h"

namespace vellmora {

namespace {

constexpr float SpringBackSeconds = 0.1f;
constexpr float FlightSeconds = 0.4f;
constexpr Vec2 FlightEnd{60, 800};
constexpr float FlightEndScale = 0.6f;
/// A flick leans when it goes sideways by more than this share of its height.
constexpr float LeanRatio = 0.38f;
constexpr float MinTilt = 13;
constexpr float MaxTilt = 19;

/// A bill at rest lies exactly on the stack's own top note, so drawing it would only cost fill: it is drawn
/// while it is in the hand, in flight, or sliding back.
void Show(Object& bill, bool shown) {
    if (Graphic* graphic = bill.Drawn()) graphic->Enabled = shown;
}

float SideOf(Vec2 flick) {
    if (std::abs(flick.X) <= LeanRatio * std::abs(flick.Y)) return 0;
    return flick.X > 0 ? 1 : -1;
}

}  // namespace

BillStack::BillStack(Object& dupsParent, Object& wipParent) : _dupsParent(dupsParent), _wipParent(wipParent) {
    for (const auto& bill : dupsParent.Children()) {
        _duplicates.push_back(bill.get());
        Show(*bill, false);
    }
}

Object* BillStack::Take() {
    if (_duplicates.empty()) return nullptr;
    Object* bill = _duplicates.back();
    _duplicates.pop_back();
    Tween::Kill(*bill);
    bill->SetAsLastSibling();
    bill->Position = {};
    Show(*bill, true);
    return bill;
}

void BillStack::PutBack(Object& bill) {
    bill.SetScale(1);
    Tween::Move(bill, {}, SpringBackSeconds).OnComplete([&bill] { Show(bill, false); });
    _duplicates.push_back(&bill);
}

void BillStack::Throw(Object& bill, Vec2 flick) {
    Sounder::Play("swipe_3");
    bill.SetParent(_wipParent);
    bill.SetAsFirstSibling();

    const float side = SideOf(flick);
    const Vec2 start = bill.Position;
    const Vec2 end{FlightEnd.X * side, FlightEnd.Y};
    const float tilt = -side * Random().Range(MinTilt, MaxTilt);
    const auto fly = [&bill, start, end, tilt](float t) {
        bill.Position = Lerp(start, end, t);
        bill.SetScale(Lerp(1.0f, FlightEndScale, t));
        bill.Rotation = tilt * t;
    };
    Tween::Custom(bill, FlightSeconds, fly).SetEase(Ease::Linear).OnComplete([this, &bill] { Land(bill); });
}

void BillStack::RecallFlying() {
    while (!_wipParent.Children().empty()) {
        Object& bill = *_wipParent.Children().back();
        Tween::Kill(bill);
        Land(bill);
    }
}

void BillStack::Land(Object& bill) {
    bill.SetParent(_dupsParent);
    bill.SetAsFirstSibling();
    bill.Position = {};
    bill.Rotation = 0;
    bill.SetScale(1);
    Show(bill, false);
    _duplicates.push_front(&bill);
}

}  // namespace vellmora
