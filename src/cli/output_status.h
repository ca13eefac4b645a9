#pragma once

#include <ostream>
#include <string_view>

// Sends what is left of out and gives the exit status: 0, or when the
// output could not be written (a full disk, a closed pipe) one line on err
// naming what was lost and OutputErrorStatus.
int OutputStatus(std::ostream& out, std::ostream& err, std::string_view what);
