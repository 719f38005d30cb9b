#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "core/data/OpenSave.h"
#include "core/gamedata/Gd.h"
#include "desktop/storage/SqliteDatabase.h"
#include "desktop/storage/SqliteStorage.h"
#include "platform/base/ListenerList.h"
#include "platform/base/Log.h"

namespace vellmora {

inline std::string Content(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

inline void Overwrite(const std::string& path, std::streamoff offset = 0) {
    std::fstream file(path, std::ios::binary | std::ios::in | std::ios::out);
    file.seekp(offset) << std::string(200, 'x');
}

class SaveFile : public testing::Test {
protected:
    SaveFile() {
        Log::SetSink([this](LogLevel level, std::string_view text) {
            if (level == LogLevel::Trace) return;
            ++Failures;
            Logged.emplace_back(text);
        });
    }

    ~SaveFile() override {
        // Ahead of the folder: a copy may still be being written.
        Kill();
        Log::SetSink(nullptr);
        std::filesystem::remove_all(Folder);
    }

    /// Kills the run before, if it has not quit.
    SaveOutcome Start() {
        Run = {};
        Disk.emplace();
        Run = OpenSave(*Disk, Path, GameData, Now);
        return Run.Outcome;
    }

    void Quit() { Run.Data->Db()->Close(); }

    /// Ends the run as a kill would, and lets go of the storage and its lock.
    void Kill() {
        Run = {};
        Disk.reset();
    }

    /// Kills the run before, and starts the folder empty.
    void EmptyTheFolder() {
        Kill();
        std::filesystem::remove_all(Folder);
        std::filesystem::create_directory(Folder);
    }
    DbValue<double>& Money() { return Run.Data->Money; }

    /// Leaves 100 in the last good copy and 200 in the save.
    void PlayTwice() {
        for (const double money : {100, 200}) {
            ASSERT_EQ(Start(), SaveOutcome::Fine);
            Money().SetValue(money);
            Quit();
        }
    }

    void Plant(const char* collection, const char* id, const std::string& payload) const {
        PlantDocument(collection, id, R"({"_id":"x","Value":)" + payload + "}");
    }

    void PlantDocument(const char* collection, const char* id, const std::string& body) const {
        SqliteDatabase db(Path);
        db.Upsert(collection, id, body);
        db.Close();
    }

    /// Every file in the folder, but the lock.
    std::vector<std::string> Files() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(Folder)) {
            const std::string name = entry.path().filename();
            if (name != "data.db.lock") names.push_back(name);
        }
        std::ranges::sort(names);
        return names;
    }

    /// Damaged saves and copies.
    std::vector<std::string> FilesSetAside() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(Folder)) {
            const std::string name = entry.path().filename();
            if (name.find(".damaged-") != std::string::npos) names.push_back(name);
        }
        std::ranges::sort(names);
        return names;
    }

    static std::string NewFolder() {
        std::string pattern = testing::TempDir() + "vellmora-save-XXXXXX";
        return mkdtemp(pattern.data());
    }

    const std::string Folder = NewFolder();
    const std::string Path = Folder + "/data.db";
    const std::string Aside = Path + ".damaged-20261101-053000";
    /// Half past one in New York, in the hour that the end of daylight saving repeats.
    const DateTime Now = DateTime::FromUnixMilliseconds(1'793'511'000'000);
    const Gd GameData{};
    std::optional<SqliteStorage> Disk;
    OpenedSave Run;
    int Failures = 0;
    std::vector<std::string> Logged;
};

}  // namespace vellmora
