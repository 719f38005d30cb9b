#pragma once

#include <utility>

#include "core/store/IUpdatable.h"

namespace vellmora {

/// When a persisted value is written: at once on the first assignment after loading, changed or not; after
/// that by the save pass or when forced, so that money and timers cost nothing from frame to frame.
class WriteRules : public IUpdatable {
public:
    void SaveData() override {
        if (_needToSave) Write();
        _needToSave = false;
    }

    void ForceSetSave() {
        _needToSave = true;
        SaveData();
    }

protected:
    virtual void Write() = 0;

    void Assigned(bool changed) {
        if (changed) _needToSave = true;
        if (std::exchange(_firstSave, false)) ForceSetSave();
    }

private:
    bool _firstSave = true;
    bool _needToSave = false;
};

}  // namespace vellmora
