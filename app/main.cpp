#include "app/Program.h"

int main(int argc, char** argv) { return zv::app::RunProgram(argc, argv); }
