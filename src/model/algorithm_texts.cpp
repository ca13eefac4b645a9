#include "model/algorithm_texts.h"

#include "console/range_check.h"
#include "model/sort_methods.h"

namespace {

constexpr std::array<AlgorithmText, MethodCount> Texts = {{
    {{Cp437Text("Ciklus i=1-tôl N-1-ig"), Cp437Text("  Ciklus j=i+1-tôl N-ig"),
      Cp437Text("    Ha A[i]>A[j] akkor Csere(A[i],A[j])"), Cp437Text("  Ciklus vége"),
      Cp437Text("Ciklus vége")},
     5,
     ""},
    {{Cp437Text("Ciklus i=1-tôl N-1-ig"), Cp437Text("  m:=i"), Cp437Text("  Ciklus j=i+1-tôl N-ig"),
      Cp437Text("    Ha A[m]>A[j] akkor m:=j"), Cp437Text("  Ciklus vége"), Cp437Text("  Csere(A[i],A[m])"),
      Cp437Text("Ciklus vége")},
     7,
     "m"},
    {{Cp437Text("Ciklus i=N-tôl 2-ig -1-esével"), Cp437Text("  Ciklus j=1-tôl i-1-ig"),
      Cp437Text("    Ha A[j]>A[j+1] akkor Csere(A[j],A[j+1])"), Cp437Text("  Ciklus vége"),
      Cp437Text("Ciklus vége")},
     5,
     ""},
    {{Cp437Text("i:=N"), Cp437Text("Ciklus amíg i≥2"), Cp437Text("  cs:=0"), Cp437Text("  Ciklus j=1-tôl i-1-ig"),
      Cp437Text("    Ha A[j]>A[j+1] akkor Csere(A[j],A[j+1]); cs:=j"), Cp437Text("  Ciklus vége"),
      Cp437Text("  i:=cs"), Cp437Text("Ciklus vége")},
     8,
     "cs"},
    {{Cp437Text("Ciklus i=2-tôl N-ig"), Cp437Text("  j:=i-1"), Cp437Text("  Ciklus amíg j≥1 és A[j]>A[j+1]"),
      Cp437Text("    Csere(A[j],A[j+1]); j:=j-1"), Cp437Text("  Ciklus vége"), Cp437Text("Ciklus vége")},
     6,
     ""},
}};

}  // namespace

const AlgorithmText& AlgorithmTextOf(int method) { return Texts[CheckRange(method, 1, MethodCount) - 1]; }

PositionSpan InOrderPart(int method, int i, int n) {
  switch (CheckRange(method, 1, MethodCount)) {
    case 3:
    case 4: return {i + 1, n};
    default: return {1, i - 1};
  }
}
