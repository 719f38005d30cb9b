#pragma once

#include <map>
#include <string>

namespace vellmora {

/// Finds a sound's file by its name.
class SoundHandler {
public:
    SoundHandler();

    /// The resource path without its ending; null when neither the game nor the running choice event has such
    /// a sound.
    const std::string* GetClip(const std::string& clipName) const;

    /// The sounds that all choice events share, and those of one.
    void LoadEventsSounds(const std::string& directory);
    void UnloadEventsSounds();
    bool IsEventSoundsLoaded() const { return !_eventsSounds.empty(); }

private:
    using Table = std::map<std::string, std::string>;
    static void Fill(Table& table, const std::string& folder);

    Table _sounds;
    Table _eventsSounds;
};

}  // namespace vellmora
