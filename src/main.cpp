/*
 * Hands the command line to RunCommandLine and returns its exit status.
 */
#include "cli/run_command_line.h"

int main(int argc, char* argv[]) { return RunCommandLine(argc, argv); }
