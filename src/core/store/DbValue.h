#pragma once

#include <concepts>
#include <limits>

#include "core/reactive/Observable.h"
#include "core/store/SaveGroup.h"
#include "core/store/SavedValue.h"
#include "core/store/WriteRules.h"
#include "platform/base/Numbers.h"

namespace vellmora {

/// One persisted, observable value. Making and reading it writes nothing; see `WriteRules` for what does.
template <class TValue>
class DbValue : public Observable<TValue>, public WriteRules {
public:
    /// Outside any save pass: only its first assignment and forced saves reach the file.
    DbValue(std::shared_ptr<Database> db, std::string collectionId, std::string key, TValue defaultValue = {})
        : Observable<TValue>({}), _document(std::move(db), std::move(collectionId), std::move(key)) {
        this->Held() = _document.Read(std::move(defaultValue));
    }

    DbValue(SaveGroup& group, std::string collectionId, std::string key, TValue defaultValue = {})
        : DbValue(group.Db(), std::move(collectionId), std::move(key), std::move(defaultValue)) {
        group.Join(*this);
    }

    const std::string& Key() const { return _document.Id(); }

    void SetValue(TValue value) {
        const bool changed = !IsSamePayload(this->Value(), value);
        if (changed) this->Change(std::move(value));
        Assigned(changed);
    }

    /// An integer stops at its limits, a double at the largest amount.
    void Add(TValue delta)
        requires(!std::same_as<TValue, bool>) && requires { delta - delta; }
    {
        if constexpr (std::integral<TValue>) {
            using Limits = std::numeric_limits<TValue>;
            TValue sum = 0;
            if (__builtin_add_overflow(this->Value(), delta, &sum))
                sum = delta > 0 ? Limits::max() : Limits::min();
            SetValue(sum);
        } else if constexpr (std::same_as<TValue, double>) {
            SetValue(AmountSum(this->Value(), delta));
        } else {
            SetValue(this->Value() + delta);
        }
    }

    /// The held list or record, to change in place. Nobody is told, and nothing is due: call `ForceSetSave`.
    TValue& Edit() { return this->Held(); }

    /// Stores and writes the value without telling anybody.
    void SaveWithCheck(TValue value) {
        this->Held() = std::move(value);
        Write();
    }

    /// At once and on every change.
    ActionDisposable Listen(Action action) override {
        action();
        return Observable<TValue>::Listen(std::move(action));
    }

private:
    void Write() override { _document.Write(this->Value()); }

    SavedValue<TValue> _document;
};

}  // namespace vellmora
