/*
 * Asks the local sign-in service to log in over an empty scene and snaps the result.
 */
#include "Shoot.h"
#include "local/LocalServices.h"

namespace vellmora {

namespace {

const Series SignInSheet("sign-in", [](Shoot& shoot) {
    shoot.StartScene([](World&) {});
    shoot.Services().SignIn.LogInWithReadPermissions([](const SignInResult&) {});
    shoot.Wait(1);
    shoot.Snap("sign-in");
});

}  // namespace

}  // namespace vellmora
