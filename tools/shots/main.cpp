// Renders the game's screens into build/shots. Arguments choose series by the start of their names.

#include <algorithm>
#include <iostream>

#include "Filmstrips.h"
#include "Shoot.h"
#include "desktop/video/OffscreenDisplay.h"

using namespace vellmora;

namespace {

/// Whether there was nothing to complain of.
bool Play(const std::string& name, void (*play)(Shoot&), OffscreenDisplay& display,
          const std::string& language, const std::string& suffix) {
    Shoot shoot(display, language, suffix);
    try {
        play(shoot);
    } catch (const std::exception& error) {
        // A series that throws counts as a complaint and does not stop the rest. The extra picture
        // shows where it got stuck, if a game is running to be drawn.
        shoot.Complaints.emplace_back(error.what());
        if (shoot.IsRunning()) shoot.Snap(name + "-stuck");
    }
    shoot.Kill();
    for (const auto* lines : {&shoot.Complaints, &shoot.Defects}) {
        for (const std::string& line : *lines) std::cerr << name << suffix << ": " << line << '\n';
    }
    return shoot.Complaints.empty() && shoot.Defects.empty();
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> wanted(argv + 1, argv + argc);
    const auto isWanted = [&wanted](const std::string& name) {
        const auto chooses = [&name](const std::string& start) { return name.starts_with(start); };
        // No arguments choose everything. Otherwise one matching start is enough: "offer-x"
        // chooses only offer-x3, while "offer" chooses all the offer series.
        return wanted.empty() || std::ranges::any_of(wanted, chooses);
    };
    const std::vector<std::string> complaints = ShootFilmstrips(isWanted);
    for (const std::string& line : complaints) std::cerr << line << '\n';
    bool clean = complaints.empty();
    for (const auto& [name, play] : Series::All()) {
        if (!isWanted(name)) continue;
        for (const bool tall : {false, true}) {
            for (const std::string language : {"en", "ru"}) {
                // 540 by 960 is 16:9 and 540 by 1200 is 20:9. A new display for each run outlives
                // the Shoot that points to it.
                OffscreenDisplay display(540, tall ? 1200 : 960, FolderResources::BesideExecutable());
                // Play stands on the left of &&, so it runs even after an earlier failure has made
                // clean false.
                clean = Play(name, play, display, language, "." + language + (tall ? ".tall" : "")) && clean;
            }
        }
    }
    return clean ? 0 : 1;
}
