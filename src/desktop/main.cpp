#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <random>

#include "desktop/DesktopApp.h"
#include "local/LocalServices.h"
#include "platform/engine/Engine.h"
#include "scenes/Scenes.h"

namespace {

void Play() {
    using namespace vellmora;
    DesktopApp app(FolderResources::BesideExecutable(), PlayerFolder::DefaultPath());
    Engine engine(app.AllDevices(), std::random_device()());
    LocalServices services;
    RegisterScenes(engine);
    engine.LoadScene(LoadingSceneName);
    app.Run(engine);
}

}  // namespace

int main() {
    // A closed connection must not end the game before it has saved. The window takes the signals that ask
    // the game to end, a closed terminal's among them, as a quit.
    std::signal(SIGPIPE, SIG_IGN);
    try {
        Play();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return EXIT_FAILURE;
    }
    // Everything is saved and closed. Requests may still be running on their threads, and an ordinary exit
    // would take their libraries down under them.
    std::quick_exit(EXIT_SUCCESS);
}
