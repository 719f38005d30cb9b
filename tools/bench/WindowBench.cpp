#include "WindowBench.h"

#include <fmt/format.h>

#include <fmt/ranges.h>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "desktop/system/SystemClock.h"
#include "executable/Process.h"
#include "harness/Save.h"
#include "platform/base/Strings.h"

// Last, since they define words as macros.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace vellmora {

namespace {

using namespace std::chrono_literals;
using Words = Process::Words;
using Steady = std::chrono::steady_clock;

/// The window's figures alternate with the bare window's, so that a change in the machine's load shows as
/// spread rather than as a difference.
constexpr int Rounds = 3;
constexpr auto Settling = 5s;
constexpr auto Span = 20s;
constexpr auto Patience = 15s;

constexpr double MostTimesBare = 1.10;
constexpr double MostMoreMegabytes = 120;
constexpr double LongestAnswerSeconds = 1.5;
constexpr double MostMinimisedShare = 0.01;

std::string Beside(const std::string& name) {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / name;
}

double Seconds(Steady::duration span) {
    return std::chrono::duration<double>(span).count();
}

/// Where the windows open: the session's display, or else a virtual one of this program's own.
class Screen {
public:
    Screen() {
        if (const char* display = std::getenv("DISPLAY"); display != nullptr && *display != '\0') {
            Display = std::string("DISPLAY=") + display;
            return;
        }
        _server.emplace(
            Words{"Xvfb", "-displayfd", "1", "-screen", "0", "1280x1200x24", "-nolisten", "tcp", "-noreset"},
            Words{"PATH=/usr/bin:/bin"});
        if (!Eventually([this] { return _server->Output().ends_with('\n'); }, Patience))
            throw std::runtime_error("Xvfb does not start: " + _server->Errors());
        Display = "DISPLAY=:" + std::string(Trim(_server->Output()));
    }

    /// The output; none when it fails.
    std::optional<std::string> Tool(Words arguments) const {
        arguments.insert(arguments.begin(), "xdotool");
        Process tool(std::move(arguments), {Display});
        if (tool.ExitCode() != 0) return std::nullopt;
        return std::string(Trim(tool.Output()));
    }

    /// What a part of a window shows, in fractions of its size from its top left. Empty while it cannot be
    /// read, as when the window is not mapped.
    std::vector<char> Pixels(const std::string& window, double left, double top, double right,
                             double bottom) const {
        if (!_connection) {
            _connection = {XOpenDisplay(Display.substr(Display.find('=') + 1).c_str()), XCloseDisplay};
            // A window that went away is no reason to end.
            XSetErrorHandler([](::Display*, XErrorEvent*) { return 0; });
        }
        const auto id = std::stoul(window);
        XWindowAttributes attributes{};
        if (!_connection || !XGetWindowAttributes(_connection.get(), id, &attributes)) return {};
        const auto at = [](double share, int size) { return static_cast<int>(share * size); };
        const int x = at(left, attributes.width);
        const int y = at(top, attributes.height);
        const auto width = static_cast<unsigned>(at(right, attributes.width) - x);
        const auto height = static_cast<unsigned>(at(bottom, attributes.height) - y);
        XImage* image = XGetImage(_connection.get(), id, x, y, width, height, AllPlanes, ZPixmap);
        if (image == nullptr) return {};
        std::vector<char> pixels(image->data,
                                 image->data + static_cast<std::ptrdiff_t>(image->bytes_per_line) * height);
        XDestroyImage(image);
        return pixels;
    }

    /// The X server's processor time so far; none when the server is not this program's.
    std::optional<double> ServerSeconds() const {
        return _server ? std::optional(_server->ProcessorSeconds()) : std::nullopt;
    }

    std::string Display;

private:
    std::optional<Process> _server;
    mutable std::shared_ptr<::Display> _connection;
};

/// Processor time in seconds: of the whole process, and of the threads of a software rasteriser, which do
/// the drawing when there is no graphics card.
struct Times {
    double All = 0;
    double Drawing = 0;
    bool HasDrawingThreads = false;
};

Times TimesOf(pid_t id) {
    Times times;
    timespec used{};
    clockid_t clock{};
    if (clock_getcpuclockid(id, &clock) == 0 && clock_gettime(clock, &used) == 0)
        times.All = static_cast<double>(used.tv_sec) + static_cast<double>(used.tv_nsec) / 1e9;
    for (const auto& thread : std::filesystem::directory_iterator(fmt::format("/proc/{}/task", id))) {
        std::string name;
        std::ifstream(thread.path() / "comm") >> name;
        if (!name.starts_with("llvmpipe") && !name.starts_with("softpipe")) continue;
        double nanoseconds = 0;
        std::ifstream(thread.path() / "schedstat") >> nanoseconds;
        times.Drawing += nanoseconds / 1e9;
        times.HasDrawingThreads = true;
    }
    return times;
}

double ResidentMegabytes(pid_t id) {
    std::ifstream status(fmt::format("/proc/{}/status", id));
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmRSS:")) return std::strtod(line.c_str() + 6, nullptr) / 1024;
    }
    return NAN;
}

/// Shares of one core, over a span of wall time.
struct Usage {
    double Share = 0;
    double DrawingShare = 0;
    bool HasDrawingThreads = false;
    std::optional<double> ServerShare;
    double ResidentMegabytes = 0;
};

Usage Watch(const Screen& screen, pid_t id) {
    const Times before = TimesOf(id);
    const auto serverBefore = screen.ServerSeconds();
    const auto start = Steady::now();
    std::this_thread::sleep_for(Span);
    const Times after = TimesOf(id);
    const auto serverAfter = screen.ServerSeconds();
    const double wall = Seconds(Steady::now() - start);
    Usage usage{.Share = (after.All - before.All) / wall,
                .DrawingShare = (after.Drawing - before.Drawing) / wall,
                .HasDrawingThreads = after.HasDrawingThreads,
                .ResidentMegabytes = ResidentMegabytes(id)};
    if (serverBefore && serverAfter) usage.ServerShare = (*serverAfter - *serverBefore) / wall;
    return usage;
}

struct GameRound {
    Usage Idle;
    Usage Minimised;
    /// From the launch.
    double MainScene = NAN;
    double Answered = NAN;
    std::string Size;
};

/// A returning player's save, so that the main screen is what the game starts on.
class PlayerHome {
public:
    PlayerHome() {
        std::filesystem::create_directories(Folder());
        // A stray click must not open a browser.
        WriteFileAtomically(Folder() + "/settings.json", R"({"Internet": "offline", "PrivacyUrl": ""})");
        const auto gameData = ReadFile(Beside("res/GameData.json"));
        if (!gameData) throw std::runtime_error("The game's resources are not built");
        Save().PastTutorial().WriteTo(Folder(), *gameData, SystemClock().Now());
    }

    std::string Folder() const { return _home / "vellmora"; }
    const std::string& Path() const { return _home.Path; }

private:
    ScratchFolder _home;
};

/// The real executable on a returning player's save.
class Game {
public:
    explicit Game(const Screen& screen)
        : _screen(screen),
          _launch(std::chrono::system_clock::now()),
          _process({Beside("vellmora")}, {screen.Display, "XDG_DATA_HOME=" + _home.Path(),
                                          "HOME=" + _home.Path(), "SDL_AUDIODRIVER=dummy"}) {}

    pid_t Id() const { return _process.Id(); }
    double SinceLaunch() const { return Seconds(std::chrono::system_clock::now() - _launch); }

    /// Taps the banknote stack until a tap is paid for, which is when the main screen answers: the purse at
    /// the top shows a new sum. The save is no witness, since it takes the money only now and then. Returns
    /// the seconds from the launch; none when the patience ran out.
    std::optional<double> TapUntilPaid(double patience) {
        const double deadline = SinceLaunch() + patience;
        while (SinceLaunch() < deadline) {
            if (_process.HasEnded()) throw std::runtime_error("The game ended: " + _process.Errors());
            if (!_window) {
                FindWindow();
                continue;
            }
            // A purse that changes by itself is still under the curtain, or counting; and the curtain, as it
            // lifts, changes the bar at the bottom too.
            const auto before = Purse();
            const auto bar = BottomBar();
            std::this_thread::sleep_for(50ms);
            if (before.empty() || Purse() != before) continue;
            Click(0.5, 0.55);
            if (Eventually([&] { return Purse() != before; }, 200ms) && BottomBar() == bar)
                return SinceLaunch();
        }
        return std::nullopt;
    }

    /// Closes the safe's window, which opens by itself a while after the start, with its lower button.
    void CloseSafe() { Click(0.5, 0.725); }

    void Minimise() const { _screen.Tool({"windowunmap", _window.value_or("")}); }

    /// When the game began its session on the main scene, as it wrote in its journal.
    double MainSceneStart() const {
        const std::string journal = ReadFile(_home.Folder() + "/journal/analytics.jsonl").value_or("");
        const auto line = journal.find(R"({"name":"Session start")");
        if (line == std::string::npos) return NAN;
        const auto written = std::chrono::system_clock::time_point(std::chrono::milliseconds(
            nlohmann::json::parse(journal.substr(line, journal.find('\n', line) - line))
                .at("time")
                .get<std::int64_t>()));
        return Seconds(written - _launch);
    }

    std::string Size() const { return fmt::format("{}x{}", _width, _height); }

private:
    /// The sum in the purse, without the coin beside it.
    std::vector<char> Purse() const { return _screen.Pixels(*_window, 0.35, 0.035, 0.7, 0.075); }
    /// The name under the first button, which stays as it is on the main screen.
    std::vector<char> BottomBar() const { return _screen.Pixels(*_window, 0.04, 0.955, 0.22, 0.985); }

    void FindWindow() {
        _window = _screen.Tool({"search", "--onlyvisible", "--name", "^Vellmora$"});
        if (!_window) return;
        const auto geometry = _screen.Tool({"getwindowgeometry", "--shell", *_window}).value_or("WIDTH=");
        std::sscanf(geometry.c_str() + geometry.find("WIDTH="), "WIDTH=%d\nHEIGHT=%d", &_width, &_height);
    }

    /// At fractions of the window from its top left.
    void Click(double x, double y) const {
        _screen.Tool({"mousemove", "--window", *_window, std::to_string(static_cast<int>(x * _width)),
                      std::to_string(static_cast<int>(y * _height)), "click", "1"});
    }

    const Screen& _screen;
    const PlayerHome _home;
    const std::chrono::system_clock::time_point _launch;
    Process _process;
    std::optional<std::string> _window;
    int _width = 0;
    int _height = 0;
};

GameRound PlayGame(const Screen& screen) {
    GameRound round;
    Game game(screen);
    const auto answered = game.TapUntilPaid(Seconds(Patience));
    if (!answered) throw std::runtime_error("The game's main screen does not pay for a tap");
    round.Answered = *answered;
    round.MainScene = game.MainSceneStart();
    round.Size = game.Size();

    // The safe opens once the player has not tapped for five seconds, and ten after the start; it slides in.
    std::this_thread::sleep_for(std::chrono::duration<double>(round.Answered + 13 - game.SinceLaunch()));
    const auto uncovered = [&game] { return game.TapUntilPaid(1).has_value(); };
    for (int attempt = 0; !uncovered(); ++attempt) {
        if (attempt == 5) throw std::runtime_error("The safe's window did not close");
        game.CloseSafe();
    }
    std::this_thread::sleep_for(Settling);
    round.Idle = Watch(screen, game.Id());
    if (!uncovered()) throw std::runtime_error("Something covered the idle main screen");

    game.Minimise();
    std::this_thread::sleep_for(Settling);
    round.Minimised = Watch(screen, game.Id());
    return round;
}

Usage RunBare(const Screen& screen, const std::string& size) {
    const ScratchFolder home;
    const auto x = size.find('x');
    Process bare({Beside("bench_bare"), size.substr(0, x), size.substr(x + 1)},
                 {screen.Display, "HOME=" + home.Path});
    std::this_thread::sleep_for(Settling);
    if (bare.HasEnded()) throw std::runtime_error("The bare window does not open: " + bare.Errors());
    return Watch(screen, bare.Id());
}

std::string Spread(const std::vector<double>& values, std::string_view unit, double scale = 1) {
    const auto [least, most] = std::ranges::minmax(values);
    return fmt::format("{:.3g}-{:.3g}{} over {} rounds", least * scale, most * scale, unit, values.size());
}

std::vector<double> Each(const auto& rounds, const auto& figure) {
    std::vector<double> values;
    values.reserve(rounds.size());
    for (const auto& round : rounds) values.push_back(figure(round));
    return values;
}

/// A figure of each game's round against the bare round beside it.
std::vector<double> EachAgainstBare(const std::vector<GameRound>& games, const std::vector<Usage>& bares,
                                    const auto& figure) {
    std::vector<double> values;
    values.reserve(games.size());
    for (std::size_t i = 0; i < games.size(); ++i) values.push_back(figure(games[i].Idle, bares[i]));
    return values;
}

}  // namespace

void MeasureWindow(Figures& figures) {
    const Screen screen;
    std::vector<GameRound> games;
    std::vector<Usage> bares;
    std::vector<std::string> failures;
    // A launch that fails is told, and another takes its place, a few times.
    while (games.size() < Rounds && failures.size() < Rounds) {
        try {
            GameRound game = PlayGame(screen);
            bares.push_back(RunBare(screen, game.Size));
            games.push_back(std::move(game));
        } catch (const std::runtime_error& error) {
            failures.emplace_back(error.what());
        }
    }
    if (games.empty())
        throw std::runtime_error("No launch of the game could be measured: " + failures.front());

    figures.Heading(
        fmt::format("The game's window beside a bare one of {} that blends three layers and 200 sprites, "
                    "both at 30 frames a second, {} s each after {} s of settling",
                    games.front().Size, Span.count(), Settling.count()));
    const auto ratios = EachAgainstBare(
        games, bares, [](const Usage& game, const Usage& bare) { return game.Share / bare.Share; });
    figures.Note(fmt::format("the game uses {:.0f} % of a core ({}), the bare window {:.0f} % ({})",
                             Median(Each(games, [](const GameRound& g) { return g.Idle.Share; })) * 100,
                             Spread(Each(games, [](const GameRound& g) { return g.Idle.Share; }), " %", 100),
                             Median(Each(bares, [](const Usage& u) { return u.Share; })) * 100,
                             Spread(Each(bares, [](const Usage& u) { return u.Share; }), " %", 100)));
    figures.AtMost("idle main screen, processor time / the bare's", Median(ratios), MostTimesBare, "x",
                   Spread(ratios, "x"));
    const auto extra = EachAgainstBare(games, bares, [](const Usage& game, const Usage& bare) {
        return game.ResidentMegabytes - bare.ResidentMegabytes;
    });
    figures.AtMost(
        "resident memory beyond the bare's", Median(extra), MostMoreMegabytes, "MB",
        fmt::format("{:.0f} MB against {:.0f} MB; {}",
                    Median(Each(games, [](const GameRound& g) { return g.Idle.ResidentMegabytes; })),
                    Median(Each(bares, [](const Usage& u) { return u.ResidentMegabytes; })),
                    Spread(extra, " MB")));
    const auto answers = Each(games, [](const GameRound& g) { return g.Answered; });
    figures.AtMost(
        "main screen answers: a tap on the stack paid", Median(answers), LongestAnswerSeconds, "s",
        fmt::format("from the launch, {}; the main scene's session began at {:.2f} s", Spread(answers, " s"),
                    Median(Each(games, [](const GameRound& g) { return g.MainScene; }))));

    figures.AtMost("launches that failed", static_cast<double>(failures.size()), 0, "",
                   fmt::format("of {}{}{}", games.size() + failures.size(), failures.empty() ? "" : ": ",
                               fmt::join(failures, "; ")));

    figures.Heading("The game's window hidden, which minimises it");
    const auto minimised = Each(games, [](const GameRound& g) { return g.Minimised.Share; });
    figures.Under("processor time, share of a core", Median(minimised) * 100, MostMinimisedShare * 100, "%",
                  Spread(minimised, " %", 100));
    if (games.front().Minimised.HasDrawingThreads) {
        const auto drawing = Each(games, [](const GameRound& g) { return g.Minimised.DrawingShare; });
        figures.AtMost("the rasteriser's threads, share of a core", *std::ranges::max_element(drawing) * 100,
                       0, "%", "the most of any round");
    }
    if (games.front().Minimised.ServerShare) {
        figures.Note(fmt::format(
            "the X server meanwhile used {:.2f} % of a core, against {:.1f} % while the game "
            "was on screen",
            Median(Each(games, [](const GameRound& g) { return *g.Minimised.ServerShare; })) * 100,
            Median(Each(games, [](const GameRound& g) { return *g.Idle.ServerShare; })) * 100));
    }
}

}  // namespace vellmora
