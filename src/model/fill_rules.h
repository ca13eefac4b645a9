#pragma once

#include "model/element_array.h"

// The rules of the five fills, apart from any page: each sets positions
// 1..n of an array from RandomBelow, drawing in position order, so that a
// given RandomState gives a given array. The filling menu's pages and the
// command-line table both fill by these.
using FillRule = void (*)(ElementArray& a, int n);

// A random start, then steps of 0, 1 or 2 upwards.
void AscendingRule(ElementArray& a, int n);
// A random start, then steps of 0, 1 or 2 downwards.
void DescendingRule(ElementArray& a, int n);
// One random value in every position.
void IdenticalRule(ElementArray& a, int n);
// An independent random value in every position.
void RandomRule(ElementArray& a, int n);
// The ascending rule, then n div 10 exchanges of two different random positions.
void NearlySortedRule(ElementArray& a, int n);
