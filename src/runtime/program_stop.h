#pragma once

#include <string>

#include "runtime/source_place.h"

// Every end of the program is this exception, thrown where the stop is
// decided and caught at the entry point, which shows the last screen; the
// terminal session then restores the terminal before anything is printed
// and the process ends.
struct ProgramStop {
  int Status;
  std::string Message;  // printed after the terminal is restored; may be empty
};

// The normal stop: ends with the status, silently.
[[noreturn]] void StopProgram(int status);

// A stop with a line for the user, such as the break key's "^C".
[[noreturn]] void StopWithMessage(int status, std::string message);

// "Runtime error 201 at XXXX:XXXX.": the place names the failing check's
// source line, the same in every build of the same source.
[[noreturn]] void StopWithError(int code, SourcePlace where = SourcePlace::Here());

std::string ErrorPlace(const SourcePlace& where);
