/*
 * Loads whole numbers from a JSON object once, at construction, then answers from memory until a
 * save writes them all back.
 */
#include "platform/device/Preferences.h"

#include <nlohmann/json.hpp>

#include "platform/base/Files.h"
#include "platform/base/Numbers.h"

namespace vellmora {

Preferences::Preferences(std::string path) : _path(std::move(path)) {
    const auto stored = nlohmann::json::parse(ReadFile(_path).value_or(""), nullptr, false);
    if (!stored.is_object()) return;
    for (const auto& [key, value] : stored.items()) {
        if (value.is_number_integer()) _values[key] = Saturate<int>(value.get<double>());
    }
}

int Preferences::GetInt(const std::string& key, int fallback) const {
    const auto found = _values.find(key);
    return found == _values.end() ? fallback : found->second;
}

void Preferences::SetInt(const std::string& key, int value) {
    // Without the `contains` test, a first `SetInt(key, 0)` would match the zero that `operator[]`
    // has just inserted, and the new key would never be marked for saving.
    if (_values.contains(key) && _values[key] == value) return;
    _values[key] = value;
    _dirty = true;
}

void Preferences::Save() {
    if (_dirty) _dirty = !WriteFileAtomically(_path, nlohmann::json(_values).dump(2) + '\n');
}

}  // namespace vellmora
