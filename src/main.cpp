#include "terminal/terminal_session.h"
#include "core/entry_point.h"

int main() { return RunInTerminal(RunProgram); }
