/*
 * Builds what the player sees of the reward videos: the button in the right column, the offer of a
 * money video and the window that shows the reward. The widgets are made first and handed to the
 * component that runs them. Texts that depend on the reward are made without a key and left to
 * those components.
 */
#include "ads/video/UIWatchAdMainscreen.h"
#include "ads/video/VideoRewardReceiveWindow.h"
#include "ads/video/VideoRewardWindow.h"
#include "platform/engine/animation/Animator.h"
#include "scenes/ads/AdsScene.h"
#include "scenes/kit/Kit.h"
#include "scenes/kit/SideIcon.h"
#include "scenes/main/MainLayers.h"

namespace vellmora {

namespace {

void BuildOfferWindow(Object& parent) {
    Object& window = AddWindow(parent, "VideoOffer", {900, 1000}, "VideoOffer.Title").Root;
    AddImage(window, "Picture", "offers/video_money", {0, 180}, {520, 440});
    // Reaches from 180 to 380 across, so it sticks out 120 past the picture's right edge at 260.
    // The label is the badge's child and turns with it, and the whole badge can be switched as one
    // object.
    Object& badge = AddImage(window, "X2", "ui/sale_badge", {280, 250}, {200, 200}).Owner();
    badge.Rotation = -12;
    AddText(badge, "Label", Styles::Outlined(80), {0, 2}, {140, 110}).SetValue("x2");
    Text& description = AddText(window, "Description", Styles::Inked(50).Wrapped(), {0, -160}, {780, 220});
    // The label gets no key, because the window component receives it as `ButtonRewardText`.
    const ButtonParts watch = AddButton(window, "Watch", "green", {0, -375}, {500, 150}, {}, "ui/video");
    window.Add<VideoRewardWindow>(VideoRewardWindow::Widgets{.Window = window,
                                                             .Desc = description,
                                                             .Button = watch.Button,
                                                             .ButtonRewardText = watch.Label,
                                                             .CloseButton = AddCloseButton(window),
                                                             .X2Object = badge});
}

void BuildRewardWindow(Object& parent) {
    const auto [window, title] = AddWindow(parent, "VideoReward", {860, 920});
    // Both pictures share one place and size, so that either can stand in for the other without
    // moving the rest of the window.
    constexpr Vec2 PictureAt{0, 130};
    constexpr Vec2 PictureSize{520, 440};
    window.Add<VideoRewardReceiveWindow>(VideoRewardReceiveWindow::Widgets{
        .Window = window,
        .Title = title,
        .Desc = AddText(window, "Amount", Styles::Inked(96), {0, -165}, {740, 130}),
        .MoneyPicture = AddImage(window, "Money", "offers/money_reward", PictureAt, PictureSize).Owner(),
        .CrystalPicture =
            AddImage(window, "Crystals", "offers/crystal_reward", PictureAt, PictureSize).Owner(),
        .Button = AddButton(window, "Take", "green", {0, -335}, {480, 150}, "VideoReward.Take").Button});
}

}  // namespace

void BuildWatchAdButton(const MainLayers& layers) {
    const SideIconParts icon = AddSideIcon(layers.RightColumn, "WatchAd", "ui/video");
    // Copies the reward tag's place and size, so that the countdown covers exactly the spot of the
    // reward. A change to the tag carries over to this plate.
    Object& timerPlate =
        AddImage(icon.Root, "TimerPlate", "ui/pill_purple", icon.Tag.Position, icon.Tag.Size).Owner();
    // The list is evaluated from top to bottom before the component is made, so the animator is
    // already on the root by then. The spinner is made last and lies above the plates.
    icon.Root.Add<UIWatchAdMainscreen>(UIWatchAdMainscreen::Widgets{
        .Button = icon.Button,
        .Icon = icon.Icon,
        .Animator = icon.Root.Add<Animator>("ads/watch_button"),
        .RewardPlate = icon.Tag,
        .Reward = icon.Label,
        .TimerPlate = timerPlate,
        .Timer = AddText(timerPlate, "Time", Styles::Outlined(34), {0, 2}, icon.Label.Owner().Size),
        .Spinner = AddSpinner(icon.Root, {0, 8})});
}

void BuildVideoWindows(const MainLayers& layers) {
    BuildOfferWindow(layers.Windows);
    BuildRewardWindow(layers.Windows);
}

}  // namespace vellmora
