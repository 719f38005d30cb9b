/*
 * Maps sound names to resource paths in two tables, one filled at construction and one loaded and
 * unloaded for events.
 */
#include "ui/audio/SoundHandler.h"

#include "platform/device/Audio.h"
#include "platform/device/Devices.h"
#include "platform/device/Resources.h"

namespace vellmora {

SoundHandler::SoundHandler() {
    Fill(_sounds, "Sounds");
}

void SoundHandler::Fill(Table& table, const std::string& folder) {
    const std::string prefix = folder + "/";
    for (const std::string& file : Device().Resources.List(folder)) {
        // "click.ogg" in "Sounds" becomes the name "click" with the path "Sounds/click".
        const std::string name = file.substr(0, file.rfind('.'));
        if (file.ends_with(".ogg")) table[name] = prefix + name;
    }
}

const std::string* SoundHandler::GetClip(const std::string& clipName) const {
    // The game's own sounds win over event sounds of the same name. A pointer to an event sound's
    // path ends with `UnloadEventsSounds`.
    for (const Table* table : {&_sounds, &_eventsSounds}) {
        if (const auto found = table->find(clipName); found != table->end()) return &found->second;
    }
    return nullptr;
}

void SoundHandler::LoadEventsSounds(const std::string& directory) {
    Fill(_eventsSounds, "Sounds/EventsUI");
    // Filled second, so the event's own sound replaces a shared one of that name.
    Fill(_eventsSounds, "Sounds/" + directory);
}

void SoundHandler::UnloadEventsSounds() {
    for (const auto& [name, path] : _eventsSounds) Device().Audio.Unload(path);
    _eventsSounds.clear();
}

}  // namespace vellmora
