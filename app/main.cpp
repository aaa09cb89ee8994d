/*
 * Runs the game, or exits with the parser's code.
 */
#include "app/runner.h"

int main(int argc, char** argv) {
    app::Options options;
    int exitCode = 0;
    if (!app::ParseOptions(argc, argv, options, exitCode)) return exitCode;
    return app::Run(options);
}
