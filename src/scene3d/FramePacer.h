#pragma once

#include <QTimer>

#include <chrono>
#include <cstdint>

// Holds a frame loop to the screen's refresh rate. A frame that ends before one refresh period
// has passed since it began waits out the rest, pumping the window messages all the while, so
// input and the other handlers still run within the frame. The wait sleeps on a precise timer
// rather than spinning. Used on the GUI thread only.
class TFramePacer {
public:
    TFramePacer();

    // Frames per second of the screen the loop draws on; 0 or less (unknown) counts as 60.
    void SetRefreshRate(double framesPerSecond);
    // The shortest frame: one refresh of the screen.
    std::chrono::nanoseconds Period;
    // False lets frames run back to back (for tests that count frames).
    bool Paced = true;

    void BeginFrame();
    // Returns once Period has passed since BeginFrame.
    void EndFrame();
    // Frames begun so far, for measuring the rate a loop achieves.
    uint64_t Frames() const { return FFrames; }

private:
    uint64_t FFrames = 0;
    std::chrono::steady_clock::time_point FStart;
    QTimer FWake;
};
