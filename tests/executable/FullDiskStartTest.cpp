#include <filesystem>
#include <functional>

#include "executable/StoreRun.h"
#include "harness/OfferSaves.h"

namespace vellmora {

namespace {

namespace fs = std::filesystem;

/// The game started on a small file system of its own whose every inode is in use. It is mounted in a user
/// and mount namespace that only the game's process sees, so this machine's disks are never filled.
class FullDiskStart : public StoreRun {
protected:
    void SetUp() override {
        StoreRun::SetUp();
        if (!CanMountItsOwn()) GTEST_SKIP() << "no file system of its own can be mounted here";
        WriteSave(WithoutOffers().Money(777));
        // Made while there is room, so that the test can read what the game tells.
        WriteFileAtomically(Folder() + "/vellmora.log", "");
    }

    std::string Folder() const { return Home / "vellmora"; }

    bool CanMountItsOwn() const {
        const std::string place = Home / "probe";
        fs::create_directory(place);
        try {
            Process probe({"unshare", "--map-root-user", "--mount", "mount", "-t", "tmpfs", "probe", place},
                          {"PATH=/usr/bin:/bin"});
            return probe.ExitCode() == 0;
        } catch (const std::runtime_error&) {
            return false;
        }
    }

    /// The player's folder is copied into the small file system, which then takes its place, and files are
    /// made until no inode is left.
    Process LaunchOnAFullDisk() const {
        static constexpr const char* script = R"(
set -e
mount -t tmpfs -o size=4m,nr_inodes=64 vellmora "$1"
cp -a "$2"/. "$1"/
mount --bind "$1" "$2"
i=0
while touch "$2/taken$i" 2>/dev/null; do i=$((i + 1)); done
exec "$3"
)";
        const std::string room = Home / "room";
        fs::create_directory(room);
        return {{"unshare", "--map-root-user", "--mount", "sh", "-c", script, "sh", room, Folder(),
                 VELLMORA_EXECUTABLE},
                {Display, "XDG_DATA_HOME=" + Home.Path, "HOME=" + Home.Path, "SDL_AUDIODRIVER=dummy",
                 "PATH=/usr/bin:/bin"}};
    }

    /// As the game sees it.
    static std::string FileOf(Process& game, const std::string& path) {
        return ReadFile("/proc/" + std::to_string(game.Id()) + "/root" + path).value_or("");
    }
};

TEST_F(FullDiskStart, IsToldAsAFullDiskAndLeavesTheSaveUntouched) {
    const std::string save = Folder() + "/data.db";
    const std::string lock = save + ".lock";
    // A folder that the game has played in holds its lock file; one that has lost it needs an inode for it
    // first. A damaged save needs one for the mark of its restore.
    const struct {
        const char* Name;
        std::function<void()> Prepare;
    } cases[] = {
        {"a save", [&] { WriteFileAtomically(lock, ""); }},
        {"a save without its lock file", [&] { fs::remove(lock); }},
        {"a damaged save",
         [&] {
             WriteFileAtomically(lock, "");
             WriteFileAtomically(save, "not a save");
         }},
    };
    for (const auto& [name, prepare] : cases) {
        SCOPED_TRACE(name);
        prepare();
        const std::string before = ReadFile(save).value_or("");
        Process game = LaunchOnAFullDisk();
        std::string told;
        ASSERT_TRUE(Eventually([&] {
            const std::string log = FileOf(game, Folder() + "/vellmora.log");
            const std::size_t at = log.find("The save notice tells ");
            if (at != std::string::npos) told = log.substr(at, log.find('\n', at) - at);
            return game.HasEnded() || !told.empty();
        })) << game.Errors();
        EXPECT_EQ(told, "The save notice tells save.unavailable_full") << game.Errors();
        EXPECT_EQ(FileOf(game, save), before);
        game.Signal(SIGTERM);
        EXPECT_EQ(game.ExitCode(), 0) << game.Errors();
    }
}

}  // namespace

}  // namespace vellmora
