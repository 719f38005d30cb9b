#pragma once

namespace vellmora {

class Audio;
class Cipher;
class Clock;
class Display;
class Input;
class Network;
class Notifier;
class Preferences;
class Resources;
struct Settings;
class Storage;
class System;

/// The machine that the game runs on. Everything here outlives the engine.
struct Devices {
    vellmora::Display& Display;
    vellmora::Input& Input;
    vellmora::Audio& Audio;
    vellmora::Clock& Clock;
    vellmora::Resources& Resources;
    vellmora::Storage& Storage;
    vellmora::Preferences& Preferences;
    vellmora::Network& Network;
    vellmora::Cipher& Cipher;
    vellmora::Notifier& Notifier;
    vellmora::System& System;
    const vellmora::Settings& Settings;
};

/// The devices of the running engine.
const Devices& Device();

}  // namespace vellmora
