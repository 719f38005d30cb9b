#pragma once

// The devices of a phone that exists only in memory, and whose time moves only when it is told to.

#include <array>
#include <map>
#include <set>
#include <utility>

#include "desktop/system/FolderResources.h"
#include "platform/device/Audio.h"
#include "platform/device/Clock.h"
#include "platform/device/Display.h"
#include "platform/device/Input.h"
#include "platform/device/Network.h"
#include "platform/device/Notifier.h"
#include "platform/device/System.h"

namespace vellmora {

struct VirtualClock final : Clock {
    /// What the time servers say: noon on the first of June 2030, to begin with.
    DateTime TrueTime = DateTime::FromUnixMilliseconds(1'906'545'600'000);
    /// How far the player has set the device's clock ahead.
    TimeSpan Skew;

    DateTime Now() const override { return TrueTime + Skew; }
};

struct ScriptedInput final : Input {
    std::vector<InputEvent> Pending;

    std::vector<InputEvent> Poll() override { return std::exchange(Pending, {}); }
};

/// Draws nothing itself, and passes frames on to a real display when it has one.
struct VirtualDisplay final : Display {
    Vec2 Size{540, 960};
    Display* Real = nullptr;

    Vec2 SizeInPixels() const override { return Real != nullptr ? Real->SizeInPixels() : Size; }
    void Present(const DrawList& frame) override;
    void ReleaseUnusedPages() override;
};

/// Every clip that does not loop lasts half a second.
class VirtualAudio final : public Audio {
public:
    explicit VirtualAudio(const VirtualClock& clock) : _clock(clock) {}

    /// By the sound's name: how often it was started.
    std::map<std::string, int> Started;
    /// 0 when the sound is not playing.
    float VolumeOf(const std::string& name) const;

    void Play(int voice, const std::string& clip, float volume, bool loop) override;
    void Stop(int voice) override { _voices.at(voice) = {}; }
    void SetVolume(int voice, float volume) override { _voices.at(voice).Volume = volume; }
    bool IsPlaying(int voice) const override { return _clock.TrueTime < _voices.at(voice).Ends; }
    void Unload(const std::string& clip) override;

private:
    struct Voice {
        std::string Name;
        float Volume = 0;
        DateTime Ends;
    };

    const VirtualClock& _clock;
    std::array<Voice, VoiceCount> _voices;
};

/// What a time server answers at that time.
std::string TimeDatagram(DateTime time);

/// Answers in the next frame: datagrams as a time server does, and requests from `Pages`.
class VirtualNetwork final : public Network {
public:
    explicit VirtualNetwork(const VirtualClock& clock) : _clock(clock) {}

    bool Reachable = true;
    std::map<std::string, std::string> Pages;
    /// Addresses whose requests are never answered while the network is reachable, as a server that hangs.
    /// A host's datagrams are answered once it is taken out, as a slow time server's are.
    std::set<std::string> Stalled;

    /// As when the process dies.
    void Abandon() {
        _answers.clear();
        _datagrams.clear();
    }

    bool IsReachable() const override { return Reachable; }
    HttpResult GetBlocking(const std::string& url, int timeoutMilliseconds) override;
    void Get(const std::string& url, int timeoutMilliseconds,
             std::function<void(HttpResult)> answer) override;
    void Exchange(const std::string& host, int port, std::string request, int timeoutMilliseconds,
                  std::function<void(std::optional<std::string>)> answer) override;
    void Deliver() override;

private:
    const VirtualClock& _clock;
    std::vector<std::function<void()>> _answers;
    /// By host.
    std::vector<std::pair<std::string, std::function<void()>>> _datagrams;
};

struct VirtualNotifier final : Notifier {
    std::vector<Notification> Scheduled;

    void Register(const NotificationChannel& /*channel*/) override {}
    void Schedule(const Notification& notification) override { Scheduled.push_back(notification); }
    void CancelAll() override { Scheduled.clear(); }
};

struct VirtualSystem final : System {
    std::string Folder;
    std::string Tongue = "en";
    std::vector<std::string> OpenedUrls;
    std::string Clipboard;

    std::string Language() const override { return Tongue; }
    std::string DataFolder() const override { return Folder; }
    void OpenUrl(const std::string& url) override { OpenedUrls.push_back(url); }
    void CopyToClipboard(const std::string& text) override { Clipboard = text; }
};

/// The baked files, some of which a test may replace.
struct VirtualResources final : Resources {
    FolderResources Baked{FolderResources::BesideExecutable()};
    std::map<std::string, std::string> Replaced;

    std::optional<std::string> Read(const std::string& path) const override;
    std::vector<std::string> List(const std::string& folder) const override { return Baked.List(folder); }
};

}  // namespace vellmora
