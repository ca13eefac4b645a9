/*
 * Builds one fixed random fill of 1000 elements and, for each method, times three ways of sorting
 * it: a plain loop over a plain array, the program's kernel through MeasureMethod, and
 * CountedSort. Each timing copies the unsorted pattern before every sort and subtracts a run of
 * the copy alone, so only sorting time remains. The table gives each kernel's and counted run's
 * time as a multiple of the plain loop.
 */
#include "kernel_ratio.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <utility>

#include "model/element_array.h"
#include "model/method_measure.h"
#include "model/sort_methods.h"
#include "runtime/cp437.h"
#include "runtime/monotonic_clock.h"
#include "runtime/random.h"
#include "runtime/utf8.h"

namespace {

constexpr int N = 1000;

// A code page 437 name as UTF-8, padded to width cells.
std::string Padded(std::string_view cp437, size_t width) {
  std::string name;
  for (char c : cp437) AppendUtf8(name, Cp437Glyph(static_cast<uint8_t>(c)));
  // The padding counts the code page 437 bytes, one per cell, not the UTF-8 bytes, so the name
  // must have at most width bytes.
  return name + std::string(width - cp437.size(), ' ');
}
using PlainArray = std::array<int16_t, MaxArraySize + 1>;  // positions 1..MaxArraySize

// The yardstick: each method as a plain loop over a plain array, with no
// range check and no watch. Kept apart from the program's own kernels on
// purpose: sharing their code would measure nothing.
void PlainSimpleExchange(PlainArray& a, int n) {
  // Each position is compared with every later one and takes the smaller value at once, swapping
  // as often as needed.
  for (int i = 1; i <= n - 1; ++i)
    for (int j = i + 1; j <= n; ++j)
      if (a[i] > a[j]) std::swap(a[i], a[j]);
}

void PlainMinimumSelection(PlainArray& a, int n) {
  for (int i = 1; i <= n - 1; ++i) {
    int m = i;
    for (int j = i + 1; j <= n; ++j)
      if (a[m] > a[j]) m = j;
    std::swap(a[i], a[m]);
  }
}

void PlainBubble(PlainArray& a, int n) {
  for (int i = n; i >= 2; --i)
    for (int j = 1; j <= i - 1; ++j)
      if (a[j] > a[j + 1]) std::swap(a[j], a[j + 1]);
}

void PlainImprovedBubble(PlainArray& a, int n) {
  int i = n;
  while (i >= 2) {
    int last = 0;
    for (int j = 1; j <= i - 1; ++j)
      if (a[j] > a[j + 1]) {
        std::swap(a[j], a[j + 1]);
        last = j;
      }
    // The last swap of a pass bounds the next one: a last swap at j = 3 leaves positions 4 onward
    // in order, so i becomes 3; a pass with no swap sets i to 0 and ends the sort.
    i = last;
  }
}

void PlainInsertion(PlainArray& a, int n) {
  for (int i = 2; i <= n; ++i)
    for (int j = i - 1; j >= 1 && a[j] > a[j + 1]; --j) std::swap(a[j], a[j + 1]);
}

// Indexed by method - 1, so the order must follow the method numbers.
constexpr std::array<void (*)(PlainArray&, int), MethodCount> PlainSorts = {
    PlainSimpleExchange, PlainMinimumSelection, PlainBubble, PlainImprovedBubble, PlainInsertion};

}  // namespace

void PrintKernelRatios() {
  ElementArray pattern;
  RandomGenerator random{20261212};
  // A fixed seed gives every run the same fill, so figures from different runs stay comparable.
  for (int i = 1; i <= N; ++i) pattern[i] = static_cast<int16_t>(random.Below(N));
  PlainArray plain_pattern{};
  // The copy starts one position in, so positions line up with the 1-based methods and index 0
  // stays unused.
  std::copy(pattern.All().begin(), pattern.All().end(), plain_pattern.begin() + 1);

  SteadyClock clock;
  std::printf("\nKernels at N = %d, random fill; µs per sort, median of %d samples of >= 1 ms, copy taken off.\n\n", N,
              SampleCount);
  std::printf("| %-22s | %10s | %10s | %10s | %12s | %13s |\n", "method", "plain loop", "kernel", "counted",
              "kernel/plain", "counted/plain");
  std::printf("|------------------------|------------|------------|------------|--------------|---------------|\n");
  for (int method = 1; method <= MethodCount; ++method) {
    PlainArray scratch{};
    const double plain = MicrosecondsBeyondCopy(
        clock, [&] { scratch = plain_pattern; },
        [&] {
          scratch = plain_pattern;
          PlainSorts[method - 1](scratch, N);
        });
    // A failed sort prints once for each out-of-order pair.
    for (int i = 2; i <= N; ++i)
      if (scratch[i - 1] > scratch[i]) std::printf("plain loop %d does not sort\n", method);

    // The kernel exactly as the sort page and the comparison page time it.
    const double kernel = MeasureMethod(method, pattern, N, clock).Microseconds;

    ElementArray counted_scratch;
    const double counted = MicrosecondsBeyondCopy(
        clock, [&] { counted_scratch = pattern; },
        [&] {
          counted_scratch = pattern;
          CountedSort(method, counted_scratch, N);
        });
    const std::string name = Padded(MethodName(method), 22);
    std::printf("| %s | %10.1f | %10.1f | %10.1f | %11.2fx | %12.2fx |\n", name.c_str(), plain, kernel, counted,
                kernel / plain, counted / plain);
  }
}
