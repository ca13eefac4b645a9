#pragma once

// F1 in the step view: a box with every key of the view, until any key.
// The caller draws the view again.
void ShowStepKeys();
