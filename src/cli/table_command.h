#pragma once

#include <ostream>

#include "cli/table_request.h"

// Carries out `sortbench --table`: writes the table to out, or one line
// naming a problem to err, and gives the exit status.
int RunTableCommand(const TableRequest& request, std::ostream& out, std::ostream& err);
