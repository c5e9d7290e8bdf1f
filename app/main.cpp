#include <SDL_main.h>  // on Android, makes main the SDL_main that SDL's activity calls

#include "app/Program.h"

int main(int argc, char** argv) { return zv::app::RunProgram(argc, argv); }
