/*
 * Hands the command line to RunDriverProgram and returns its result as the exit code.
 */
#include "tools/drive/Program.h"

int main(int argc, char** argv) { return RunDriverProgram(argc, argv); }
