#pragma once

#include <stdexcept>
#include <utility>

namespace vellmora {

/// Makes a service the one that `Online<S>()` finds, for as long as this object lives.
template <class S>
class Provided {
public:
    explicit Provided(S& service) : _previous(std::exchange(_current, &service)) {}
    Provided(const Provided&) = delete;
    Provided& operator=(const Provided&) = delete;
    ~Provided() { _current = _previous; }

    static S* Current() { return _current; }

private:
    static inline S* _current = nullptr;
    S* _previous;
};

/// The online service of one kind: `Online<Analytics>().Upload()`. Every service answers on the main thread,
/// and never from inside the call that asked. The services go before the engine does, so no destructor of the
/// game may call this.
template <class S>
S& Online() {
    S* service = Provided<S>::Current();
    if (service == nullptr) throw std::logic_error("Nobody provides this online service");
    return *service;
}

}  // namespace vellmora
