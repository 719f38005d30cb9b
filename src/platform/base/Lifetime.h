#pragma once

#include <memory>
#include <utility>

namespace vellmora {

/// Base of whatever others refer to without owning it and may outlive it.
class Mortal {
public:
    Mortal() = default;
    Mortal(const Mortal&) = delete;
    Mortal& operator=(const Mortal&) = delete;

    /// Expires with this object.
    std::weak_ptr<void> Life() const {
        if (!_life) _life = std::make_shared<char>();
        return _life;
    }

    /// Wraps a callback that may arrive late, such as a service's answer: it does nothing once this is gone.
    template <class F>
    auto WhileAlive(F callback) const {
        return [life = Life(), callback = std::move(callback)](auto&&... args) {
            if (!life.expired()) callback(std::forward<decltype(args)>(args)...);
        };
    }

protected:
    ~Mortal() = default;

private:
    mutable std::shared_ptr<void> _life;
};

/// A pointer to a `Mortal` that turns null with its target.
template <class T>
class Weak {
public:
    Weak() = default;
    explicit Weak(T* target) : _target(target), _life(target ? target->Life() : std::weak_ptr<void>()) {}

    T* Get() const { return _life.expired() ? nullptr : _target; }
    T* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }

private:
    T* _target = nullptr;
    std::weak_ptr<void> _life;
};

}  // namespace vellmora
