#pragma once

#include <cstdint>
#include <optional>
#include <utility>

#include "model/element_array.h"
#include "model/sort_methods.h"

// The variables of a method's text: i, j and m or cs, NotSet where the
// text gives one no value.
struct TextVariables {
  int I = NotSet;
  int J = NotSet;
  int Third = NotSet;
  friend bool operator==(const TextVariables&, const TextVariables&) = default;
};

// What the step view shows at a time: one comparison with the exchange it
// caused, or an exchange of its own (the end of a minimum-selection pass).
struct SortStep {
  int First = 0;  // positions; a comparison asks whether First's value > Second's
  int Second = 0;
  int16_t FirstValue = 0;  // the values before the step
  int16_t SecondValue = 0;
  bool Compared = false;  // false: an exchange of its own
  bool Greater = false;   // the comparison's answer
  bool Exchanged = false;
  uint16_t Lines = 0;  // the lines of the text that led to the step and ran it, a bit each
  TextVariables Variables;  // as the step's lines leave them
  // As they stand when the comparison is made, before its outcome moves m
  // or cs: what a prediction may show without giving the answer away.
  TextVariables Asked;
  friend bool operator==(const SortStep&, const SortStep&) = default;
};

// A watch that makes steps of a sort's comparisons and exchanges and hands
// each whole step, with the array as it left it, to Sink:
//   void operator()(const SortStep& step, const ElementArray& a)
// A step is whole only at the method's next comparison or exchange, since
// until then the comparison may still cause an exchange and a line may
// still set a variable ("m:=j"); it goes out then, or at Finish. The lines
// the method runs up to a comparison belong to its step, and so do those
// between the comparison and the exchange it causes.
template <class Sink>
class SteppingWatch {
 public:
  SteppingWatch(Sink& sink, bool exchangesComparedPairs)
      : sink_(sink), exchanges_compared_pairs_(exchangesComparedPairs) {}

  void Runs(uint16_t lines, int i = NotSet, int j = NotSet, int third = NotSet) {
    lines_ |= lines;
    variables_ = {i, j, third};
  }

  bool Greater(ElementArray& a, int i, int j) {
    Finish(a);
    pending_ = SortStep{i, j, a[i], a[j], true, a[i] > a[j], false, std::exchange(lines_, 0), variables_, variables_};
    return pending_->Greater;
  }

  void Exchange(ElementArray& a, int i, int j) {
    const bool caused = exchanges_compared_pairs_ && pending_ && pending_->Greater && !pending_->Exchanged &&
                        pending_->First == i && pending_->Second == j;
    if (caused) {
      pending_->Lines |= std::exchange(lines_, 0);
      pending_->Variables = variables_;
    } else {
      Finish(a);
      pending_ = SortStep{i, j, a[i], a[j], false, false, false, std::exchange(lines_, 0), variables_, variables_};
    }
    std::swap(a[i], a[j]);
    pending_->Exchanged = true;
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
  Sink& sink_;
  bool exchanges_compared_pairs_;
  std::optional<SortStep> pending_;
  uint16_t lines_ = 0;  // run since the last step
  TextVariables variables_;
};
