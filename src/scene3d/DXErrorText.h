#pragma once

#include <cstdint>

// The sentence for a 3D, display, input or COM result code; "Unrecognized error value." for a
// code it does not know. The text is a constant.
const char* DXErrorText(int code);

// Shows a failed result in a Retry/Cancel box (Cancel asks the program to quit) and returns the
// code; success codes return 0 without a box.
unsigned CheckDXResult(unsigned code);
