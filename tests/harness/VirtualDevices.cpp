/*
 * Stands in for a phone's sound, network, display and files. Sounds end and time servers answer by
 * the virtual clock, so nothing here waits for real time. Network requests are only queued when
 * made, and their answers are worked out and handed over in Deliver.
 */
#include "harness/VirtualDevices.h"

#include <filesystem>

namespace vellmora {

namespace {

std::string SoundName(const std::string& clip) {
    // "Sounds/click.wav" becomes "click".
    return std::filesystem::path(clip).stem();
}

}  // namespace

std::string TimeDatagram(DateTime time) {
    constexpr std::uint64_t MillisecondsFrom1900ToUnixEpoch = 2'208'988'800'000;
    const std::uint64_t since1900 = time.UnixMilliseconds() + MillisecondsFrom1900ToUnixEpoch;
    // Seconds in the upper 32 bits, the fraction of a second in the lower. The fraction is rounded
    // up so that a reader who rounds down gets the same millisecond: 1 ms is 4294967.296 parts,
    // and 4294967 would read back as 0.
    const std::uint64_t stamp = (since1900 / 1000) << 32U | (((since1900 % 1000) << 32U) + 999) / 1000;
    // The transmit time fills the last 8 of a time packet's 48 bytes, highest byte first.
    std::string datagram(40, '\0');
    for (int shift = 56; shift >= 0; shift -= 8) datagram += static_cast<char>(stamp >> shift);
    return datagram;
}

void VirtualDisplay::Present(const DrawList& frame) {
    if (Real != nullptr) Real->Present(frame);
}

void VirtualDisplay::ReleaseUnusedPages() {
    if (Real != nullptr) Real->ReleaseUnusedPages();
}

float VirtualAudio::VolumeOf(const std::string& name) const {
    for (int voice = 0; voice < VoiceCount; ++voice) {
        if (_voices[voice].Name == name && IsPlaying(voice)) return _voices[voice].Volume;
    }
    return 0;
}

void VirtualAudio::Play(int voice, const std::string& clip, float volume, bool loop) {
    // Measured in true time, so a skewed device clock does not shorten or stretch a sound.
    _voices.at(voice) = {SoundName(clip), volume, loop ? DateTime::Max() : _clock.TrueTime.AddSeconds(0.5)};
    ++Started[_voices[voice].Name];
}

void VirtualAudio::Unload(const std::string& clip) {
    for (Voice& voice : _voices) {
        if (voice.Name == SoundName(clip)) voice = {};
    }
}

HttpResult VirtualNetwork::GetBlocking(const std::string& url, int /*timeoutMilliseconds*/) {
    if (!Reachable || !Pages.contains(url)) return {.Error = "no answer"};
    return {.Body = Pages.at(url)};
}

void VirtualNetwork::Get(const std::string& url, int timeoutMilliseconds,
                         std::function<void(HttpResult)> answer) {
    // Dropped for good, unlike a stalled datagram, which stays queued.
    if (Reachable && Stalled.contains(url)) return;
    // The page is looked up on delivery, so a change to Pages or Reachable made after the request
    // still counts.
    _answers.emplace_back([=, this] { answer(GetBlocking(url, timeoutMilliseconds)); });
}

void VirtualNetwork::Exchange(const std::string& host, int /*port*/, std::string /*request*/,
                              int /*timeoutMilliseconds*/,
                              std::function<void(std::optional<std::string>)> answer) {
    _datagrams.emplace_back(host, [this, answer = std::move(answer)] {
        answer(Reachable ? std::optional(TimeDatagram(_clock.TrueTime)) : std::nullopt);
    });
}

void VirtualNetwork::Deliver() {
    // The queue is emptied before the answers run, so a request made by one of them waits for the
    // next delivery. A datagram it asks for still goes out in the loop below.
    for (const auto& answer : std::exchange(_answers, {})) answer();
    // An answer may ask again.
    for (auto& [host, answer] : std::exchange(_datagrams, {})) {
        // Without a network even a stalled host is answered, with nothing.
        if (Reachable && Stalled.contains(host)) {
            _datagrams.emplace_back(std::move(host), std::move(answer));
        } else {
            answer();
        }
    }
}

std::optional<std::string> VirtualResources::Read(const std::string& path) const {
    return Replaced.contains(path) ? Replaced.at(path) : Baked.Read(path);
}

}  // namespace vellmora
