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

// Starts the test program's own server before its first test, so that Qt Multimedia finds it
// when it first looks for a sound device, and stops it after the last. A test program of sound
// calls it once, from an initialiser at namespace scope; it returns true.
bool withPulseServer();

// For a test's SetUp: the test runs only when the program's server runs. Without pulseaudio
// the test is skipped, unless the environment has CI=true: there a skip would hide a sound path
// nobody checked, so it fails with the reason. A pulseaudio that is there but will not start
// is a failure everywhere.
void requirePulseServer();
