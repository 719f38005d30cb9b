#pragma once

#include <string>

#include "local/LocalState.h"
#include "platform/base/Lifetime.h"

namespace vellmora {

/// What the two offerwall stand-ins share: a sheet with a trivial task, and the earnings that wait on the
/// service's side, between runs too.
class TaskWall : public Mortal {
public:
    struct Task {
        /// Of the sheet.
        std::string Name;
        std::string Title;
        std::string Instruction;
        /// The task is to tap each copy of it: "Target0" and so on.
        std::string TargetSprite;
    };

    static constexpr int TargetCount = 3;
    static constexpr int TaskCrystals = 5;

    explicit TaskWall(const std::string& stateName) : _state(stateName) {}

    /// Pauses the game until the sheet is closed.
    void Open(const Task& task);

    int Earnings() const;
    void SetEarnings(int crystals);

private:
    LocalState _state;
};

}  // namespace vellmora
