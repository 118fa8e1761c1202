/*
 * Runs a private PulseAudio daemon for a test program and decides whether its sound tests run,
 * skip or fail. withPulseServer registers an environment, which builds the server before the first
 * test and destroys it after the last. The constructor starts the daemon, waits until its socket
 * accepts a connection and then points PULSE_SERVER at it; the destructor puts the variable back.
 * requirePulseServer reads the outcome through a pointer that is set while the server exists.
 */
#include "PulseServer.h"

#include "CiRun.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QThread>

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// Tells whether something listens on the socket by connecting and closing again at once.
bool accepts(const QString& socketPath)
{
    const QByteArray path = QFile::encodeName(socketPath);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // Equal length is refused too, as the path needs room for its closing zero, which the cleared
    // structure supplies.
    if (size_t(path.size()) >= sizeof(address.sun_path))
        return false;
    std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
    const int client = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (client < 0)
        return false;
    const bool connected
        = ::connect(client, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0;
    ::close(client);
    return connected;
}

}  // namespace

PulseServer::PulseServer()
{
    // Saved before any early return, because the destructor restores it however far construction
    // got.
    previousServer_ = qgetenv("PULSE_SERVER");
    const QString program = QStandardPaths::findExecutable(QStringLiteral("pulseaudio"));
    if (program.isEmpty()) {
        why_ = QStringLiteral("pulseaudio is not installed");
        return;
    }
    // Set before the start is tried, so a daemon that fails to start differs from one not
    // installed.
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
    // The socket's file is there a moment before the daemon listens on it; on a busy machine a
    // client in that moment is refused.
    while (!accepts(socket) && daemon_.state() == QProcess::Running && waited.elapsed() < 10000)
        QThread::msleep(20);
    // The wait also ends when the daemon quits or ten seconds pass, so the socket is asked once
    // more.
    if (!accepts(socket)) {
        why_ = QStringLiteral("pulseaudio takes no connections");
        return;
    }
    qputenv("PULSE_SERVER", ("unix:" + socket).toLocal8Bit());
    running_ = true;
}

PulseServer::~PulseServer()
{
    // A null value means the variable was not set, as opposed to set but empty.
    if (previousServer_.isNull())
        qunsetenv("PULSE_SERVER");
    else
        qputenv("PULSE_SERVER", previousServer_);
    // The daemon gets five seconds to end by itself before it is killed; its directory is a member
    // declared earlier, so it is removed afterwards.
    if (daemon_.state() != QProcess::NotRunning) {
        daemon_.terminate();
        if (!daemon_.waitForFinished(5000)) {
            daemon_.kill();
            daemon_.waitForFinished(5000);
        }
    }
}

namespace {

// Does not own the server, and is null outside the environment's SetUp and TearDown.
PulseServer* programServer = nullptr;

class PulseServerEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        server_ = std::make_unique<PulseServer>();
        programServer = server_.get();
    }
    void TearDown() override
    {
        // Cleared first, so the pointer never refers to a destroyed server.
        programServer = nullptr;
        server_.reset();
    }

private:
    std::unique_ptr<PulseServer> server_;
};

}  // namespace

bool withPulseServer()
{
    ::testing::AddGlobalTestEnvironment(new PulseServerEnvironment);
    // GoogleTest owns the registered environment and deletes it.
    return true;
}

void requirePulseServer()
{
    ASSERT_NE(programServer, nullptr) << "the test program started no sound server of its own";
    if (programServer->running())
        return;
    const std::string why = programServer->why().toStdString();
    // An installed daemon that does not run fails here, before CI is considered; the skip is left
    // for machines without one.
    ASSERT_FALSE(programServer->installed()) << why;
    ASSERT_FALSE(ciRun()) << "a sound test may not be skipped where CI=true: " << why;
    GTEST_SKIP() << why;
}
