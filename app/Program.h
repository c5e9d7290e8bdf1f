#pragma once
// The zorvalune program: parses the command line, builds the runtime and the
// content, runs frames (windowed or headless) and writes the report.
#include <cstdint>
#include <functional>

#include "app/Options.h"

namespace zv::app {

int RunProgram(int argc, const char* const* argv);
// Called before each frame with the number of frames run so far (scenario tests
// drive the running game from it).
using FrameHook = std::function<void(uint64_t frame)>;
// Runs the game with parsed options; returns the exit code.
int RunGame(const Options& options, const FrameHook& onFrame = {});

}  // namespace zv::app
