/*
 * Checks what the game's settings, preferences and size-limited log do when a file is absent,
 * damaged or full. Each test has a scratch folder of its own, and the fixture collects the log's
 * lines, so what is said can be checked beside what is read. Defaults stand in for what cannot be
 * read.
 */
#include <gmock/gmock.h>

#include "ScratchFolder.h"
#include "platform/base/BoundedFile.h"
#include "platform/base/Files.h"
#include "platform/base/Log.h"
#include "platform/device/Preferences.h"
#include "platform/device/Settings.h"

namespace vellmora {

namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class PlayerFiles : public testing::Test {
protected:
    PlayerFiles() {
        Log::SetSink([this](LogLevel, std::string_view line) { Logged.emplace_back(line); });
    }
    // The sink holds this fixture's address, so it is cleared before Logged goes.
    ~PlayerFiles() override { Log::SetSink(nullptr); }

    ScratchFolder Folder;
    std::vector<std::string> Logged;
};

TEST_F(PlayerFiles, SettingsOverrideOnlyWhatTheyName) {
    const auto settings = Settings::Parse(
        R"({"Internet": "offline", "TimeServers": ["a:1"], "AttributionTokens": {"Ads20": "mine"}})",
        "settings.json");
    EXPECT_EQ(settings.Internet, Settings::Connection::Offline);
    // A list given replaces the default one whole, while the tokens below are merged by key: Ads20
    // changes and Ads30 keeps its default.
    EXPECT_THAT(settings.TimeServers, ElementsAre("a:1"));
    EXPECT_EQ(settings.AttributionTokens.At("Ads20"), "mine");
    EXPECT_EQ(settings.AttributionTokens.At("Ads30"), "x1pt9w");
    EXPECT_EQ(Settings::Load(Folder / "absent.json").TimeServers.size(), 3U);
    EXPECT_THAT(Logged, ElementsAre());
}

TEST_F(PlayerFiles, ABadSettingIsNamedInOneLineWithoutItsValueAndKeepsItsDefault) {
    // The fourth case holds a good server beside a bad one, and the sixth a token name that is
    // accepted above beside another: neither may be applied in part.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"AdSdkKey": "secret)", "JSON"},
        {R"(["secret"])", "JSON"},
        {R"({"Internet": "secret"})", "Internet"},
        {R"({"TimeServers": ["secret", 5]})", "TimeServers"},
        {R"({"AdSdkKey": ["secret"]})", "AdSdkKey"},
        {R"({"AttributionTokens": {"Ads20": "secret", "Ads21": "secret"}})", "AttributionTokens"},
        {R"({"Interent": "secret"})", "Interent"},
    };
    for (const auto& [json, named] : cases) {
        Logged.clear();
        const auto settings = Settings::Parse(json, "settings.json");
        EXPECT_THAT(Logged, ElementsAre(AllOf(HasSubstr("settings.json"), HasSubstr(named),
                                              Not(HasSubstr("secret")))));
        EXPECT_EQ(settings.TimeServers, Settings{}.TimeServers);
        EXPECT_EQ(settings.AttributionTokens, Settings{}.AttributionTokens);
    }
}

TEST_F(PlayerFiles, PreferencesSurviveDamageAndAFailedWriteStaysDue) {
    const std::string path = Folder / "preferences.json";
    WriteFileAtomically(path, "{\"A\": ");
    Preferences preferences(path);
    EXPECT_EQ(preferences.GetInt("A", 7), 7);

    // A folder with something in it stands where the draft goes, so the write fails.
    std::filesystem::create_directories(path + ".new/blocked");
    preferences.SetInt("A", -3);
    preferences.Save();
    EXPECT_EQ(Logged.size(), 1U);

    std::filesystem::remove_all(path + ".new");
    // Nothing is set again, so only a change kept as due can reach the disk.
    preferences.Save();
    EXPECT_EQ(Preferences(path).GetInt("A"), -3);
}

TEST_F(PlayerFiles, ABoundedFileKeepsItsNewestLinesAcrossRuns) {
    const std::string path = Folder / "logs/log";
    // Each line takes 4 bytes with its newline, so 8 hold two: "six" moves "one" and "two" to .1,
    // and "end" moves "six" and "ten" over them.
    for (const char* line : {"one", "two", "six", "ten", "end"}) BoundedFile(path, 8).Append(line);
    EXPECT_EQ(ReadFile(path + ".1"), "six\nten\n");
    EXPECT_EQ(ReadFile(path), "end\n");
    BoundedFile(path).Erase();
    EXPECT_TRUE(std::filesystem::is_empty(Folder / "logs"));
}

}  // namespace

}  // namespace vellmora
