#pragma once

#include <QProcess>
#include <QTemporaryDir>

// A PulseAudio daemon of the test's own with one null sink named "test", reached through a
// socket in a temporary directory; this process's PULSE_SERVER points at it while it lives.
// Whatever the sink plays can be recorded from "test.monitor".
class PulseServer {
public:
    PulseServer();
    ~PulseServer();

    bool installed() const { return installed_; }
    // False when pulseaudio is not installed or would not start; why() tells.
    bool running() const { return running_; }
    QString why() const { return why_; }

private:
    QTemporaryDir directory_;
    QProcess daemon_;
    QByteArray previousServer_;
    bool installed_ = false;
    bool running_ = false;
    QString why_;
};
