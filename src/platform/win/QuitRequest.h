#pragma once

namespace win {

// A request to end the program, as posted by an error box's Cancel. The frame loop's message
// pump reports it; the application's own event loop is told at once as well.
void postQuit(int exitCode);
// True when a quit was posted and not taken yet; takes it (the pump reports it once).
bool takeQuit(int* exitCode = nullptr);

}  // namespace win
