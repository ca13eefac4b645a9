#pragma once

// The status of a command line that cannot be carried out as written.
constexpr int UsageErrorStatus = 2;

// The status when the output cannot be written, as of a full disk.
constexpr int OutputErrorStatus = 1;
