/*
 * The constructor starts the daemon, waits for its socket file and only then redirects
 * PULSE_SERVER, so clients have to connect after it returns. Each early return leaves running_
 * false with a reason in why_. The destructor puts the variable back and ends the process.
 */
#include "PulseServer.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QThread>

PulseServer::PulseServer()
{
    // Read before the first return because the destructor restores it in every case; a null value
    // records that the variable was not set.
    previousServer_ = qgetenv("PULSE_SERVER");
    const QString program = QStandardPaths::findExecutable(QStringLiteral("pulseaudio"));
    if (program.isEmpty()) {
        why_ = QStringLiteral("pulseaudio is not installed");
        return;
    }
    installed_ = true;
    const QString dir = directory_.path();
    const QString socket = dir + QStringLiteral("/native");
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Everything the daemon keeps goes to the temporary directory, so parallel tests and a
    // user's own sound server never meet.
    for (const char* name : {"HOME", "XDG_RUNTIME_DIR", "PULSE_RUNTIME_PATH", "XDG_CONFIG_HOME"})
        environment.insert(QString::fromLatin1(name), dir);
    daemon_.setProcessEnvironment(environment);
    daemon_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // Should the test die without stopping it, the daemon ends itself a minute after its last
    // client left.
    daemon_.start(program,
        {"-n", "--daemonize=no", "--exit-idle-time=60", "--use-pid-file=no", "--system=no",
            "--disable-shm=yes", "--log-level=error", "--load=module-null-sink sink_name=test",
            "--load=module-native-protocol-unix auth-anonymous=1 socket=" + socket});
    if (!daemon_.waitForStarted(5000)) {
        why_ = QStringLiteral("pulseaudio did not start");
        return;
    }
    QElapsedTimer waited;
    waited.start();
    // A started process is not yet listening, so the socket file is the sign to go on. A daemon
    // that exits ends the wait early; otherwise it lasts about 10 s at most.
    while (!QFileInfo::exists(socket) && daemon_.state() == QProcess::Running && waited.elapsed() < 10000)
        QThread::msleep(20);
    if (!QFileInfo::exists(socket)) {
        why_ = QStringLiteral("pulseaudio made no socket");
        return;
    }
    qputenv("PULSE_SERVER", ("unix:" + socket).toLocal8Bit());
    running_ = true;
}

PulseServer::~PulseServer()
{
    if (previousServer_.isNull())
        qunsetenv("PULSE_SERVER");
    else
        qputenv("PULSE_SERVER", previousServer_);
    // The process has to end here, before the members are destroyed, because directory_ then
    // removes the folder it works in.
    if (daemon_.state() != QProcess::NotRunning) {
        daemon_.terminate();
        if (!daemon_.waitForFinished(5000)) {
            daemon_.kill();
            daemon_.waitForFinished(5000);
        }
    }
}
