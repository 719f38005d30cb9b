/*
 * Every 30 seconds the total is compared with the last one sent, and a higher one goes to the
 * leaderboard; the loop waits for the answer before it goes on.
 */
#include "economy/logic/ReportScore.h"

#include "core/Context.h"
#include "core/data/Data.h"
#include "platform/base/Numbers.h"
#include "platform/device/Devices.h"
#include "platform/device/Settings.h"
#include "platform/engine/routines/Wait.h"
#include "platform/online/Games.h"
#include "platform/online/Online.h"

namespace vellmora {

Routine ReportScore() {
    constexpr double ReportEverySeconds = 30;
    const DbValue<double>& total = TheData().TotalReceivedMoney;
    double reported = total.Value();
    for (;;) {
        co_await WaitSeconds(ReportEverySeconds);
        Games& games = Online<Games>();
        // While signed out the last value stays as it is, so the growth is sent after a later
        // sign-in.
        if (!games.IsAuthenticated() || total.Value() <= reported) continue;

        reported = total.Value();
        // The answer may outlive this routine.
        const auto answered = std::make_shared<bool>(false);
        // A double can exceed the range of int64, where a plain cast would be undefined.
        games.ReportScore(Saturate<std::int64_t>(reported), Device().Settings.LeaderboardId,
                          [answered](bool) { *answered = true; });
        while (!*answered) co_await NextFrame();
    }
}

}  // namespace vellmora
