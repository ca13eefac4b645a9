/*
 * Runs the program on a web device, then tells the page its status and message.
 */
#include "web_backend/browser_session.h"

#include "web_backend/page_calls.h"
#include "web_backend/web_device.h"

int RunInBrowser(const std::function<ProgramStop(ConsoleDevice& device)>& program) {
  WebDevice device;
  const ProgramStop stop = program(device);
  PageEnd(stop.Status, stop.Message);
  return stop.Status;
}
