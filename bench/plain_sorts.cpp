#include "plain_sorts.h"

#include <cstdint>

namespace {

// Left to itself, the code generator turns the exchange of a neighbour
// pair into one 32-bit load and store; the next comparison's 16-bit load
// then waits for that store to finish, and bubble and insertion ran 2 to 4
// times as slow as the program's loops, a fault of the code rather than of
// the processor meeting the array. Through registers one at a time, every
// element is written alone.
void Exchange(int16_t& x, int16_t& y) {
  int16_t first = x, second = y;
  asm("" : "+r"(first), "+r"(second));
  x = second;
  y = first;
}

void PlainSimpleExchange(PlainArray& a, int n) {
  for (int i = 1; i <= n - 1; ++i)
    for (int j = i + 1; j <= n; ++j)
      if (a[i] > a[j]) Exchange(a[i], a[j]);
}

void PlainMinimumSelection(PlainArray& a, int n) {
  for (int i = 1; i <= n - 1; ++i) {
    int m = i;
    for (int j = i + 1; j <= n; ++j)
      if (a[m] > a[j]) m = j;
    Exchange(a[i], a[m]);
  }
}

void PlainBubble(PlainArray& a, int n) {
  for (int i = n; i >= 2; --i)
    for (int j = 1; j <= i - 1; ++j)
      if (a[j] > a[j + 1]) Exchange(a[j], a[j + 1]);
}

void PlainImprovedBubble(PlainArray& a, int n) {
  int i = n;
  while (i >= 2) {
    int last = 0;
    for (int j = 1; j <= i - 1; ++j)
      if (a[j] > a[j + 1]) {
        Exchange(a[j], a[j + 1]);
        last = j;
      }
    i = last;
  }
}

void PlainInsertion(PlainArray& a, int n) {
  for (int i = 2; i <= n; ++i)
    for (int j = i - 1; j >= 1 && a[j] > a[j + 1]; --j) Exchange(a[j], a[j + 1]);
}

void PlainImprovedInsertion(PlainArray& a, int n) {
  for (int i = 2; i <= n; ++i) {
    const int16_t y = a[i];
    int j = i - 1;
    for (; j >= 1 && a[j] > y; --j) a[j + 1] = a[j];
    a[j + 1] = y;
  }
}

void PlainQuickPart(PlainArray& a, int e, int u) {
  int i = e, j = u;
  const int16_t y = a[e];
  while (i < j) {
    while (i < j && a[j] >= y) --j;
    if (i < j) a[i++] = a[j];
    while (i < j && a[i] <= y) ++i;
    if (i < j) a[j--] = a[i];
  }
  a[i] = y;
  if (e < i - 1) PlainQuickPart(a, e, i - 1);
  if (i + 1 < u) PlainQuickPart(a, i + 1, u);
}

void PlainQuick(PlainArray& a, int n) {
  if (n >= 2) PlainQuickPart(a, 1, n);
}

void PlainMergePart(PlainArray& a, PlainArray& b, int e, int u) {
  if (e >= u) return;
  const int k = (e + u) / 2;
  PlainMergePart(a, b, e, k);
  PlainMergePart(a, b, k + 1, u);
  int i = e, j = k + 1, l = e;
  while (i <= k && j <= u) b[l++] = a[i] > a[j] ? a[j++] : a[i++];
  while (i <= k) b[l++] = a[i++];
  while (j <= u) b[l++] = a[j++];
  for (int p = e; p <= u; ++p) a[p] = b[p];
}

void PlainMerge(PlainArray& a, int n) {
  PlainArray b;
  PlainMergePart(a, b, 1, n);
}

}  // namespace

const std::map<MethodId, void (*)(PlainArray&, int)> PlainSorts = {
    {MethodId::SimpleExchange, PlainSimpleExchange}, {MethodId::MinimumSelection, PlainMinimumSelection},
    {MethodId::Bubble, PlainBubble},                 {MethodId::ImprovedBubble, PlainImprovedBubble},
    {MethodId::Insertion, PlainInsertion},           {MethodId::ImprovedInsertion, PlainImprovedInsertion},
    {MethodId::Quick, PlainQuick},                   {MethodId::Merge, PlainMerge}};
