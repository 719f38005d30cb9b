/*
 * Checks what the local services write to their journals, when an entry appears there, and what
 * outlives a restart or an erasure. Each test acts through a service and reads the entries back,
 * with Reboot between the two where the state has to come from storage. Analytics events wait in a
 * queue for Upload, while attribution events can be read at once. After a Reboot the services are
 * reached through Services again.
 */
#include <fstream>

#include "fixtures/ServiceBench.h"

namespace vellmora {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Journals = ServiceBench;

TEST_F(Journals, AnyTextStaysOneLineAndADamagedLineCostsOnlyItself) {
    Journal("test").Write(
        {.Name = "first", .Parameters = {{"text", "two\n\"lines\""}, {"bytes", "\xff"}, {"n", 1.5}}});
    // Adds two damaged lines, an object cut off inside a string and an array where an object
    // belongs. The entries on both sides must still be read.
    std::ofstream(Folder / "journal/test.jsonl", std::ios::app) << "{\"name\": \"cut\n[1]\n";
    Journal journal("test");
    journal.Write({.Name = "second"});

    ASSERT_THAT(Names(journal), ElementsAre("first", "second"));
    EXPECT_EQ(journal.Entries()[0]["text"], "two\n\"lines\"");
    EXPECT_EQ(journal.Entries()[0]["n"], "1.5");
}

TEST_F(Journals, AnEventWaitsForTheUploadAndKeepsTheDimensionsOfItsMoment) {
    auto& analytics = Services->Analytics;
    analytics.SetCustomDimension(3, "before");
    analytics.TagEvent("Event", {});
    analytics.SetCustomDimension(3, "after");
    EXPECT_THAT(Names(analytics.Events), IsEmpty());

    analytics.Upload();
    // The second upload finds the queue empty and must not write the event again.
    analytics.Upload();
    ASSERT_THAT(Names(analytics.Events), ElementsAre("Event"));
    EXPECT_EQ(std::get<std::string>(analytics.Events.Entries()[0].Session.At("dimension 3")), "before");
    Reboot();
    EXPECT_EQ(Services->Analytics.GetCustomDimension(3), "after");
}

TEST_F(Journals, OptingOutDropsTheQueueAndLastsUntilItIsTakenBack) {
    Services->Analytics.TagEvent("Queued", {});
    Services->Analytics.SetOptedOut(true);
    Services->Analytics.Upload();
    // Restarting before the next event shows that the refusal itself was stored.
    Reboot();
    Services->Analytics.TagEvent("Refused", {});
    Services->Analytics.SetOptedOut(false);
    Services->Analytics.TagEvent("Taken", {});
    Services->Analytics.Upload();
    EXPECT_THAT(Names(Services->Analytics.Events), ElementsAre("Taken"));

    Services->Analytics.EraseData();
    EXPECT_THAT(Names(Services->Analytics.Events), IsEmpty());
}

TEST_F(Journals, AForgottenDeviceIsErasedAndNeverTrackedAgain) {
    Services->Attribution.TrackEvent({.Token = "before"});
    ASSERT_THAT(Names(Services->Attribution.Events), ElementsAre("before"));
    Services->Attribution.ForgetMe();
    Reboot();
    Services->Attribution.TrackEvent({.Token = "after"});
    EXPECT_THAT(Names(Services->Attribution.Events), IsEmpty());
}

TEST_F(Journals, TheAppSuiteKeepsItsIdAndReportsUntilTheyAreErased) {
    const auto askId = [this] {
        std::optional<std::string> id;
        Services->AppSuite.GetInstallationId([&](const auto& answer) { id = answer; });
        // The id arrives through a callback, so frames have to run before it is read; without an
        // answer, value() throws and the test fails.
        Frames();
        return id.value();
    };
    const std::string id = askId();
    Reboot();
    EXPECT_EQ(askId(), id);

    auto& suite = Services->AppSuite;
    suite.LogEvent("Before collection", {});
    EXPECT_THAT(Names(suite.Events), IsEmpty());
    suite.SetCrashCollectionEnabled(true);
    suite.LeaveBreadcrumb("here");
    suite.ReportException("Stop", "out of range");
    EXPECT_EQ(suite.Crashes.Entries().at(0)["breadcrumbs"], "here\n");

    suite.EraseData();
    EXPECT_THAT(Names(suite.Crashes), IsEmpty());
    EXPECT_NE(askId(), id);
}

}  // namespace

}  // namespace vellmora
