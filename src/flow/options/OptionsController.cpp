/*
 * Connects the options window's buttons to the settings, the games service, the social login and
 * the game's state machine. The constructor wires the buttons once, while `Show` binds the labels
 * afresh through the caller's collector, so those bindings last as long as the collector and not
 * the window. The ways to another state go through `LeaveTo`, which closes the window first.
 */
#include "flow/options/OptionsController.h"

#include "core/Context.h"
#include "core/GameContext.h"
#include "core/data/Data.h"
#include "core/fsm/Fsm.h"
#include "core/gamedata/Gd.h"
#include "economy/states/GameState.h"
#include "flow/wipe/DeleteAllProgressState.h"
#include "flow/wipe/RemoveProgressState.h"
#include "platform/device/Devices.h"
#include "platform/device/System.h"
#include "platform/engine/tweens/Tween.h"
#include "platform/engine/widgets/Button.h"
#include "platform/engine/widgets/Image.h"
#include "platform/engine/widgets/Text.h"
#include "platform/online/Games.h"
#include "platform/online/Online.h"
#include "services/SocialLoginController.h"
#include "ui/Clicks.h"
#include "ui/audio/Sounder.h"

namespace vellmora {

namespace {

constexpr Vec2 CopiedFrom{42, 41};
constexpr Vec2 CopiedTo{42, 100};
constexpr float CopiedSeconds = 0.5f;

void ToggleSound() {
    DbValue<bool>& sound = TheData().Sound;
    sound.SetValue(!sound.Value());
    Sounder::TurnOn(sound.Value());
    Sounder::SetVolumeToSource(Sounder::MainTheme, sound.Value() ? Sounder::MusicVolume : 0);
    // The click comes after the switch and so follows the new setting. For this the button is
    // wired without `OnClickWithSound`, which would add a click of its own.
    Sounder::PlayButtonSound();
}

// Takes the screen as a member function pointer, so that both screens share the sign-in. If
// signing in fails, nothing opens.
void SignInThen(void (Games::*show)()) {
    Online<Games>().Authenticate([show](bool signedIn) {
        if (signedIn) (Online<Games>().*show)();
    });
}

void OpenLeaderboard() {
    Games& games = Online<Games>();
    if (!games.IsAuthenticated()) return SignInThen(&Games::ShowLeaderboard);
    games.ShowLeaderboard();
}

void OpenAchievements() {
    Games& games = Online<Games>();
    if (!games.IsAuthenticated()) return SignInThen(&Games::ShowAchievements);
    // The result is ignored: the screen opens even when loading has failed.
    games.LoadAchievements([](bool /*loaded*/) { Online<Games>().ShowAchievements(); });
}

}  // namespace

template <class TState>
void OptionsController::LeaveTo() {
    Hide();
    TheFsm().CurrentState->GoTo<TState>();
}

OptionsController::OptionsController(Widgets widgets)
    : _widgets(widgets), _frame(widgets.Window, {.TintFirst = true, .BackKeySounds = true}) {
    OnClickWithSound(widgets.Close, [this] { LeaveTo<GameState>(); });
    OnClickWithSound(widgets.SignIn, [] { Context::Current().SocialLogin.LoginLogout.Send(); });
    OnClickWithSound(widgets.Score, OpenLeaderboard);
    OnClickWithSound(widgets.Achieve, OpenAchievements);
    OnClickWithSound(widgets.RemoveProgress, [this] { LeaveTo<RemoveProgressState>(); });
    widgets.DeleteAllData.Clicked.Add([this] { LeaveTo<DeleteAllProgressState>(); });
    widgets.Sound.Clicked.Add(ToggleSound);
    widgets.IDBack.Clicked.Add([this] { CopyPlayerId(); });
    widgets.IDInfo.Alpha = 0;
}

Routine OptionsController::Show(ConnectionCollector& collector) {
    BindLabels(collector);
    // The frame gets the same way out as the Close button.
    return _frame.Open([this] { LeaveTo<GameState>(); });
}

void OptionsController::BindLabels(ConnectionCollector& collector) {
    collector += Context::Current().SocialLogin.IsLogginned.Bind([this](bool signedIn) {
        _widgets.SignedInMark.SetActive(signedIn);
        _widgets.SignInText.SetValue(Gd::Localize(signedIn ? "fb_logOut" : "fb_logIn"));
    });
    // The picture shows how things stand, the label what a press does.
    collector += TheData().Sound.Bind([this](bool on) {
        _widgets.SoundImage.Picture =
            GameContext::Instance->IconsAtlas.GetSprite(on ? "icon_sound_on" : "icon_sound_off");
        _widgets.SoundText.SetValue(Gd::Localize(on ? "sound_off" : "sound_on"));
    });
    collector += TheData().UniqueID.Bind([this](const std::string& id) {
        // A player without an id sees "Player ID: ----", and a press then copies nothing.
        _widgets.IDText.SetValue("Player ID: " + (id.empty() ? "----" : id));
    });
}

void OptionsController::CopyPlayerId() {
    const std::string& id = TheData().UniqueID.Value();
    if (id.empty()) return;
    Device().System.CopyToClipboard(id);
    Object& notice = _widgets.IDInfo;
    // Put back to the start on each press, since an earlier run leaves the notice moved and
    // invisible.
    notice.Position = CopiedFrom;
    notice.Alpha = 1;
    // The fade starts slowly: halfway through, at 0.25 seconds, a quarter of it is done and the
    // alpha is still 0.75.
    Tween::Fade(notice, 0, CopiedSeconds).SetEase(Ease::InQuad);
    Tween::Move(notice, CopiedTo, CopiedSeconds);
}

}  // namespace vellmora
