#pragma once

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "cli/aligned_columns.h"
#include "cli/csv_form.h"
#include "model/step_record.h"

// A method's recorded run as the command line prints it: a row for the
// start (step 0) and one per step, as the step view walks it, a step being
// one comparison with the exchange that follows it.

// The rows in code page 437 under a header: the step's number, the lines
// of the text it ran ("1-3", "4 6"), i, j and the method's m or cs as the
// comparison found them, the pair compared with its values and outcome
// ("A[1] = 5 > A[2] = 3"), the pair exchanged ("1↔2"), the array after the
// step and the comparisons and exchanges so far. A method that works by
// parts has the part ("1..6") after its variables, quick sort the parts
// waiting, and merge sort B after the step before the array. The arrays
// and the counts are the last columns, FilledInColumns of them, the
// comparison and the exchange the two before them.
std::vector<TextRow> TraceRows(const StepRecord& record);
size_t FilledInColumns(const StepRecord& record);
constexpr size_t OutcomeColumns = 2;

// The sides of TraceRows' columns for AlignedColumns.
std::string TraceSides(const StepRecord& record);

// The lines above the rows, in code page 437: the starting array, where
// a seed shuffled it the seed too, and the method's text with its lines
// numbered as the "lines" column counts them.
std::vector<std::string> StartLines(const StepRecord& record, std::optional<uint32_t> seed);
std::vector<std::string> NumberedText(MethodId method);

// The method's name as the method table has it, StartLines and NumberedText, then the rows aligned;
// as UTF-8 or in ASCII stand-ins, as the table is.
void WriteTraceText(const StepRecord& record, std::optional<uint32_t> seed, bool utf8, std::ostream& out);

// The same rows for other programs: the header
// step,lines,i,j[,m|cs],first,second,first_value,second_value,greater,exchanged,exchanged_first,exchanged_second,array,comparisons,exchanges
// with 1 and 0 for yes and no, and empty fields where the step has no
// value; the lines and the array in one field each, separated by blanks.
// A method that moves has moved and moves for the exchanges' columns; one
// that works by parts part_first and part_last after its variables, quick
// sort waiting too and relation and holds for greater, merge sort
// second_array after the array.
// Or the same columns in the form a Hungarian spreadsheet opens.
void WriteTraceCsv(const StepRecord& record, const CsvForm& form, std::ostream& out);
