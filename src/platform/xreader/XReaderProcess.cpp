/*
 * Runs an external program on a block of bytes and returns what it writes to its standard output,
 * within a time and a size limit. run() puts the input into an in-memory file, starts the program
 * with that file and a pipe, lets collect() gather the output and reap() fetch the exit status.
 * The reply counts only if the output ended, the program exited by itself and its status is 0. One
 * deadline covers both reading and waiting, and reap() must follow each successful start, or the
 * child would stay behind as a zombie.
 */
#include "XReaderProcess.h"

#include "platform/files/DataPaths.h"
#include "platform/xreader/Log.h"
#include "platform/xreader/XReaderLimits.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <utility>

// POSIX leaves this for the program to declare; run() passes it on so the child gets the same
// environment.
extern char** environ;

namespace xreader {
namespace {

using Clock = std::chrono::steady_clock;

// Owns one file descriptor. Moving leaves -1 in the source, so the descriptor is closed once;
// copying is ruled out by the declared move operations.
class Descriptor {
public:
    explicit Descriptor(int fd = -1)
        : fd_(fd)
    {
    }
    ~Descriptor() { reset(); }
    Descriptor(Descriptor&& other) noexcept
        : fd_(std::exchange(other.fd_, -1))
    {
    }
    Descriptor& operator=(Descriptor&&) = delete;

    int get() const { return fd_; }
    explicit operator bool() const { return fd_ >= 0; }
    void reset()
    {
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = -1;
    }

private:
    int fd_;
};

// The input as an anonymous file, so the reader can take it as its standard input at its own
// pace and no pipe can fill up between the two processes.
Descriptor inputFile(std::span<const uint8_t> input)
{
    Descriptor fd(memfd_create("x-file", MFD_CLOEXEC));
    size_t done = 0;
    while (fd && done < input.size()) {
        // write() may take fewer bytes than offered, so the loop goes on from where it stopped.
        const ssize_t n = ::write(fd.get(), input.data() + done, input.size() - done);
        if (n <= 0)
            return Descriptor();
        done += static_cast<size_t>(n);
    }
    // Writing left the offset at the end, and the child's duplicate shares that offset. Without
    // the rewind the reader would find end of file at once.
    if (fd && ::lseek(fd.get(), 0, SEEK_SET) != 0)
        return Descriptor();
    return fd;
}

// Rounds down and stops at 0, because a negative timeout would make poll() wait forever: 2.9 ms
// left gives 2, a passed deadline gives 0.
int millisecondsUntil(Clock::time_point deadline)
{
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return left > 0 ? static_cast<int>(left) : 0;
}

// Complete means only that the pipe's end was seen; whether the program succeeded is for its exit
// status to say.
enum class Collected { Complete, TimedOut, Overran, Failed };

// Reads until the end of the output, the deadline or maxReply bytes, whichever comes first.
Collected collect(int fd, Clock::time_point deadline, size_t maxReply, std::vector<uint8_t>& out)
{
    uint8_t chunk[65536];
    for (;;) {
        pollfd p{fd, POLLIN, 0};
        const int ready = ::poll(&p, 1, millisecondsUntil(deadline));
        // The retry works out the remaining time afresh, so signals cannot stretch the deadline.
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready == 0)
            return Collected::TimedOut;
        if (ready < 0)
            return Collected::Failed;
        const ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return Collected::Failed;
        // poll() also wakes when the last write end closes, and read() then returns 0.
        if (n == 0)
            return Collected::Complete;
        // Checked before appending, so out never grows past maxReply; a reply of exactly that size
        // is still accepted.
        if (out.size() + static_cast<size_t>(n) > maxReply)
            return Collected::Overran;
        out.insert(out.end(), chunk, chunk + n);
    }
}

// The exit status, waiting no longer than the deadline; the process is killed and reaped if it
// has not ended by then.
std::optional<int> reap(pid_t pid, Clock::time_point deadline)
{
    int status = 0;
    for (;;) {
        // With WNOHANG the call returns 0 while the process is running. It comes before the
        // deadline test, so a process that has already ended still gives its status when the
        // deadline is past.
        const pid_t done = ::waitpid(pid, &status, WNOHANG);
        if (done == pid)
            return status;
        if (done < 0 && errno != EINTR)
            return std::nullopt;
        if (Clock::now() >= deadline)
            break;
        ::poll(nullptr, 0, 1);  // it closed its output, so it is ending: look again shortly
    }
    ::kill(pid, SIGKILL);
    // This wait may block, since SIGKILL cannot be ignored. The status is thrown away because it
    // could show our own kill.
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) { }
    return std::nullopt;
}

struct SpawnSetup {
    posix_spawn_file_actions_t actions{};
    posix_spawnattr_t attributes{};

    SpawnSetup(int input, int output, int errors)
    {
        posix_spawn_file_actions_init(&actions);
        // The copies made by dup2 stay open in the child, while the close-on-exec originals vanish
        // when the program starts.
        posix_spawn_file_actions_adddup2(&actions, input, STDIN_FILENO);
        posix_spawn_file_actions_adddup2(&actions, output, STDOUT_FILENO);
        posix_spawn_file_actions_adddup2(&actions, errors, STDERR_FILENO);
        // Whatever the caller blocked or ignored (SIGPIPE, say) is not the reader's business.
        posix_spawnattr_init(&attributes);
        sigset_t none, all;
        sigemptyset(&none);
        sigfillset(&all);
        posix_spawnattr_setsigmask(&attributes, &none);
        posix_spawnattr_setsigdefault(&attributes, &all);
        // Without these flags the mask and the default signals set above would be ignored.
        posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    }
    ~SpawnSetup()
    {
        posix_spawn_file_actions_destroy(&actions);
        posix_spawnattr_destroy(&attributes);
    }
};

// The reader's failures are the program's own, never the child's doing: only the log hears of them.
files::Refusal refused(const QString& reason)
{
    qCInfo(lcXReader).noquote() << reason;
    return {{}, reason};
}

}  // namespace

XReaderProcess::XReaderProcess(
    std::vector<std::string> command, std::chrono::milliseconds timeout, size_t maxReply)
    : command_(std::move(command))
    , timeout_(timeout)
    , maxReply_(maxReply)
{
}

std::string XReaderProcess::installedPath()
{
    const std::filesystem::path reader = files::DataPaths::installed().helper("turtle3d-xreader");
    // An empty path from helper() selects the path fixed at build time.
    return reader.empty() ? XREADER_BUILD_PATH : reader.string();
}

XReaderProcess XReaderProcess::installed()
{
    return XReaderProcess({installedPath()}, xreader::kTimeout, xreader::kMaxReplySize);
}

files::Result<std::vector<uint8_t>> XReaderProcess::run(std::span<const uint8_t> input) const
{
    if (command_.empty())
        return refused(QStringLiteral("no reader program is named"));
    const Descriptor in = inputFile(input);
    int pipeEnds[2];
    // If the input file failed, the pipe is never created, so this return has no ends to close.
    if (!in || ::pipe2(pipeEnds, O_CLOEXEC) != 0)
        return refused(QStringLiteral("the model cannot be handed over: %1").arg(std::strerror(errno)));
    Descriptor readEnd(pipeEnds[0]);
    Descriptor writeEnd(pipeEnds[1]);
    const Descriptor nothing(::open("/dev/null", O_WRONLY | O_CLOEXEC));
    if (!nothing)
        return refused(QStringLiteral("/dev/null cannot be opened: %1").arg(std::strerror(errno)));

    // These pointers reach into command_, which outlives the call; the list must end with a null.
    // The first word is used as a path, without a search through PATH.
    std::vector<char*> argv;
    for (const std::string& word : command_)
        argv.push_back(const_cast<char*>(word.c_str()));
    argv.push_back(nullptr);

    pid_t pid = 0;
    {
        SpawnSetup setup(in.get(), writeEnd.get(), nothing.get());
        // posix_spawn returns its error number instead of setting errno.
        if (const int error
            = posix_spawn(&pid, argv[0], &setup.actions, &setup.attributes, argv.data(), environ))
            return refused(QStringLiteral("cannot start %1: %2").arg(argv[0], std::strerror(error)));
    }
    writeEnd.reset();  // so that the reader's end of output is seen as the pipe's end

    const Clock::time_point started = Clock::now();
    const Clock::time_point deadline = started + timeout_;
    std::vector<uint8_t> reply;
    const Collected collected = collect(readEnd.get(), deadline, maxReply_, reply);
    // Saved at once, because the calls in reap() may overwrite errno; it is used only when
    // collect() failed.
    const int collectError = errno;
    const bool complete = collected == Collected::Complete;
    // After complete output the program may use the rest of its time to exit. In the other cases
    // the deadline is now, so reap() looks once and then kills it.
    const std::optional<int> status = reap(pid, complete ? deadline : Clock::now());
    const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - started).count();
    if (collected == Collected::TimedOut)
        return refused(QStringLiteral("model reader stopped: no answer within %1 ms").arg(timeout_.count()));
    if (collected == Collected::Overran)
        return refused(QStringLiteral("model reader stopped: its answer passed %1 bytes").arg(maxReply_));
    if (collected == Collected::Failed)
        return refused(
            QStringLiteral("model reader's answer could not be read: %1").arg(std::strerror(collectError)));
    // Tested after the collection results, so a process stopped for time or size is reported with
    // that reason and not with the signal that ended it.
    if (!status || !WIFEXITED(*status) || WEXITSTATUS(*status) != 0) {
        if (status && WIFSIGNALED(*status))
            return refused(QStringLiteral("model reader ended by signal %1 after %2 ms")
                               .arg(WTERMSIG(*status))
                               .arg(took));
        return refused(QStringLiteral("model reader refused the file of %1 bytes, exit status %2 after %3 ms")
                           .arg(input.size())
                           .arg(status && WIFEXITED(*status) ? WEXITSTATUS(*status) : -1)
                           .arg(took));
    }
    qCDebug(lcXReader) << "model reader read" << input.size() << "bytes into" << reply.size() << "in" << took
                       << "ms";
    return reply;
}

}  // namespace xreader
