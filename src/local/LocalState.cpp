/*
 * Loads a JSON file of texts into a map and writes the map back on request. Setters touch only the
 * map in memory; Save compares it with a second map, the content last known to be on disk, and
 * writes when the two differ.
 */
#include "local/LocalState.h"

#include <filesystem>
#include <nlohmann/json.hpp>

#include "platform/base/Files.h"
#include "platform/device/Devices.h"
#include "platform/device/System.h"

namespace vellmora {

std::optional<LocalState::Texts> LocalState::Parse(std::string_view json) {
    // With exceptions turned off, malformed JSON gives a discarded value, which is not an object
    // and so ends as none.
    const auto object = nlohmann::json::parse(json, nullptr, false);
    if (!object.is_object()) return std::nullopt;
    Texts texts;
    for (const auto& [key, value] : object.items()) {
        // One value of another type rejects the whole file: {"a": "x", "b": 1} yields nothing, not
        // just "a".
        if (!value.is_string()) return std::nullopt;
        texts[key] = value;
    }
    return texts;
}

LocalState::LocalState(const std::string& name)
    : _path(Device().System.DataFolder() + "/services/" + name + ".json") {
    std::error_code unknown;
    // The link itself is looked at, not its target, so a dangling link counts as present and ends
    // as damage rather than as a missing file.
    if (std::filesystem::symlink_status(_path, unknown).type() == std::filesystem::file_type::not_found)
        return;
    const std::optional<std::string> content = ReadFile(_path);
    std::optional<Texts> texts = content ? Parse(*content) : std::nullopt;
    if (!texts) {
        _damage = content ? "it is not an object of texts" : "it cannot be read";
        return;
    }
    _texts = std::move(*texts);
    // Reached only after a good load. Otherwise both maps stay empty, and Save leaves the file
    // alone until a text is set.
    _saved = _texts;
}

std::optional<std::string> LocalState::Find(const std::string& key) const {
    const auto found = _texts.find(key);
    return found == _texts.end() ? std::nullopt : std::optional(found->second);
}

void LocalState::SetFlag(const std::string& key, bool on) {
    on ? Set(key, "yes") : Remove(key);
}

bool LocalState::Save() {
    if (_texts == _saved) return true;
    if (!WriteFileAtomically(_path, nlohmann::json(_texts).dump(2) + '\n')) return false;
    // Moved on only after a successful write, so a failed one is tried again at the next Save.
    _saved = _texts;
    return true;
}

}  // namespace vellmora
