#pragma once

// The actions of the filling menu. Each fills Pattern at positions
// 1..ArraySize by its rule, copies it into Working, lists it and waits for
// a key.
void FillAscending();
void FillDescending();
void FillIdentical();
void FillRandom();
void FillNearlySorted();
