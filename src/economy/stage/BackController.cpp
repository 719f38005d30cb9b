/*
 * Scrolls three layers of scenery to the left without end and changes their pictures with the
 * furthest building learned. That building picks an atlas, which dresses two half-width images per
 * layer; each frame then places both halves from one wrapping drift value.
 */
#include "economy/stage/BackController.h"

#include "core/Context.h"
#include "core/data/Data.h"
#include "platform/engine/Assets.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"
#include "platform/engine/widgets/Image.h"

namespace vellmora {

namespace {

constexpr auto Locations =
    std::to_array<std::string_view>({"ghetto", "updown", "academy", "university", "manhattan", "penthouse",
                                     "congress", "washington", "bungalow"});
constexpr std::size_t BuildingsPerLocation = 2;
constexpr float HalfWidth = 480;
/// Keeps a hairline from showing between two halves.
constexpr float Overlap = 0.75f;
/// Of the far layer; each nearer one is faster by as much.
constexpr float DriftSpeed = 20;

}  // namespace

void BackController::Enable(bool state) {
    if (Instance != nullptr) Instance->Owner().SetActive(state);
}

void BackController::Start() {
    // Building 5 gives 5 / 2 = 2, the academy. Negative values give the first location, and 18 or
    // more the last.
    _connections += TheData().MaxBuLearned.Bind([this](int building) {
        Set(std::min(static_cast<std::size_t>(std::max(building, 0)) / BuildingsPerLocation,
                     Locations.size() - 1));
    });
}

void BackController::Set(std::size_t atlasId) {
    const SpriteAtlas* atlas = LoadAtlas(Locations[atlasId]);
    if (atlas == nullptr) atlas = LoadAtlas(Locations.front());
    // With the first location's atlas missing too, the old pictures stay.
    if (atlas == nullptr) return;
    for (std::size_t i = 0; i < _layers.size(); ++i) {
        // Images 0 and 1 get "3_0" and "3_1", images 4 and 5 get "1_0" and "1_1".
        const Sprite* picture = atlas->GetSprite(std::to_string(3 - i / 2) + "_" + std::to_string(i % 2));
        if (picture == nullptr) continue;
        _layers[i]->Picture = picture;
        _layers[i]->Owner().Sized(HalfWidth + Overlap, HalfWidth * picture->Size.Y / picture->Size.X);
    }
    // Runs after the swap, since the old atlas is on show until then.
    Engine::Current().Library().ReleaseUnused();
}

void BackController::Update() {
    for (std::size_t depth = 0; depth < _drift.size(); ++depth) {
        const float step = Time::DeltaTime() * DriftSpeed * static_cast<float>(depth + 1);
        const float drift = _drift[depth] = std::fmod(_drift[depth] + step, 2 * HalfWidth);
        // The left half jumps behind the right one once it is out of view: a drift of 600 puts it
        // at 360 and the right one at -120.
        _layers[2 * depth]->Owner().Position.X = drift < HalfWidth ? -drift : 2 * HalfWidth - drift;
        _layers[2 * depth + 1]->Owner().Position.X = HalfWidth - drift;
    }
}

}  // namespace vellmora
