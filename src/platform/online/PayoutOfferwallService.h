#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace vellmora {

struct PayoutError {
    /// Asking again soon will not help.
    static constexpr std::uint32_t Final = 0x80131500;

    std::string Message;
    std::uint32_t Code = 0;
};

struct PayoutAnswer {
    int Coins = 0;
    std::optional<PayoutError> Error;
};

/// An offerwall that tells which rewards wait for the player, and pays them out together.
class PayoutOfferwallService {
public:
    using Answer = std::function<void(const PayoutAnswer&)>;

    virtual ~PayoutOfferwallService() = default;

    virtual void Initialize(const std::string& applicationHash, Answer answer) = 0;
    virtual bool IsInitialized() const = 0;
    /// The app is paused until the player comes back.
    virtual void Show(const std::string& placement) = 0;
    /// Answers with the coins that wait.
    virtual void RequestRewards(Answer answer) = 0;
    /// Answers with the coins paid.
    virtual void PayOut(Answer answer) = 0;
};

}  // namespace vellmora
