#pragma once

#include <gtest/gtest.h>

#include <map>

#include "desktop/storage/SqliteConnection.h"
#include "executable/Process.h"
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

    /// A stray click must not open a browser.
    void WriteSettings(const std::string& members) const {
        WriteFileAtomically(Home / "vellmora/settings.json", R"({"PrivacyUrl": "", )" + members + "}");
    }

    Process Launch(const std::string& program = VELLMORA_EXECUTABLE) const {
        return {{program},
                {Display, "XDG_DATA_HOME=" + Home.Path, "HOME=" + Home.Path, "SDL_AUDIODRIVER=dummy"}};
    }

    bool ReachesTheMainScene(Process& game) const {
        Eventually([&] {
            return game.HasEnded() ||
                   ReadFile(Home / "vellmora/journal/analytics.jsonl").value_or("").find("Session start") !=
                       std::string::npos;
        });
        // The save is committed at the end of the frame that wrote the journal.
        return !game.HasEnded() && Eventually([this] { return !Document("sessionId").empty(); });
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

    std::map<std::string, std::filesystem::file_time_type> PlayerFiles() const {
        std::map<std::string, std::filesystem::file_time_type> files;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(Home / "vellmora")) {
            files[entry.path()] = entry.last_write_time();
        }
        return files;
    }

    ScratchFolder Home;
    std::string Display;

private:
    Process _server{
        {"Xvfb", "-displayfd", "1", "-screen", "0", "1280x1200x24", "-nolisten", "tcp", "-noreset"},
        {"PATH=/usr/bin:/bin"}};
};

}  // namespace vellmora
