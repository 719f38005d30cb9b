/*
 * Sets the dial's fill and its empty animation from the remaining double-profit time, which is
 * read again at each Update.
 */
#include "ads/offers/double_profit/UIDoubleProfitIcon.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/Context.h"
#include "core/data/Data.h"
#include "platform/base/Numbers.h"
#include "platform/engine/scene/Object.h"
#include "platform/engine/widgets/Image.h"

namespace vellmora {

namespace {

constexpr float SecondsPerStep = 600;
constexpr std::array FillValues{0.06f, 0.15f, 0.33f, 0.5f, 0.66f, 0.85f, 1.0f};
// Derived from the table's size, so the clamp in StepFor keeps the index inside the table.
constexpr int LastStep = FillValues.size() - 1;

}  // namespace

// 1 s and 600 s both give step 1, and 601 s gives 2; above 3000 s the step stays at 6.
int UIDoubleProfitIcon::StepFor(float remainingSeconds) {
    return std::clamp(Saturate<int>(std::ceil(remainingSeconds / SecondsPerStep)), 0, LastStep);
}

void UIDoubleProfitIcon::Update() {
    const int step = StepFor(TheData().DoubleProfitRemainTime.Value());
    _widgets.FillImage.FillAmount = FillValues[static_cast<std::size_t>(step)];
    _widgets.EmptyAnimation.SetActive(step == 0);
}

}  // namespace vellmora
