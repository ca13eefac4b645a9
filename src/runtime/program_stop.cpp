/*
 * Every stop throws ProgramStop through StopWithMessage. StopWithError first builds the runtime
 * error line, naming the place by a hash of the file's base name and by the line.
 */
#include "runtime/program_stop.h"

#include <cstdint>
#include <cstdio>
#include <string_view>

void StopProgram(int status) { StopWithMessage(status, ""); }

void StopWithMessage(int status, std::string message) { throw ProgramStop{status, std::move(message)}; }

std::string ErrorPlace(const SourcePlace& where) {
  // Segment from the file's name (FNV-1a folded to 16 bits), offset from the line.
  std::string_view file = where.File;
  // Only the base name counts, so the build directory does not change the place.
  if (auto slash = file.find_last_of('/'); slash != std::string_view::npos) file.remove_prefix(slash + 1);
  uint32_t hash = 2166136261u;
  for (char c : file) hash = (hash ^ static_cast<uint8_t>(c)) * 16777619u;
  char place[10];
  std::snprintf(place, sizeof place, "%04X:%04X", static_cast<unsigned>((hash ^ (hash >> 16)) & 0xFFFF),
                static_cast<unsigned>(where.Line & 0xFFFF));
  return place;
}

void StopWithError(int code, SourcePlace where) {
  char message[64];
  std::snprintf(message, sizeof message, "Runtime error %03d at %s.", code, ErrorPlace(where).c_str());
  StopWithMessage(code, message);
}
