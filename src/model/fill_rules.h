#pragma once

#include "model/element_array.h"
#include "runtime/random.h"

// The rules of the five fills, apart from any page: each sets positions
// 1..n of an array from the generator, drawing in position order, so that
// a given state gives a given array. The filling menu's pages and the
// command-line table both fill by these.
using FillRule = void (*)(ElementArray& a, int n, RandomGenerator& random);

// A random start, then steps of 0, 1 or 2 upwards.
void AscendingRule(ElementArray& a, int n, RandomGenerator& random);
// A random start, then steps of 0, 1 or 2 downwards.
void DescendingRule(ElementArray& a, int n, RandomGenerator& random);
// One random value in every position.
void IdenticalRule(ElementArray& a, int n, RandomGenerator& random);
// An independent random value in every position.
void RandomRule(ElementArray& a, int n, RandomGenerator& random);
// The ascending rule, then n div 10 exchanges of two different random positions.
void NearlySortedRule(ElementArray& a, int n, RandomGenerator& random);
