/*
 * Carries out the steps that the series share and keeps the list of series. Snap draws, saves and
 * then checks the texts.
 */
#include "Shoot.h"

#include "core/input/Events.h"
#include "desktop/video/OffscreenDisplay.h"
#include "economy/menu/ButtonClickUtilities.h"

namespace vellmora {

Shoot::Shoot(OffscreenDisplay& display, std::string language, std::string fileSuffix)
    : _display(display), _fileSuffix(std::move(fileSuffix)) {
    // Only the address is kept, so the display must outlive this object.
    Display.Real = &display;
    System.Tongue = std::move(language);
}

void Shoot::Snap(const std::string& name) {
    Engine::Current().Draw();
    _display.SavePng(VELLMORA_SOURCE_DIR "/build/shots/" + name + _fileSuffix + ".png");
    for (const std::string& text : CrampedTexts()) Complaints.push_back(name + ": " += text);
}

void Shoot::OpenTab(ItemInfoTypes tab) {
    TheEvents().AddEvent(TapButton{ButtonClickUtilities::ToButtonClick(tab)});
    Wait(0.7);
}

void Shoot::ScrollDown(float notches) {
    Wheel(At(0.5f, 0.3f), -notches);
    Wait(0.3);
}

Series::Series(std::string name, void (*play)(Shoot&)) {
    // A name already in the map keeps its first series.
    All().emplace(std::move(name), play);
}

// Built on first call, so static Series objects in different files can register in whatever order
// they are initialised.
std::map<std::string, void (*)(Shoot&)>& Series::All() {
    static std::map<std::string, void (*)(Shoot&)> all;
    return all;
}

}  // namespace vellmora
