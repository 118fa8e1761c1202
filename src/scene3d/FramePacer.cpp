#include "FramePacer.h"

#include <QCoreApplication>

TFramePacer::TFramePacer()
{
    SetRefreshRate(0);
    FWake.setSingleShot(true);
    FWake.setTimerType(Qt::PreciseTimer);
}

void TFramePacer::SetRefreshRate(double framesPerSecond)
{
    const double rate = framesPerSecond > 0 ? framesPerSecond : 60.0;
    Period = std::chrono::nanoseconds(static_cast<int64_t>(1e9 / rate));
}

void TFramePacer::BeginFrame()
{
    FStart = std::chrono::steady_clock::now();
    ++FFrames;
}

void TFramePacer::EndFrame()
{
    using namespace std::chrono;
    if (!Paced)
        return;
    const steady_clock::time_point due = FStart + Period;
    for (steady_clock::time_point now = steady_clock::now(); now < due; now = steady_clock::now()) {
        // The timer wakes the wait at the end of the frame at the latest; any window message
        // wakes it earlier, is handled, and the wait goes on.
        FWake.start(ceil<milliseconds>(due - now));
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    FWake.stop();
}
