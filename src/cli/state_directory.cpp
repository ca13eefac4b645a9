#include "cli/state_directory.h"

namespace {

// A relative path would depend on where the program was started from,
// which the rules exclude.
bool Absolute(const char* path) { return path != nullptr && path[0] == '/'; }

}  // namespace

std::filesystem::path StateDirectory(const char* xdgStateHome, const char* home) {
  if (Absolute(xdgStateHome)) return std::filesystem::path(xdgStateHome) / "sortbench";
  if (Absolute(home)) return std::filesystem::path(home) / ".local" / "state" / "sortbench";
  return {};
}
