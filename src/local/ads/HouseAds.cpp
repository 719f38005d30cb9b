/*
 * Draws the house ads: a banner strip, and two sheets that show a poster. Both sheets share
 * AddPoster and report their dismissal through the ad's OnClosed. The video sheet adds a countdown
 * routine that redraws a label and a bar each frame, and at its end gives the reward, closes the
 * sheet and reports the closing itself. Nothing here keeps state between calls; the caller passes
 * the poster count and the callbacks.
 */
#include "local/ads/HouseAds.h"

#include <fmt/format.h>

#include <array>
#include <cmath>

#include "local/Sheet.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"
#include "platform/engine/routines/Wait.h"
#include "platform/engine/scene/World.h"
#include "platform/engine/tweens/Tween.h"
#include "platform/engine/widgets/Button.h"
#include "platform/engine/widgets/Image.h"
#include "platform/engine/widgets/Text.h"
#include "platform/online/AdService.h"

namespace vellmora {

namespace {

constexpr Color Ink = Color::Hex(0x2b1f45);
constexpr Color Night = Color::Hex(0x160e2b);
constexpr Color Gold = Color::Hex(0xffc933);
constexpr float PosterHeight = 720;
constexpr float CountdownHeight = 150;

struct Poster {
    const char* Picture;
    const char* English;
    const char* Russian;
};

constexpr auto Posters = std::to_array<Poster>({
    {"icons/passiveUpgradeIcon0", "Pelkin's fish: so fresh that it argues about the price!",
     "Рыба от Пелкина: такая свежая, что сама торгуется!"},
    {"pelkin/whole", "Top hats by Pelkin. Look taller than your debts!",
     "Цилиндры от Пелкина. Будьте выше своих долгов!"},
    {"icons/metal_safe", "Bank of Vellmora. We lost the key, so your money is safe!",
     "Банк Веллморы. Ключ потерян — ваши деньги в безопасности!"},
});

void AddPoster(const Sheet& sheet, const HouseAd& ad) {
    // The remainder turns a growing count into a turn: with three posters, count 3 shows the first
    // again and 4 the second.
    const Poster& poster = Posters[static_cast<std::size_t>(ad.Poster) % Posters.size()];
    // Hung from the body's top, so a taller body leaves its spare room below the poster. The card
    // is 20 shorter than PosterHeight, which leaves 10 free above and below.
    Object& card = sheet.Body()
                       .AddChild("Poster")
                       .Anchored(Anchor::Top)
                       .At(0, -PosterHeight / 2)
                       .Sized(Sheet::BodyWidth, PosterHeight - 20);
    card.Add<Image>("ui/card_gold");
    // Added straight to the card and not through AddButton, so a click on the poster reports
    // itself without closing the sheet.
    card.Add<Button>().Clicked.Add(ad.OnClicked);

    Object& rays = card.AddChild("Rays").At(0, 85).Sized(500, 500);
    rays.Add<Image>("ui/rays").Tint = Gold;
    // One full turn in 16 seconds. The linear pace hides the seam where the loop starts again.
    Tween::RotateBy(rays, -360, 16).SetEase(Ease::Linear).SetLoops(Tween::Forever);
    Object& picture = card.AddChild("Picture").At(0, 85).Sized(350, 380);
    picture.Add<Image>(poster.Picture);
    // Yoyo plays the growth backwards on every second pass, so the picture swells to 1.08 and
    // shrinks back without a jump.
    Tween::Scale(picture, 1.08f, 0.6f).SetLoops(Tween::Forever, LoopType::Yoyo);
    card.AddChild("Slogan").At(0, -240).Sized(740, 150).Add<Text>(
        TextStyle{.Size = 46, .Tint = Ink, .Wraps = true}, InSystemLanguage(poster.English, poster.Russian));
}

// A coroutine that outlives the call which starts it, so the actions are taken by value:
// references to the caller's arguments would dangle after the first wait. The sheet, label and bar
// are plain pointers and must exist as long as it runs.
Routine CountDown(Sheet* sheet, Text* label, Image* progress, Action onWatched, Action onClosed) {
    const std::string pattern = InSystemLanguage("Reward in {} s", "Награда через {} с");
    for (float played = 0; played < HouseVideoSeconds; played += Time::DeltaTime()) {
        // Rounding up shows 5 at the start and 1 during the last second; 0 never appears, as the
        // loop ends at HouseVideoSeconds. The pattern is picked at run time, hence fmt::runtime in
        // place of the compile-time check.
        label->SetValue(fmt::format(fmt::runtime(pattern), std::ceil(HouseVideoSeconds - played)));
        progress->FillAmount = played / HouseVideoSeconds;
        co_await NextFrame();
    }
    // The reward goes out before the closing is reported, so a listener to the closing can already
    // count on it. Close runs no action of its own, which is why onClosed is called here.
    onWatched();
    sheet->Close();
    onClosed();
}

}  // namespace

Object& AddHouseBanner() {
    Object& canvas = Engine::Current().Scene().AddCanvas("AdBanner", Space::Sheet);
    // Pivot and anchor are both at the bottom, so the strip stands on the screen's edge and its
    // height extends upwards.
    Object& strip = canvas.AddChild("Strip")
                        .Anchored(Anchor::Bottom)
                        .Pivoted(Anchor::Bottom)
                        .Sized(1080, AdService::BannerHeight);
    auto& back = strip.Add<Image>("ui/white");
    back.Stretches = true;
    back.Tint = Night;
    strip.CatchesPointer = true;
    // The banner keeps the first poster's picture, matching its slogan about fish; it takes no
    // part in the turns.
    strip.AddChild("Picture").At(-440, 0).Sized(120, 120).Add<Image>(Posters[0].Picture);
    strip.AddChild("Slogan").At(80, 26).Sized(860, 62).Add<Text>(
        TextStyle{.Size = 42, .Tint = Gold, .Align = Anchor::Left},
        InSystemLanguage("Pelkin's fish: fresh every morning", "Рыба от Пелкина: всегда свежая"));
    strip.AddChild("Notice").At(80, -32).Sized(860, 48).Add<Text>(
        TextStyle{.Size = 32, .Tint = Color::Hex(0xb9aee0), .Align = Anchor::Left},
        InSystemLanguage("A stand-in for a banner ad", "Имитация рекламного баннера"));
    // The canvas is returned, not the strip, so that the caller can show and hide the whole
    // banner.
    return canvas;
}

void OpenInterstitialSheet(const HouseAd& ad) {
    Sheet& sheet = Sheet::Open({.Name = "InterstitialSheet",
                                .Title = InSystemLanguage("Advertisement", "Реклама"),
                                .BodyHeight = PosterHeight,
                                .OnDismissed = ad.OnClosed});
    AddPoster(sheet, ad);
    sheet.AddDismissButton("Close", InSystemLanguage("Close", "Закрыть"));
}

void OpenVideoSheet(const HouseAd& ad, Action onWatched) {
    // Dismissing runs OnClosed alone; onWatched is handed only to the countdown, so leaving by the
    // button or the back key does not itself give the reward.
    Sheet& sheet = Sheet::Open({.Name = "VideoSheet",
                                .Title = InSystemLanguage("Video", "Видео"),
                                .BodyHeight = PosterHeight + CountdownHeight,
                                .OnDismissed = ad.OnClosed});
    AddPoster(sheet, ad);
    sheet.AddDismissButton("Close", InSystemLanguage("Close without reward", "Закрыть без награды"));

    Object& track =
        sheet.Body().AddChild("Progress").Anchored(Anchor::Bottom).At(0, 40).Sized(Sheet::BodyWidth, 56);
    track.Add<Image>("ui/track");
    auto& progress = track.AddChild("Fill").Stretched().Add<Image>("ui/track_fill");
    progress.Tint = Color::Hex(0x4cc96b);
    // AddText measures from the body's middle, so half the height is taken off to count from its
    // foot: 112 - 870 / 2 = -323. The label then spans 77 to 147 above the foot, over the bar at
    // 12 to 68 and within the 150 of CountdownHeight.
    Text& label = sheet.AddText("Countdown", "", 48, 112 - (PosterHeight + CountdownHeight) / 2, 70);
    sheet.StartRoutine(CountDown(&sheet, &label, &progress, std::move(onWatched), ad.OnClosed));
}

}  // namespace vellmora
