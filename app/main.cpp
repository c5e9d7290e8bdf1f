#include <SDL_main.h>  // on Android, makes main the SDL_main that SDL's activity calls

#include <cstdlib>
#include <new>

#include "app/Program.h"
#include "engine/core/AllocationCount.h"

// The report's allocations per frame are counted by the program's own operator new.
ZV_DEFINE_ALLOCATION_COUNTING_NEW()

int main(int argc, char** argv) { return zv::app::RunProgram(argc, argv); }
