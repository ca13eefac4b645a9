#pragma once

// Where the step view shows what, as the tests read it: the bars and
// their marks, the values, the counts, the status and the keys rows, and
// the variables' column with the row of the third variable (m or cs).
constexpr int TopRow = 10, BottomRow = 17, MarksRow = 18, PositionRow = 19, ValueRow = 20;
constexpr int CountsRow = 21, StatusRow = 22, KeysRow = 23;
constexpr int VariablesColumn = 60, ThirdRow = 5;
