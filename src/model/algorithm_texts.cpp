/*
 * Gives each sorting method the textbook text the step view shows, with its line count, its third
 * variable, whether the bars mark that variable, and which side of i is already in order. The
 * recursive methods also say how they work on parts. InOrderPart turns a method's side, a step's i
 * and part, and n into the span of positions that the view treats as in order.
 */
#include "model/algorithm_texts.h"

// LineCount has to equal the number of lines given, here 5, because the lines after it stay empty.
constinit const AlgorithmText SimpleExchangeText = {
    {Cp437Text("Ciklus i=1-től N-1-ig"), Cp437Text("  Ciklus j=i+1-től N-ig"),
     Cp437Text("    Ha A[i]>A[j] akkor Csere(A[i],A[j])"), Cp437Text("  Ciklus vége"), Cp437Text("Ciklus vége")},
    5,
    "",
    false,
    InOrderSide::BelowI};

// m is marked because it is a position. Each pass exchanges the minimum into i, so everything
// below i is final.
constinit const AlgorithmText MinimumSelectionText = {
    {Cp437Text("Ciklus i=1-től N-1-ig"), Cp437Text("  m:=i"), Cp437Text("  Ciklus j=i+1-től N-ig"),
     Cp437Text("    Ha A[m]>A[j] akkor m:=j"), Cp437Text("  Ciklus vége"), Cp437Text("  Csere(A[i],A[m])"),
     Cp437Text("Ciklus vége")},
    7,
    "m",
    true,
    InOrderSide::BelowI};

// The loop on i runs downwards, and each inner pass carries the largest into i, so everything
// above i is final.
constinit const AlgorithmText BubbleText = {
    {Cp437Text("Ciklus i=N-től 2-ig -1-esével"), Cp437Text("  Ciklus j=1-től i-1-ig"),
     Cp437Text("    Ha A[j]>A[j+1] akkor Csere(A[j],A[j+1])"), Cp437Text("  Ciklus vége"), Cp437Text("Ciklus vége")},
    5,
    "",
    false,
    InOrderSide::AboveI};

// cs is reset to 0 before each pass, and i:=cs stops the loop once a pass exchanges nothing. After
// a pass, everything from the last exchange upwards is in place.
constinit const AlgorithmText ImprovedBubbleText = {
    {Cp437Text("i:=N"), Cp437Text("Ciklus amíg i≥2"), Cp437Text("  cs:=0"), Cp437Text("  Ciklus j=1-től i-1-ig"),
     Cp437Text("    Ha A[j]>A[j+1] akkor Csere(A[j],A[j+1]); cs:=j"), Cp437Text("  Ciklus vége"),
     Cp437Text("  i:=cs"), Cp437Text("Ciklus vége")},
    8,
    "cs",
    false,
    InOrderSide::AboveI};

constinit const AlgorithmText InsertionText = {
    {Cp437Text("Ciklus i=2-től N-ig"), Cp437Text("  j:=i-1"), Cp437Text("  Ciklus amíg j≥1 és A[j]>A[j+1]"),
     Cp437Text("    Csere(A[j],A[j+1]); j:=j-1"), Cp437Text("  Ciklus vége"), Cp437Text("Ciklus vége")},
    6,
    "",
    false,
    InOrderSide::BelowI};

// y holds an element value, so MarksThird stays false even though y is the method's third
// variable.
constinit const AlgorithmText ImprovedInsertionText = {
    {Cp437Text("Ciklus i=2-től N-ig"), Cp437Text("  j:=i-1; y:=A[i]"), Cp437Text("  Ciklus amíg j>0 és A[j]>y"),
     Cp437Text("    A[j+1]:=A[j]; j:=j-1"), Cp437Text("  Ciklus vége"), Cp437Text("  A[j+1]:=y"),
     Cp437Text("Ciklus vége")},
    7,
    "y",
    false,
    InOrderSide::BelowI};

// Ten lines, the full MaxAlgorithmLines. Splits makes the step view treat positions before the
// current part as final.
constinit const AlgorithmText QuickText = {
    {Cp437Text("Gyorsrendezés(e,u):"), Cp437Text("  i:=e; j:=u; y:=A[e]"), Cp437Text("  Ciklus amíg i<j"),
     Cp437Text("    Ciklus amíg i<j és A[j]≥y: j:=j-1"), Cp437Text("    Ha i<j akkor A[i]:=A[j]; i:=i+1"),
     Cp437Text("    Ciklus amíg i<j és A[i]≤y: i:=i+1"), Cp437Text("    Ha i<j akkor A[j]:=A[i]; j:=j-1"),
     Cp437Text("  Ciklus vége; A[i]:=y"), Cp437Text("  Ha e<i-1 akkor Gyorsrendezés(e,i-1)"),
     Cp437Text("  Ha i+1<u akkor Gyorsrendezés(i+1,u)")},
    10,
    "y",
    false,
    InOrderSide::BeforePart,
    Parts::Splits};

// Merges into B at position l, the third variable. Nowhere leaves no position counted as in order
// until the end.
constinit const AlgorithmText MergeText = {
    {Cp437Text("Rendezés(e,u): Ha e<u akkor"), Cp437Text("  k:=(e+u) div 2; Rendezés(e,k); Rendezés(k+1,u)"),
     Cp437Text("  i:=e; j:=k+1; l:=e"), Cp437Text("  Ciklus amíg i≤k és j≤u"),
     Cp437Text("    Ha A[i]>A[j] akkor B[l]:=A[j]; j:=j+1"), Cp437Text("    különben B[l]:=A[i]; i:=i+1"),
     Cp437Text("    l:=l+1"), Cp437Text("  Ciklus vége; B[l..u]:=A[i..k] vagy A[j..u]"),
     Cp437Text("  A[e..u]:=B[e..u]")},
    9,
    "l",
    false,
    InOrderSide::Nowhere,
    Parts::Merges};

// Examples with n=100: BelowI at i=5 gives {1,4} and AboveI at i=5 gives {6,100}. BeforePart with
// part.First=1 gives {1,0}, which is empty.
PositionSpan InOrderPart(const AlgorithmText& text, int i, const PositionSpan& part, int n) {
  switch (text.InOrder) {
    case InOrderSide::BelowI: return {1, i - 1};
    case InOrderSide::AboveI: return {i + 1, n};
    case InOrderSide::BeforePart: return {1, part.First - 1};
    case InOrderSide::Nowhere: break;
  }
  // Nowhere, and any value the switch does not list, ends here. {1,0} is empty because Last <
  // First.
  return {1, 0};
}
