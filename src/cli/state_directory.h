#pragma once

#include <filesystem>

// Where the program keeps what it remembers from one run to the next, by
// the XDG base directory rules: $XDG_STATE_HOME/sortbench when that is an
// absolute path, else $HOME/.local/state/sortbench; an empty path when HOME
// is not an absolute path either. The arguments are the variables' values,
// null when unset.
std::filesystem::path StateDirectory(const char* xdgStateHome, const char* home);
