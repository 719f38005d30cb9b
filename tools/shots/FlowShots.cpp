/*
 * Films the flows around the main game: tutorials, options, save notices and small dialogs. The
 * tutorial series share FilmTutorial, which follows the game's own hints until the state changes.
 * The series on saving bring about real trouble by removing or damaging the save file, locking it
 * or making the disk fail, then wait for the notice. In those the order matters: a fault has to be
 * in place before the start or the write that is meant to meet it.
 */
#include <filesystem>

#include "Shoot.h"
#include "core/Context.h"
#include "core/data/Data.h"
#include "core/fsm/Fsm.h"
#include "desktop/storage/FileLock.h"
#include "desktop/storage/SqliteConnection.h"
#include "flow/rating/ShowRateUsState.h"
#include "flow/states/HateAdsState.h"
#include "harness/MeteredDisk.h"
#include "harness/TutorialPlay.h"

namespace vellmora {

namespace {

/// Takes a picture of every line and of every place of the arrow, until the state changes.
void FilmTutorial(Shoot& shoot, const std::string& name) {
    const std::string state = Player::StateName();
    // The counter moves only when a picture is taken, not on each pass.
    for (int picture = 1; Player::StateName() == state;) {
        if (IsVisible("Dialogue/TapHint") || IsVisible("TutorialLayer/Arrow")) {
            shoot.Wait(0.3);
            // Pads to two digits, as in -09 and -10, so that the files sort in the order of play.
            shoot.Snap(name + (picture < 10 ? "-0" : "-") + std::to_string(picture));
            ++picture;
            FollowTutorial(shoot);
        }
        // Plays on to the next line or arrow. The change of state has to be among the conditions,
        // or the end of the tutorial would never stop the wait.
        FollowTutorialUntil(shoot, [&] {
            return Player::StateName() != state || IsVisible("Dialogue/TapHint") ||
                   IsVisible("TutorialLayer/Arrow");
        });
    }
}

const Series FirstRun("tutorial", [](Shoot& shoot) {
    // Started without a save, so the game opens on the terms as for a new player.
    shoot.Start();
    shoot.Wait(1);
    shoot.Snap("terms");
    FilmTutorial(shoot, "tutorial");
});

const Series Hand("tutorial-hand", [](Shoot& shoot) {
    shoot.Start();
    FollowTutorialUntil(shoot, [] { return IsVisible("TutorialLayer/Hand"); });
    shoot.Wait(0.3);
    shoot.Snap("tutorial-hand");
});

const Series PrestigeTutorial("tutorial-prestige", [](Shoot& shoot) {
    shoot.Start(
        Save().PastTutorial().With([](Data& data) { data.NeedStartPrestigeTutorial.SetValue(true); }));
    // The flag in the save brings the tutorial on, and filming must wait for it, because
    // FilmTutorial takes the state it finds as the one to film.
    shoot.WaitForState("PrestigeTutorialState");
    FilmTutorial(shoot, "tutorial-prestige");
});

const Series Options("options", [](Shoot& shoot) {
    const auto snapAfter = [&shoot](std::string_view button, const std::string& name) {
        shoot.Tap(button);
        shoot.Wait(0.8);
        shoot.Snap(name);
    };
    shoot.Start(Save().PastTutorial().With([](Data& data) { data.TotalReceivedMoney.SetValue(300'000); }));
    snapAfter("Bars/Options", "options");
    shoot.Tap("Options/Sound");
    shoot.Tap("Options/SignIn");
    shoot.Tap("SignInSheet/Accept");
    shoot.Tap("Options/PlayerId");
    shoot.Snap("options-changed");
    snapAfter("Options/Leaderboard", "options-leaderboard");
    shoot.Back();
    snapAfter("Options/Achievements", "options-achievements");
    // The first page was taken when the sheet opened, so the five presses give pages 2 to 6.
    for (int page = 2; page <= 6; ++page)
        snapAfter("AchievementsSheet/Next", "options-achievements-" + std::to_string(page));
    shoot.Back();
    snapAfter("Options/RemoveProgress", "options-start-over");
    // Rejected, so that the options are still there for the next picture. The deletion below is
    // typed but not carried out either.
    shoot.Tap("WipeConfirm/Reject");
    snapAfter("Options/DeleteAllData", "options-delete-all");
    shoot.Type("confirm");
    shoot.Snap("options-delete-all-typed");
});

const Series WipeRefused("options-wipe-refused", [](Shoot& shoot) {
    shoot.Start(Save().PastTutorial().Money(5000));
    // The trigger makes SQLite abort each deletion from the documents table, so the wipe confirmed
    // below fails and the game has to say so. It is added after Start, and the connection closes
    // at the end of the statement.
    SqliteConnection(Data::Path())
        .Run("CREATE TRIGGER keep BEFORE DELETE ON documents BEGIN SELECT RAISE(ABORT, 'kept'); END");
    shoot.Wait(0.5);
    shoot.Tap("Bars/Options");
    shoot.Wait(0.8);
    shoot.Tap("Options/RemoveProgress");
    shoot.Wait(0.8);
    shoot.Tap("WipeConfirm/Confirm");
    shoot.RunUntil([] { return IsVisible("SaveNotice"); });
    shoot.Wait(1);
    shoot.Snap("options-wipe-refused");
});

/// What a start tells of the save: found missing, found damaged, held by another program, and on a disk too
/// full to make it.
const Series SaveNotices("save-notices", [](Shoot& shoot) {
    MeteredDisk disk(shoot.System.Folder);
    shoot.Start(Save().PastTutorial().Money(5000));
    const std::string save = Data::Path();
    // Ends by quitting, so that each case below begins with the game closed and the next Start
    // meets the save as it was left.
    const auto snapNotice = [&](const std::string& name) {
        shoot.RunUntil([] { return IsVisible("SaveNotice"); });
        shoot.Wait(1);
        shoot.Snap(name);
        shoot.Tap("SaveNotice/Ok");
        shoot.Quit();
    };
    shoot.Quit();
    std::filesystem::remove(save);
    shoot.Start();
    snapNotice("save-notice-recovered");
    // Replaces the body of one document while the game is closed, which leaves the file a readable
    // database with a damaged entry.
    SqliteConnection(save).Run(R"(UPDATE documents SET body = '{"_id":"x"}' WHERE id = 'sessionId')");
    shoot.Start();
    snapNotice("save-notice-restored");
    {
        // Held only inside these braces, through the start and the quit, so the file is free again
        // for the last case.
        const FileLock otherCopy(save + ".lock");
        shoot.Start();
        snapNotice("save-notice-unavailable");
    }
    // With the file gone and the disk full, the start has no save to open and no room to make one.
    std::filesystem::remove(save);
    disk.Breaks = MeteredDisk::Fault::Full;
    shoot.Start();
    snapNotice("save-notice-full");
});

/// What the player is told when saving stops during play: a full disk, one that fails to write, and another
/// program in the middle of a write.
const Series SaveTroubleNotices("save-trouble", [](Shoot& shoot) {
    MeteredDisk disk(shoot.System.Folder);
    shoot.Start(Save().PastTutorial().Money(5000));
    shoot.Wait(0.5);
    const auto snapNotice = [&shoot](const std::string& name) {
        // Forces a write, so that the trouble shows up at once and not at the game's next save.
        TheData().Money.ForceSetSave();
        shoot.RunUntil([] { return IsVisible("SaveTroubleNotice"); });
        shoot.Wait(1);
        shoot.Snap(name);
        shoot.Tap("SaveTroubleNotice/Ok");
    };
    for (const auto& [fault, name] : {std::pair{MeteredDisk::Fault::Full, "save-trouble-full"},
                                      std::pair{MeteredDisk::Fault::Failing, "save-trouble-error"}}) {
        disk.Breaks = fault;
        snapNotice(name);
        // Lets one save succeed before the next fault, so that the second trouble is met as a new
        // one and gets its own notice.
        disk.Breaks = MeteredDisk::Fault::None;
        TheData().Money.ForceSetSave();
        shoot.Wait(0.5);
    }
    // Must live to the end of the series: BEGIN IMMEDIATE takes the write lock at once, and it is
    // held while this connection leaves the transaction open.
    SqliteConnection otherProgram(Data::Path());
    otherProgram.Run("BEGIN IMMEDIATE");
    snapNotice("save-trouble-locked");
});

const Series Dialogs("dialogs", [](Shoot& shoot) {
    shoot.Start(Save().PastTutorial());
    shoot.Wait(0.5);
    shoot.Back();
    shoot.Snap("dialog-quit");
    shoot.Tap("Quit/No");
    // Entered directly, so the picture doesn't depend on the conditions under which the game would
    // ask by itself.
    TheFsm().CurrentState->GoTo<ShowRateUsState>();
    shoot.Wait(1);
    shoot.Snap("dialog-rate");
    shoot.Tap("RateUs/Star4");
    shoot.Snap("dialog-rate-chosen");
    shoot.Tap("RateUs/Close");
    TheFsm().CurrentState->GoTo<HateAdsState>();
    shoot.Wait(1.5);
    shoot.Snap("dialog-hate-ads");
});

}  // namespace

}  // namespace vellmora
