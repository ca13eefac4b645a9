/*
 * Flushes the stream and turns a failed write into a message and an exit status.
 */
#include "cli/output_status.h"

#include "cli/exit_status.h"

int OutputStatus(std::ostream& out, std::ostream& err, std::string_view what) {
  if (out.flush()) return 0;
  err << "sortbench: cannot write the " << what << "\n";
  return OutputErrorStatus;
}
