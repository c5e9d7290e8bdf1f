#pragma once
// --export-save FILE and --import-save FILE: the saved game of the data
// directory written to, or replaced from, one file, without starting the game.
#include "app/Options.h"

namespace zv::app {

// 0 when done; 2 (and a one-line reason) when the file is refused and nothing
// changed; 1 when the data directory or a file cannot be used.
int RunSaveCommand(const Options& o);

}  // namespace zv::app
