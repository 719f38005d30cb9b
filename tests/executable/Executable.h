#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <map>
#include <optional>
#include <string_view>

#include "desktop/storage/SqliteConnection.h"
#include "executable/Process.h"
#include "platform/base/DateTime.h"
#include "platform/base/Strings.h"

namespace vellmora {

/// The real executable, on an X server of its own.
class Executable : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(Eventually([this] { return _server.Output().ends_with('\n'); })) << _server.Errors();
        Display = "DISPLAY=:" + std::string(Trim(_server.Output()));
        WriteSettings(R"("Internet": "offline")");
    }

    /// As the game reads the clock.
    static DateTime Now() {
        using namespace std::chrono;
        return DateTime::FromUnixMilliseconds(
            duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count());
    }

    /// A stray click must not open a browser.
    void WriteSettings(const std::string& members) const {
        WriteFileAtomically(Home / "vellmora/settings.json", R"({"PrivacyUrl": "", )" + members + "}");
    }

    /// Notes where the log stands, so that what this start logs is not taken for what an earlier one did.
    Process Launch(const std::string& program = VELLMORA_EXECUTABLE) {
        _loggedAtLaunch = Log().size();
        return {{program},
                {Display, "XDG_DATA_HOME=" + Home.Path, "HOME=" + Home.Path, "SDL_AUDIODRIVER=dummy"}};
    }

    /// Once the last start shows its main scene, whose first frame weighs the save notice, and has saved.
    bool ReachesTheMainScene(Process& game) const {
        Eventually([&] { return game.HasEnded() || Notice(); });
        // A first start commits its session at the end of the frame that begins it.
        return !game.HasEnded() && Notice() && Eventually([this] { return !Document("sessionId").empty(); });
    }

    /// What the save notice of the last start told, once it has weighed how the save opened: empty for
    /// nothing.
    std::string Told(Process& game) const {
        Eventually([&] { return game.HasEnded() || Notice(); });
        // It may have told just before it ended.
        if (const std::optional<std::string> told = Notice()) return *told;
        ADD_FAILURE() << "The start ended before its save notice was weighed\n"
                      << game.Errors() << Log().substr(_loggedAtLaunch);
        return "(nothing weighed)";
    }

    std::string Xdotool(Process::Words arguments) const {
        arguments.insert(arguments.begin(), "xdotool");
        Process tool(std::move(arguments), {Display});
        EXPECT_EQ(tool.ExitCode(), 0) << tool.Errors();
        return std::string(Trim(tool.Output()));
    }

    std::string Window() const {
        return Xdotool({"search", "--sync", "--onlyvisible", "--name", "^Vellmora$"});
    }

    /// Empty when the save has none with this id.
    std::string Document(const std::string& id) const {
        const auto rows =
            SqliteConnection(Home / "vellmora/data.db").Run("SELECT body FROM documents WHERE id = ?", {id});
        return rows.empty() ? "" : rows[0][0];
    }

    double SavedMoney() const {
        const std::string money = Document("money");
        return std::stod(money.substr(money.find("Value") + 7));
    }

    std::string Log() const { return ReadFile(Home / "vellmora/vellmora.log").value_or(""); }

    /// Held for a moment, as a finger is, in the window's pixels from its top left.
    void Press(const std::string& window, int x, int y) const {
        Xdotool({"mousemove", "--window", window, std::to_string(x), std::to_string(y), "mousedown", "1",
                 "sleep", "0.08", "mouseup", "1"});
    }

    /// Again and again until the condition holds, a second after a press at the most.
    bool PressUntil(const std::string& window, int x, int y, const std::function<bool()>& condition) const {
        using namespace std::chrono_literals;
        return Eventually([&] {
            Press(window, x, y);
            return Eventually(condition, 1s);
        });
    }

    /// Again and again until the log has the line. With `settled`, then until the log has that line too: a
    /// window that is still opening would take the next press for a touch on its overlay, which dismisses it.
    void PressUntilLogged(const std::string& window, int x, int y, const std::string& line,
                          const std::string& settled = "") const {
        const std::size_t logged = Log().size();
        ASSERT_TRUE(PressUntil(window, x, y, [&] { return Log().find(line, logged) != std::string::npos; }))
            << line << "\n"
            << Log().substr(logged);
        if (settled.empty()) return;
        ASSERT_TRUE(Eventually([&] { return Log().find(settled, logged) != std::string::npos; }))
            << settled << "\n"
            << Log().substr(logged);
    }

    /// A flick up the banknote stack, a frame or so for each step of the finger.
    void Swipe(const std::string& window) const {
        Process::Words flick{"mousemove", "--window", window, "270", "624", "mousedown", "1"};
        for (const char* y : {"528", "432", "336"}) {
            flick.insert(flick.end(), {"sleep", "0.04", "mousemove", "--window", window, "270", y});
        }
        flick.insert(flick.end(), {"sleep", "0.04", "mouseup", "1"});
        Xdotool(std::move(flick));
    }

    /// Does what each wait of the first-run tutorial that the log tells of asks for, from the log's length
    /// `from` until the tutorial hands over to the main screen. A press is repeated only while the log tells
    /// of nothing newer, so one that the game took is never taken twice.
    void PlayTheFirstRunTutorial(const std::string& window, std::size_t from) const {
        using namespace std::chrono_literals;
        // Where each target of the arrow stands while the tutorial runs.
        static const std::map<std::string, std::pair<int, int>, std::less<>> targets{
            {"Bars/Dock/BottomBar/Business", {72, 910}},
            {"Bars/Dock/BottomBar/Safe", {204, 910}},
            {"Bars/Dock/BottomBar/Buildings", {336, 910}},
            {"Bars/Dock/BottomBar/Shop", {468, 910}},
            {"MenuLayer/Menu/Body/View/Content/Items/Row0/Button", {436, 474}},
            {"MenuLayer/Menu/Body/View/Content/Items/Cells/booster_jackpot", {89, 481}},
            {"Hud/Boosters/Jackpot", {52, 211}},
        };
        const auto deadline = std::chrono::steady_clock::now() + 240s;
        while (Log().find("goto GameState", from) == std::string::npos) {
            ASSERT_LT(std::chrono::steady_clock::now(), deadline) << Log().substr(from);
            const auto [said, told] = LastTutorialLine(from);
            const auto answered = [&, before = told] { return LastTutorialLine(from).second != before; };
            if (said == "The terms wait for an answer") {
                Press(window, 270, 752);
            } else if (said.starts_with("The line ") && said.ends_with(" waits for a tap")) {
                // Any touch closes a line; this one lands on the banknotes, which a touch alone leaves be.
                Press(window, 270, 624);
            } else if (said.starts_with("The tutorial waits for swipes")) {
                Swipe(window);
                continue;
            } else if (said.starts_with("The arrow points at ")) {
                const auto target =
                    targets.find(said.substr(std::string_view("The arrow points at ").size()));
                ASSERT_NE(target, targets.end()) << said;
                Press(window, target->second.first, target->second.second);
            } else if (said == "The booster window waits for a choice") {
                // Its button for the takings without a video.
                Press(window, 147, 667);
            }
            Eventually(answered, 2s);
        }
    }

    std::map<std::string, std::filesystem::file_time_type> PlayerFiles() const {
        std::map<std::string, std::filesystem::file_time_type> files;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(Home / "vellmora")) {
            files[entry.path()] = entry.last_write_time();
        }
        return files;
    }

    /// As a crash of the X server, or the end of the desktop session, takes it.
    void LoseTheDisplay() { _server.Signal(SIGKILL); }

    ScratchFolder Home;
    std::string Display;

private:
    /// None until the save notice of the last start has weighed how the save opened.
    std::optional<std::string> Notice() const {
        static constexpr std::string_view telling = "The save notice tells ";
        const std::string log = Log();
        const std::size_t told = log.find(telling, _loggedAtLaunch);
        const std::size_t silent = log.find("The save notice has nothing to tell", _loggedAtLaunch);
        if (silent < told) return "";
        if (told == std::string::npos) return std::nullopt;
        const std::size_t begin = told + telling.size();
        // A line still being written is not read.
        const std::size_t end = log.find('\n', begin);
        if (end == std::string::npos) return std::nullopt;
        return log.substr(begin, end - begin);
    }

    /// The last line that the tutorial's windows, lines and arrow logged, and how many they have logged.
    std::pair<std::string, std::size_t> LastTutorialLine(std::size_t from) const {
        static constexpr std::string_view tellers[] = {"The terms ", "The line ", "The tutorial ",
                                                       "The arrow ", "The booster window "};
        const std::string log = Log();
        std::pair<std::string, std::size_t> last;
        for (std::size_t start = from, end = 0; (end = log.find('\n', start)) != std::string::npos;
             start = end + 1) {
            const std::string_view line = std::string_view(log).substr(start, end - start);
            for (const std::string_view teller : tellers) {
                if (const std::size_t at = line.find(teller); at != std::string_view::npos) {
                    last = {std::string(line.substr(at)), last.second + 1};
                    break;
                }
            }
        }
        return last;
    }

    std::size_t _loggedAtLaunch = 0;
    Process _server{
        {"Xvfb", "-displayfd", "1", "-screen", "0", "1280x1200x24", "-nolisten", "tcp", "-noreset"},
        {"PATH=/usr/bin:/bin"}};
};

}  // namespace vellmora
