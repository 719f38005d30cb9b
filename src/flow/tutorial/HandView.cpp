/*
 * Fades its own object in and out by alpha, keeps it inactive until Show, and destroys it once the
 * fade-out completes, so Show cannot follow Hide.
 */
#include "flow/tutorial/HandView.h"

#include "platform/engine/scene/Object.h"
#include "platform/engine/tweens/Tween.h"

namespace vellmora {

namespace {

constexpr float FadeSeconds = 0.3f;

}  // namespace

void HandView::Awake() {
    Owner().Alpha = 0;
    Owner().SetActive(false);
}

void HandView::Show() {
    Owner().SetActive(true);
    Tween::Fade(Owner(), 1, FadeSeconds);
}

void HandView::Hide() {
    Tween::Fade(Owner(), 0, FadeSeconds).OnComplete([this] { Owner().Destroy(); });
}

}  // namespace vellmora
