/*
 * Runs the one bake command that the first argument and the argument count select. The exit status
 * is 0 when it returns, 1 when it throws a standard exception, whose message goes to standard
 * error, and 2 after the usage text when nothing matches.
 */
#include <iostream>

#include "Commands.h"

int main(int argc, char** argv) {
    using namespace vellmora;
    const std::vector<std::string> args(argv + 1, argv + argc);
    try {
        if (args.size() == 4 && args[0] == "atlas") {
            BakeAtlas(args[1], args[2], args[3]);
        } else if ((args.size() == 4 || args.size() == 5) && args[0] == "sheet") {
            BakeContactSheet(args[1], args[2], args[3], args.size() == 5 ? args[4] : "");
        } else if (args.size() == 2 && args[0] == "font") {
            BakeFont(args[1]);
        } else {
            std::cerr << "usage: bake atlas <atlas folder> <shared folder> <out folder>\n"
                         "       bake sheet <atlas folder> <shared folder> <out.png> [id prefix]\n"
                         "       bake font <out folder>\n";
            return 2;
        }
    } catch (const std::exception& error) {
        std::cerr << "bake: " << error.what() << '\n';
        return 1;
    }
}
