/*
 * Checks the remote configuration, the encrypted game data download and the version file against
 * local HTTP servers. The tests point Config at a server, run a fetch and then look at the values,
 * the cache file or the number of requests. Reboot separates what is kept on disk from what was
 * only in memory.
 */
#include <atomic>

#include "core/remote/AesCrypto.h"
#include "core/remote/GameDataDownloadManager.h"
#include "core/remote/RemoteConfigInstance.h"
#include "desktop/Loopback.h"
#include "fixtures/ServiceBench.h"

namespace vellmora {

namespace {

using Downloads = GameDataDownloadManager;

// The handler copies the body and status, since it goes on answering after this function has
// returned.
LoopbackServer Serving(const std::string& body, const std::string& status = "200 OK") {
    return {SOCK_STREAM, [=](const std::string&) { return LoopbackServer::Http(status, body); }};
}

struct RemoteContent : ServiceBench {
    /// Whether it succeeded.
    bool Refresh(const std::string& url) {
        // Callers pass the URL of a temporary server, which lives until their full expression ends
        // and so for the whole of this call.
        Config.RemoteConfigUrl = url;
        const auto task = RemoteConfigInstance::RefreshConfigAsync();
        FramesUntil([&] { return task->IsCompleted; });
        return !task->IsFaulted;
    }
};

TEST_F(RemoteContent, FetchedValuesOutlastRestartsAndBadAnswersButNotTheirAddress) {
    EXPECT_EQ(RemoteConfigInstance::ExperimentConfig(), "none_none");
    ASSERT_TRUE(Refresh(
        Serving(R"({"experiment_name": "prices", "experiment_group": "b", "experiment_gd": "{}"})").Url()));

    Reboot();
    EXPECT_FALSE(Refresh(Serving("{}", "500 Oops").Url()));
    for (const char* body : {"<html>", "[]", R"({"experiment_name": 5})"}) {
        EXPECT_FALSE(Refresh(Serving(body).Url())) << body;
    }
    // One for the 500 status and one for each of the three bad bodies: not JSON, not an object,
    // and a name that is not a string. None of them disturbs the values fetched earlier.
    EXPECT_EQ(Failures.size(), 4U);
    EXPECT_EQ(RemoteConfigInstance::ExperimentConfig(), "prices_b");
    EXPECT_EQ(RemoteConfigInstance::GetRemoteGD(), "{}");

    // An empty address counts as a success and drops the stored values.
    EXPECT_TRUE(Refresh(""));
    EXPECT_EQ(RemoteConfigInstance::GetRemoteGD(), "");
}

TEST_F(RemoteContent, TheKeyFileHoldsKeyVectorAndTheirLengths) {
    const std::string key(32, 'k');
    const std::string iv(16, 'v');
    const std::string secret = OpenSslCipher().Encrypt("text", key, iv).value();
    EXPECT_FALSE(AesCrypto::DecryptStringFromBytes_Aes(secret));

    // 32 bytes of key, 16 of vector, then their lengths as one byte each: 0x20 is 32 and 0x10 is
    // 16. Lengths of 0xff reach past the end of the file and are refused.
    Resources.Replaced["AESInfo.txt"] = key + iv + "\x20\x10";
    EXPECT_EQ(AesCrypto::DecryptStringFromBytes_Aes(secret), "text");
    Resources.Replaced["AESInfo.txt"] = key + iv + "\xff\xff";
    EXPECT_FALSE(AesCrypto::DecryptStringFromBytes_Aes(secret));
}

TEST_F(RemoteContent, ADownloadIsCachedEncipheredAndOnlyAGoodOneReplacesIt) {
    ASSERT_TRUE(AesCrypto::GenerateKey());
    // The new key is written to the folder but read through Resources, so it has to be put there
    // before anything is encrypted with it.
    Resources.Replaced["AESInfo.txt"] = ReadFile(Folder / "Resources/AESInfo.txt").value();
    const std::string secret = AesCrypto::EncryptStringToBytes_Aes("game data").value();
    const LoopbackServer server(SOCK_STREAM, [&](const std::string& request) {
        return LoopbackServer::Http("200 OK",
                                    request.starts_with("GET /andgamedata.gda ") ? secret : "<html>");
    });
    Config.FilesServer = server.Url();
    EXPECT_EQ(Downloads::LoadGameDataBundle(false, false), "game data");
    // The test file has another path, for which the server sends "<html>". That cannot be
    // deciphered, and the cache must keep the earlier download.
    EXPECT_FALSE(Downloads::LoadGameDataBundle(false, /*testFile=*/true));
    EXPECT_EQ(ReadFile(Folder / "gamedata.gda"), secret);

    Reboot(/*online=*/false);
    EXPECT_EQ(Downloads::LoadGameDataBundle(false, false), "game data");
    Downloads::ClearGameDataCache();
    EXPECT_FALSE(Downloads::LoadGameDataBundle(true, false));
}

TEST_F(RemoteContent, ADownloadIsTriedTwice) {
    std::atomic<int> requests = 0;
    const LoopbackServer server(SOCK_STREAM, [&](const std::string&) {
        // Requests 1 and 2 fail the first load. In the second load request 3 fails and request 4,
        // its second try, succeeds.
        return LoopbackServer::Http(++requests < 4 ? "503 Busy" : "200 OK",
                                    "GameDataVersion:7|AndroidVersion:1.4.12|iOSVersion:1.4.0");
    });
    Config.FilesServer = server.Url();
    EXPECT_FALSE(Downloads::LoadVersionFile(false));
    EXPECT_EQ(requests, 2);
    EXPECT_EQ(Downloads::LoadVersionFile(false).value().GameDataVersion, 7);
}

}  // namespace

}  // namespace vellmora
