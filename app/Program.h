#pragma once
// The zorvalune program: parses the command line, builds the runtime and the
// content, runs frames (windowed or headless) and writes the report.
#include "app/Options.h"

namespace zv::app {

int RunProgram(int argc, const char* const* argv);
// Runs the game with parsed options; returns the exit code.
int RunGame(const Options& options);

}  // namespace zv::app
