#pragma once

namespace win {

// Keeps every floating-point exception of the processor masked, so that 3D arithmetic on odd
// values gives infinities and NaNs instead of trapping. Masked is the default on Linux; this
// undoes whatever a library may have unmasked.
void maskFloatingPointExceptions();

}  // namespace win
