#pragma once

#include <source_location>
#include <string>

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
[[noreturn]] void StopWithError(int code, std::source_location where = std::source_location::current());

std::string ErrorPlace(const std::source_location& where);
