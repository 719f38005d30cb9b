// Proves the game fast: the frames of its busiest screens without a window, then the real executable in a
// window beside a bare one, on the session's display or on a virtual one. Prints each figure beside its bar.
//
//     bench [frames | window]     both parts, or one

#include <cstdio>
#include <exception>
#include <string_view>

#include "FrameBench.h"
#include "WindowBench.h"

int main(int argc, char** argv) {
    const std::string_view part = argc > 1 ? argv[1] : "";
    vellmora::Figures figures;
    // Caught, so that the programs that were started end with their owners.
    try {
        if (part != "window") vellmora::MeasureFrames(figures);
        if (part != "frames") vellmora::MeasureWindow(figures);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "The benchmark cannot go on: %s\n", error.what());
        return 2;
    }
    return figures.Close();
}
