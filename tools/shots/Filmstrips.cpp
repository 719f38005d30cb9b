/*
 * Renders the steps of choice events as sheets of small frames, one picture file for each step.
 * For each wanted step ShootFilmstrips sets up a display, a phone and a screening, and a Filmstrip
 * plays them row by row. A row is played twice: once to learn how long it lasts, then again to
 * take frames at even distances. The frames are shrunk into one pixel buffer, which is saved after
 * the last row.
 */
#include "Filmstrips.h"

#include <algorithm>

#include "core/gamedata/GameDataReader.h"
#include "core/gamedata/Gd.h"
#include "desktop/video/OffscreenDisplay.h"
#include "fixtures/GameDataFiles.h"
#include "harness/Screening.h"

namespace vellmora {

namespace {

using Pixel = OffscreenDisplay::Pixel;

constexpr int ScreenWidth = 540;
constexpr int ScreenHeight = 960;
/// A frame is the part of the screen above the answers, at half size.
constexpr int FrameWidth = ScreenWidth / 2;
// Six tenths of 960 is 576, halved to 288. Multiplying first keeps the whole-number division
// exact.
constexpr int FrameHeight = ScreenHeight * 6 / 10 / 2;
constexpr int Gap = 4;
constexpr int Columns = 7;
// One row for the way in and one for each answer.
constexpr int Rows = 1 + EventsSceneInfo::AnswerCount;
// Each frame brings its gap on the right and below, so a strip is 7 * (270 + 4) = 1918 wide.
constexpr int StripWidth = Columns * (FrameWidth + Gap);
constexpr int StripHeight = Rows * (FrameHeight + Gap);
/// Some entries call back before their actors have arrived.
constexpr double ShortestRow = 2;

// Holds the pixels of one sheet. It keeps references to the display and the phone, which must
// outlive it.
class Filmstrip {
public:
    Filmstrip(OffscreenDisplay& display, Phone& phone) : _display(display), _phone(phone) {}

    /// Row 0 is the way in. A rehearsal tells how far apart the frames must be.
    void ShootRow(Screening& screening, int step, int row) {
        Begin(screening, step, row);
        // If the callback never comes the row is taken as 2 s long, and shorter ones are stretched
        // to that as well.
        const double seconds = std::max(screening.RunToCallback().value_or(0), ShortestRow);
        // Begins again from the same point, so that the second playing matches the one just timed.
        Begin(screening, step, row);
        double played = 0;
        for (int column = 0; column < Columns; ++column) {
            // The last frame comes just before the end, where actors may be switched off.
            const double due = (seconds - 3 * Phone::FrameSeconds) * (column + 1) / Columns;
            // played carries on from column to column, so each frame plays only what is left up to
            // its own moment.
            for (; played < due; played += Phone::FrameSeconds) _phone.Frame();
            Expose(row, column);
        }
        _phone.Wait(1);
    }

    void Save(const std::string& name) {
        OffscreenDisplay::SavePng(VELLMORA_SOURCE_DIR "/build/shots/" + name + ".png", _pixels, StripWidth);
    }

private:
    static void Begin(Screening& screening, int step, int row) {
        // The way in must be seen from the step before, and step 1 has none, so it starts from
        // itself. For step 3, row 0 retries 2 and enters 3, while row 2 retries 3 and plays answer
        // 2.
        screening.Retry(row == 0 ? std::max(step - 1, 1) : step);
        row == 0 ? screening.Enter(step) : screening.Play(step, row);
    }

    void Expose(int row, int column) {
        // The screen must be drawn before it is read, or the frame would show an older picture.
        Engine::Current().Draw();
        const std::vector<Pixel> screen = _display.ReadPixels();
        for (int y = 0; y < FrameHeight; ++y) {
            for (int x = 0; x < FrameWidth; ++x) {
                const int from = 2 * (y * ScreenWidth + x);
                Pixel& to =
                    _pixels[(row * (FrameHeight + Gap) + y) * StripWidth + column * (FrameWidth + Gap) + x];
                for (int c = 0; c < 3; ++c) {
                    // Averages the four pixels. The sum can reach 1020, so it is narrowed to a
                    // byte only after the division. Alpha is left at the 255 it began with.
                    to[c] = static_cast<std::uint8_t>((screen[from][c] + screen[from + 1][c] +
                                                       screen[from + ScreenWidth][c] +
                                                       screen[from + ScreenWidth + 1][c]) /
                                                      4);
                }
            }
        }
    }

    OffscreenDisplay& _display;
    Phone& _phone;
    // Starts as opaque black, which is what remains visible in the gaps.
    std::vector<Pixel> _pixels =
        std::vector<Pixel>(std::size_t{StripWidth} * StripHeight, Pixel{0, 0, 0, 255});
};

}  // namespace

std::vector<std::string> ShootFilmstrips(const std::function<bool(const std::string&)>& isWanted) {
    std::vector<std::string> complaints;
    const auto gd = GameDataReader::Read(BuiltInGameData()).Data;
    for (const auto& [id, event] : gd->EventsBindInfo.CommonEventInfo) {
        for (int step = 1; step <= event.Length; ++step) {
            const std::string name = "film-" + id + "-" + std::to_string(step);
            // Asked before anything is set up, so an unwanted step costs no playing.
            if (!isWanted(name)) continue;
            // Declared before the phone, which is given a pointer to it, so it is destroyed after
            // the phone. Fresh objects for each step keep one strip from affecting the next.
            OffscreenDisplay display(ScreenWidth, ScreenHeight, FolderResources::BesideExecutable());
            Phone phone;
            phone.Display.Real = &display;
            Screening screening(phone, event.PrefabName);
            Filmstrip strip(display, phone);
            for (int row = 0; row < Rows; ++row) strip.ShootRow(screening, step, row);
            strip.Save(name);
            for (const std::string& defect : phone.Defects) complaints.push_back(name + ": " += defect);
        }
    }
    return complaints;
}

}  // namespace vellmora
