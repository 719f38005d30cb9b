/*
 * Checks the desktop services that depend on the environment: language, opening addresses, bundled
 * resources, the player's folder and reminders. Variable and ScratchFolder give each test its own
 * settings and files and undo them at the end of the scope. Environment variables belong to the
 * whole process, so these tests must not run in parallel threads. Time is passed to the notifier
 * as an argument, so no test waits for a reminder.
 */
#include "desktop/system/DesktopSystem.h"

#include <gmock/gmock.h>

#include "ScratchFolder.h"
#include "desktop/system/DesktopNotifier.h"
#include "desktop/system/PlayerFolder.h"
#include "desktop/system/StartupError.h"
#include "executable/Process.h"
#include "platform/base/Files.h"

namespace vellmora {

namespace {

/// Sets an environment variable for as long as it lives.
class Variable {
public:
    Variable(const char* name, const std::string& value) : _name(name) {
        // Copies the old value, because the setenv that follows may invalidate the pointer from
        // getenv. The name is kept as a bare pointer and must outlive the object.
        if (const char* old = std::getenv(name)) _old = old;
        setenv(name, value.c_str(), 1);
    }
    ~Variable() { _old ? setenv(_name, _old->c_str(), 1) : unsetenv(_name); }

private:
    const char* _name;
    std::optional<std::string> _old;
};

TEST(DesktopSystem, TheLanguageFollowsTheLocale) {
    const FolderResources resources("/res");
    const DesktopSystem system("/data", resources);
    // LC_ALL goes before LC_MESSAGES, and that before LANG; an empty one counts as unset. LANGUAGE
    // overrides the result, but only if a locale other than C is set: with en_GB.UTF-8, "uk:en"
    // gives uk, while with C, "ru" still gives en. A list of empty entries such as ":" is ignored.
    const struct {
        const char *All, *Messages, *Lang, *Preferred, *Expected;
    } cases[] = {
        {"", "", "ru_RU.UTF-8", "", "ru"},
        {"", "de_DE@euro", "ru_RU", "", "de"},
        {"C.UTF-8", "ru", "ru", "", "en"},
        {"", "", "", "", "en"},
        {"", "", "en_GB.UTF-8", "uk:en", "uk"},
        {"", "", "ru_RU.UTF-8", "pt_BR:pt", "pt"},
        {"", "", "C", "ru", "en"},
        {"", "", "", "ru", "en"},
        {"", "", "be_BY.UTF-8", ":", "be"},
    };
    for (const auto& locale : cases) {
        const Variable all("LC_ALL", locale.All), messages("LC_MESSAGES", locale.Messages),
            lang("LANG", locale.Lang), preferred("LANGUAGE", locale.Preferred);
        EXPECT_EQ(system.Language(), locale.Expected) << locale.Lang << " " << locale.Preferred;
    }
}

TEST(DesktopSystem, OnlyWebAddressesReachTheOpenerAndNoShellReadsThem) {
    const ScratchFolder bin;
    // The script logs its argument count and first argument. Since / binds tighter than +, the
    // newline belongs to the end of the script.
    WriteFileAtomically(bin / "xdg-open", "#!/bin/sh\necho \"$#:$1\" >>" + bin / "opened\n");
    std::filesystem::permissions(bin / "xdg-open", std::filesystem::perms::owner_all);
    const Variable path("PATH", bin.Path);
    const FolderResources resources("/res");
    DesktopSystem system("/data", resources);

    for (const char* url :
         {"--help", "file:///etc/passwd", "resource:../save", "https://a.invalid/$(id); x"}) {
        system.OpenUrl(url);
    }
    Eventually([&] { return !ReadFile(bin / "opened").value_or("").empty(); });
    // The "1:" shows that the address came as a single argument, with its spaces, $(id) and
    // semicolon untouched. The three other addresses left no line.
    EXPECT_EQ(ReadFile(bin / "opened"), "1:https://a.invalid/$(id); x\n");
}

TEST(FolderResources, ReadsAndListsInsideItsFolderOnly) {
    const ScratchFolder root;
    // Each file contains its own path, so what is read tells which file it came from.
    for (const char* file : {"secret", "res/art/b", "res/art/a", "res/art/deep/c"})
        WriteFileAtomically(root / file, file);
    const FolderResources resources(root / "res");
    EXPECT_EQ(resources.Read("art/a"), "res/art/a");
    // Names come sorted, and the subfolder "deep" is left out.
    EXPECT_THAT(resources.List("art"), testing::ElementsAre("a", "b"));
    EXPECT_THAT(resources.List("absent"), testing::IsEmpty());
    EXPECT_THAT(resources.List(".."), testing::IsEmpty());
    // An absolute path, a path that climbs out, and a folder in place of a file all read as
    // nothing.
    for (const std::string& path : {root / "secret", std::string("art/../../secret"), std::string("art")}) {
        EXPECT_FALSE(resources.Read(path)) << path;
    }
}

TEST(PlayerFolder, FollowsXdgAndIsHeldByOneGameAtATime) {
    const ScratchFolder home;
    // The XDG rules accept absolute paths only, so the relative "here" is ignored and the folder
    // under HOME is used.
    const Variable homeVariable("HOME", home.Path), relative("XDG_DATA_HOME", "here");
    const std::string path = PlayerFolder::DefaultPath();
    EXPECT_EQ(path, home / ".local/share/vellmora");
    {
        const PlayerFolder first(path);
        // The folder is refused even to a second holder in the same process. Destroying the first
        // one frees it again.
        EXPECT_THROW(PlayerFolder{path}, StartupError);
    }
    EXPECT_NO_THROW(PlayerFolder{path});
}

TEST(DesktopNotifier, AReminderFallsDueOnceUnlessCancelledEvenWithoutAService) {
    // Nothing listens at this bus address, so the counts below show that reminders fall due
    // whether or not they can be displayed.
    const Variable noBus("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent");
    const DateTime now = DateTime::FromUnixMilliseconds(0);
    DesktopNotifier notifier;
    notifier.Schedule({.Title = "Soon", .FireTime = now.AddHours(1)});
    notifier.Schedule({.Title = "Later", .FireTime = now.AddHours(2)});
    EXPECT_EQ(notifier.ShowDue(now), 0);
    // A reminder is due at exactly its FireTime and is then used up, so the same moment asked
    // again gives 0.
    EXPECT_EQ(notifier.ShowDue(now.AddHours(1)), 1);
    EXPECT_EQ(notifier.ShowDue(now.AddHours(1)), 0);
    notifier.CancelAll();
    EXPECT_EQ(notifier.ShowDue(now.AddHours(3)), 0);
}

}  // namespace

}  // namespace vellmora
