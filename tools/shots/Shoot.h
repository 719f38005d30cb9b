#pragma once

#include "core/Context.h"
#include "harness/Player.h"

namespace vellmora {

class OffscreenDisplay;

/// A player with a camera, for one run through a series of screens.
class Shoot : public Player {
public:
    Shoot(OffscreenDisplay& display, std::string language, std::string fileSuffix);

    /// Writes build/shots/<name>.<language>[.tall].png, and notes the texts that are cramped.
    void Snap(const std::string& name);

    /// Opens the menu on a tab, as its button in the bottom bar does, and waits for the list to slide in.
    void OpenTab(ItemInfoTypes tab);
    /// Turns the wheel over the open list; negative notches scroll up.
    void ScrollDown(float notches);

    std::vector<std::string> Complaints;

private:
    OffscreenDisplay& _display;
    std::string _fileSuffix;
};

/// A static one of these adds a series to the tool. It is played in English and Russian, at 16:9 and 20:9.
struct Series {
    Series(std::string name, void (*play)(Shoot&));

    static std::map<std::string, void (*)(Shoot&)>& All();
};

}  // namespace vellmora
