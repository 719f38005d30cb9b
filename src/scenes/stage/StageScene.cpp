/*
 * Builds what lies behind and around the money: layered scenery, the stack of notes with its rain,
 * and the multiplier pop-ups. The first two go on the stage layer in interface units, and the
 * pop-ups go on their own layer in world units, hence the two scale constants. Each part creates
 * its images first and then adds the component that works with them.
 */
#include "scenes/stage/StageScene.h"

#include "economy/stage/BackController.h"
#include "economy/stage/MoneyVisuals.h"
#include "economy/stage/MultiplierEffectBig.h"
#include "economy/stage/xPool.h"
#include "platform/engine/animation/Animator.h"
#include "scenes/kit/Kit.h"
#include "scenes/main/MainLayers.h"

namespace vellmora {

namespace {

/// Sprites are drawn in the UI's units.
constexpr float StageUnit = 480.0f / 1080;
// Turns sprite units into world units: a sprite 192 wide becomes 1 wide.
constexpr float WorldUnit = 10.0f / 1920;

void BuildScenery(Object& stage) {
    Object& scenery = stage.AddChild("Scenery").Stretched();
    BackController::Layers layers{};
    // Takes each slot by reference to fill the array in place. The loop makes as many images as
    // BackController::Layers has slots, so a change of that number needs none here.
    for (Image*& layer : layers) {
        layer =
            &scenery.AddChild("Layer").Anchored(Anchor::BottomLeft).Pivoted(Anchor::BottomLeft).Add<Image>();
        layer->Stretches = true;
    }
    scenery.Add<BackController>(layers);
}

void BuildStack(Object& stage) {
    constexpr int LooseBills = 8;
    // Comes to about 197 by 352, so the stack object around it is about 267 by 412.
    constexpr Vec2 NoteSize = Vec2{444, 792} * StageUnit;

    Object& rain = stage.AddChild("Rain").Stretched();
    // Puts the resting stack in the middle, just above the bottom bar, however tall the screen is.
    Object& stand = stage.AddChild("Stand").Anchored(Anchor::Bottom).At(11, 368);
    // Larger than the notes, so that a hasty hand still catches one.
    Object& stack = stand.AddChild("Stack").Sized(NoteSize.X + 70, NoteSize.Y + 60);
    AddImage(stack, "Shadow", "ui/shadow", {0, -NoteSize.Y / 2 - 4}, {270, 54});

    // The order matters to whoever reads the list: the three resting notes come first, then the
    // eight loose ones, eleven in all.
    std::vector<Image*> images;
    const auto addNote = [&](Object& parent, Vec2 at, float rotation) {
        images.push_back(&AddImage(parent, "Note", {}, at, NoteSize));
        images.back()->Owner().Rotation = rotation;
    };
    addNote(stack, {3, -13}, -2.2f);
    addNote(stack, {-2, -8}, 1.8f);
    addNote(stack, {}, 0);
    Object& loose = stack.AddChild("Loose");
    for (int i = 0; i < LooseBills; ++i) addNote(loose, {}, 0);
    Object& flying = stack.AddChild("Flying");
    // Added after the notes, and so a later sibling than all of them. Position and size are scaled
    // like the notes, which puts it about 84 below the stack's centre.
    Image& band = AddImage(stack, "Band", {}, {0, -190 * StageUnit}, Vec2{480, 150} * StageUnit);
    stack.Add<MoneyVisuals>(MoneyVisuals::Widgets{loose, flying, rain, std::move(images), band});
}

void BuildMultipliers(Object& popUps) {
    constexpr std::string_view Prefix = "pop_x";
    const SpriteAtlas* atlas = LoadAtlas("multipliers");
    // Without the atlas neither the pool nor the flash is built, and the rest of the stage still
    // works.
    if (atlas == nullptr) return;

    Object& pool = popUps.AddChild("Multipliers");
    for (const auto& [id, sprite] : atlas->Sprites) {
        if (!id.starts_with(Prefix)) continue;
        // Each matching sprite gets several copies, named by what follows the prefix: "pop_x5"
        // gives images named "5". Sprites without the prefix are skipped.
        for (int i = 0; i < xPool::PopupsPerFactor; ++i)
            AddImage(pool, id.substr(Prefix.size()), sprite.Name, {}, sprite.Size * WorldUnit);
    }
    pool.Add<xPool>();

    Object& flash = popUps.AddChild("MultiplierFlash").At(0, 1.8f);
    // Scales the whole object, so the icon inside can keep sprite units, while the pool's images
    // above have their sizes converted one by one.
    flash.SetScale(WorldUnit);
    Image& icon = AddImage(flash, "Icon", {});
    flash.Add<Animator>("stage/flash");
    flash.Add<MultiplierEffectBig>(*atlas, icon);
}

}  // namespace

void BuildStage(const MainLayers& layers) {
    BuildScenery(layers.Stage);
    BuildStack(layers.Stage);
    BuildMultipliers(layers.PopUps);
}

}  // namespace vellmora
