#pragma once

#include <functional>
#include <optional>
#include <string>

namespace vellmora {

struct SignInResult {
    bool Cancelled = false;
    std::string Error;
    /// Of the access token, when the answer has one.
    std::optional<std::string> UserId;

    bool Failed() const { return Cancelled || !Error.empty(); }
};

/// The player's social account. A sign-in lasts between runs.
class SignIn {
public:
    using Answer = std::function<void(const SignInResult&)>;

    virtual ~SignIn() = default;

    virtual bool IsInitialized() const = 0;
    virtual void Initialize(std::function<void()> done) = 0;
    virtual void ActivateApp() = 0;

    virtual bool IsLoggedIn() const = 0;
    virtual void RefreshCurrentAccessToken(Answer answer) = 0;
    virtual void LogInWithReadPermissions(Answer answer) = 0;
    virtual void LogOut() = 0;
};

}  // namespace vellmora
