#pragma once

#include <vector>

#include "platform/engine/routines/Routine.h"

namespace vellmora {

class Image;
struct MoneyImageInfo;
class Object;

/// The crumpled bills that fall behind the stack, the more the better the player is doing.
class MoneyRain {
public:
    /// The bills fall through the whole height of `moneyParent`.
    explicit MoneyRain(Object& moneyParent) : _moneyParent(moneyParent) {}

    /// What the next bills look like.
    const MoneyImageInfo* Bill = nullptr;

    /// Never ends. When it is stopped, the bills in the air fall on.
    Routine FallMoney();

private:
    void Drop();
    Image& TakeFromPool();

    Object& _moneyParent;
    std::vector<Image*> _moneyPull;
};

}  // namespace vellmora
