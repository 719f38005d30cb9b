/*
 * Checks that an atomic write replaces a symbolic link, whether it stands at the target or at the
 * draft's ".new" path, and leaves the file it points to untouched.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "desktop/ScratchFolder.h"
#include "platform/base/Files.h"

namespace vellmora {
namespace {

namespace fs = std::filesystem;

TEST(Files, AnAtomicWriteNeverFollowsALinkInItsDraftsPlace) {
    const ScratchFolder folder;
    const ScratchFolder elsewhere;
    const std::string outside = elsewhere / "kept.json";
    std::ofstream(outside) << "kept";
    const std::string path = folder / "services/store.json";
    fs::create_directories(folder / "services");
    for (const std::string& link : {path + ".new", path}) {
        SCOPED_TRACE(link);
        // The first round leaves a plain file here, and create_symlink would throw on an existing
        // path.
        fs::remove(path);
        fs::create_symlink(outside, link);

        EXPECT_TRUE(WriteFileAtomically(path, "{}"));

        EXPECT_EQ(ReadFile(outside), "kept");
        EXPECT_FALSE(fs::is_symlink(path));
        EXPECT_EQ(ReadFile(path), "{}");
        EXPECT_FALSE(fs::exists(path + ".new"));
    }
}

}  // namespace
}  // namespace vellmora
