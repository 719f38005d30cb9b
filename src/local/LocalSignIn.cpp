/*
 * Keeps one account id and a logged-in flag in a LocalState and answers sign-in requests from
 * them. Logging in opens a sheet: accepting it takes a result from Token, stores the flag and then
 * answers, while dismissing it answers as cancelled. Refreshing the token shows no sheet and
 * answers from a posted action. While Error is not empty, Token hands it back in place of an id.
 */
#include "local/LocalSignIn.h"

#include "local/RandomId.h"
#include "local/Sheet.h"
#include "platform/engine/Engine.h"
#include "platform/engine/scene/Object.h"
#include "platform/engine/widgets/Image.h"

namespace vellmora {

namespace {

constexpr const char* AccountKey = "account";
constexpr const char* LoggedInKey = "logged in";
constexpr std::size_t AccountIdLength = 15;

}  // namespace

std::string LocalSignIn::AccountId() {
    // The argument of value_or is worked out first, so random digits are drawn even when an id is
    // stored, and then dropped. Setting the stored id again costs no write, because Save compares
    // with what it last wrote.
    const std::string id = _state.Find(AccountKey).value_or(RandomId(AccountIdLength, "123456789"));
    SetAccountId(id);
    return id;
}

void LocalSignIn::SetAccountId(const std::string& id) {
    _state.Set(AccountKey, id);
    _state.Save();
}

void LocalSignIn::Initialize(std::function<void()> done) {
    Engine::Current().Post(WhileAlive([this, done = std::move(done)] {
        _initialized = true;
        done();
    }));
}

bool LocalSignIn::IsLoggedIn() const {
    return _state.Has(LoggedInKey);
}

void LocalSignIn::RefreshCurrentAccessToken(Answer answer) {
    Engine::Current().Post(WhileAlive([this, answer = std::move(answer)] {
        // The flag is read when the posted action runs, not at the call, so a log-out in between
        // ends as cancelled.
        answer(IsLoggedIn() ? Token() : SignInResult{.Cancelled = true});
    }));
}

void LocalSignIn::LogInWithReadPermissions(Answer answer) {
    Sheet& sheet = Sheet::Open({.Name = "SignInSheet",
                                .Title = InSystemLanguage("Sign in", "Вход"),
                                .BodyHeight = 360,
                                .OnDismissed = [answer] { answer({.Cancelled = true}); }});
    sheet.Body().AddChild("Avatar").At(0, 75).Sized(190, 190).Add<Image>("ui/account");
    sheet.AddText("Account", InSystemLanguage("Player on this computer", "Игрок на этом компьютере"), 50, -70,
                  80);
    // Showing the id also makes and saves it, so it stays the same next time even if the player
    // cancels.
    sheet.AddText("Id", "ID " + AccountId(), 36, -138, 54);
    sheet.AddDismissButton("Cancel", InSystemLanguage("Cancel", "Отмена"));
    sheet.AddButton("Accept", InSystemLanguage("Sign in", "Войти"), "ui/button_green",
                    WhileAlive([this, answer] {
                        const SignInResult result = Token();
                        // Stored before the answer, so that whoever receives it already sees the
                        // new IsLoggedIn. A failed result clears the flag of an earlier login.
                        SetLoggedIn(!result.Failed());
                        answer(result);
                    }));
}

void LocalSignIn::SetLoggedIn(bool loggedIn) {
    _state.SetFlag(LoggedInKey, loggedIn);
    _state.Save();
}

SignInResult LocalSignIn::Token() {
    return Error.empty() ? SignInResult{.UserId = AccountId()} : SignInResult{.Error = Error};
}

}  // namespace vellmora
