#include "cli/table_command.h"

#include "cli/exit_status.h"

// Waits for the comparison page's measuring code, which fills, runs and
// times the methods; until it lands the table is refused rather than faked.
int RunTableCommand(const TableRequest&, std::ostream&, std::ostream& err) {
  err << "sortbench: --table is not available yet\n";
  return UsageErrorStatus;
}
