#pragma once

// Asks for the array size until a value in MinArraySize..MaxArraySize is
// typed, and leaves a blank screen.
void EnterArraySize();
