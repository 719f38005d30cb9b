#pragma once

#include "core/reactive/Observable.h"

namespace vellmora {

/// An observable value kept in memory. Setting the value that it holds does nothing.
template <class TValue>
class Cell final : public Observable<TValue> {
public:
    explicit Cell(TValue startValue = {}) : Observable<TValue>(std::move(startValue)) {}

    void SetValue(TValue value) {
        if (!(this->Value() == value)) this->Change(std::move(value));
    }

    /// The held record, to change in place without telling anybody.
    TValue& Edit() { return this->Held(); }
};

}  // namespace vellmora
