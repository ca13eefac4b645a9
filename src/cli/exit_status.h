#pragma once

// The status of a command line that cannot be carried out as written.
constexpr int UsageErrorStatus = 2;
