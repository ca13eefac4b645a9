#pragma once

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "model/element_array.h"
#include "model/sort_methods.h"

// The variables of a method's text: i, j and m, cs or y (y by its value),
// NotSet where the text gives one no value.
struct TextVariables {
  int I = NotSet;
  int J = NotSet;
  int Third = NotSet;
  friend bool operator==(const TextVariables&, const TextVariables&) = default;
};

// An exchange of two positions, with their values before it.
struct StepExchange {
  int First = 0;  // 0: nothing was exchanged
  int Second = 0;
  int16_t FirstValue = 0;
  int16_t SecondValue = 0;
  friend bool operator==(const StepExchange&, const StepExchange&) = default;
};

// Where a move takes an element from or to: a position k of the array,
// k itself; y; or a position of the second array, B[k], as -k.
constexpr int HeldPlace = 0;
constexpr int SecondPlace(int k) { return -k; }
constexpr bool InSecond(int place) { return place < 0; }
constexpr int PositionInSecond(int place) { return -place; }

// One element written to a place: "A[3]:=A[2]", "y:=A[3]", "A[1]:=y",
// "B[2]:=A[4]".
struct StepMove {
  int From = HeldPlace;
  int To = HeldPlace;
  int16_t Value = 0;  // the element moved
  friend bool operator==(const StepMove&, const StepMove&) = default;
};

// A step of a sort, the unit the step view, the race and the trace count
// alike: one comparison, with the exchange that follows it before the next
// comparison. Most methods exchange the pair they have just compared;
// minimum selection's exchange at the end of a pass (the pass's place and
// its minimum) rides with the pass's last comparison. A method that moves
// instead of exchanging has its moves here in their order: the element it
// sets aside for the comparison first, then those the comparison led to.
struct SortStep {
  int First = 0;  // positions; the comparison asks whether First's value > Second's, or as Asks says
  int Second = 0;  // HeldPlace: compared with y
  int16_t FirstValue = 0;  // the values compared
  int16_t SecondValue = 0;
  Relation Asks = Relation::Greater;
  bool Holds = false;  // the comparison's answer
  StepExchange Exchange;
  std::vector<StepMove> Moves;
  int MovesBefore = 0;  // the first of Moves, made before the comparison
  uint16_t Lines = 0;  // the lines of the text that led to the step and ran it, a bit each
  TextVariables Variables;  // as the step's lines leave them
  // As they stand when the comparison is made, before its outcome moves m
  // or cs or j: what a prediction may show without giving the answer away.
  TextVariables Asked;
  PositionSpan Part{1, 0};  // the part the method splits or merges, where it works by parts
  std::vector<PositionSpan> Waiting;  // the parts still to split, the next last

  bool Exchanged() const { return Exchange.First != 0; }
  bool Moved() const { return !Moves.empty(); }
  bool ExchangedComparedPair() const { return Exchange.First == First && Exchange.Second == Second; }
  friend bool operator==(const SortStep&, const SortStep&) = default;
};

// A watch that makes steps of a sort's comparisons and exchanges and hands
// each whole step, with the array as it left it, to Sink:
//   void operator()(const SortStep& step, const ElementArray& a)
// A step is whole only at the method's next comparison, since until then
// an exchange may still follow and a line may still set a variable
// ("m:=j"); it goes out then, or at Finish. The lines the method runs up
// to a comparison belong to its step, and so do those that lead from it
// to its exchange or its moves. Every method compares before it exchanges,
// and exchanges at most once between two comparisons; the element a method
// sets aside in y is set aside for the comparison that follows, and rides
// with it.
template <class Sink>
class SteppingWatch {
 public:
  explicit SteppingWatch(Sink& sink) : sink_(sink) {}

  void Runs(uint16_t lines, int i = NotSet, int j = NotSet, int third = NotSet) {
    lines_ |= lines;
    variables_ = {i, j, third};
  }

  bool Greater(ElementArray& a, int i, int j) { return Compare(a, i, j, a[j], Relation::Greater); }

  int16_t Hold(ElementArray& a, int i) {
    held_.push_back({i, HeldPlace, a[i]});
    return a[i];
  }

  bool ComparesWithHeld(ElementArray& a, int j, Relation relation, int16_t y) {
    return Compare(a, j, HeldPlace, y, relation);
  }

  void Move(ElementArray& a, int from, int to) {
    Attach({from, to, a[from]});
    a[to] = a[from];
  }

  void Put(ElementArray& a, int to, int16_t y) {
    Attach({HeldPlace, to, y});
    a[to] = y;
  }

  void ToSecond(const ElementArray& a, int i, ElementArray& b, int l) {
    Attach({i, SecondPlace(l), a[i]});
    b[l] = a[i];
  }

  void FromSecond(const ElementArray& b, int l, ElementArray& a, int i) {
    Attach({SecondPlace(l), i, b[l]});
    a[i] = b[l];
  }

  void Works(int e, int u) {
    part_ = {e, u};
    if (!waiting_.empty() && waiting_.back() == part_) waiting_.pop_back();
  }

  void Waits(int e, int u) { waiting_.push_back({e, u}); }

  void Exchange(ElementArray& a, int i, int j) {
    Continued().Exchange = {i, j, a[i], a[j]};
    std::swap(a[i], a[j]);
  }

  void Sets(int i = NotSet, int j = NotSet, int third = NotSet) {
    variables_ = {i, j, third};
    if (pending_) pending_->Variables = variables_;
  }

  // Hands out the step still waiting for the method's next move; the
  // sort's last comparison waits for this.
  void Finish(const ElementArray& a) {
    if (pending_) sink_(*std::exchange(pending_, std::nullopt), a);
  }

 private:
  // An exchange or a move after the comparison belongs to its step, with
  // the lines that led to it and the variables as they left them.
  // A comparison of a[first] with a[second] or y, whose value is given,
  // begins a step; what was set aside for it rides with it.
  bool Compare(ElementArray& a, int first, int second, int16_t secondValue, Relation relation) {
    Finish(a);
    SortStep step;
    step.First = first;
    step.Second = second;
    step.FirstValue = a[first];
    step.SecondValue = secondValue;
    step.Asks = relation;
    step.Holds = Holds(step.FirstValue, step.Asks, step.SecondValue);
    step.MovesBefore = static_cast<int>(held_.size());
    step.Moves = std::exchange(held_, {});
    step.Lines = std::exchange(lines_, 0);
    step.Variables = step.Asked = variables_;
    step.Part = part_;
    step.Waiting = waiting_;
    pending_ = std::move(step);
    return pending_->Holds;
  }

  SortStep& Continued() {
    SortStep& step = pending_.value();
    step.Lines |= std::exchange(lines_, 0);
    step.Variables = variables_;
    return step;
  }

  void Attach(const StepMove& move) { Continued().Moves.push_back(move); }

  Sink& sink_;
  std::optional<SortStep> pending_;
  std::vector<StepMove> held_;  // set aside for the next comparison
  uint16_t lines_ = 0;  // run since the last step
  TextVariables variables_;
  PositionSpan part_{1, 0};
  std::vector<PositionSpan> waiting_;
};
