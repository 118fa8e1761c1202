/*
 * Gives the fuzz targets per-process scratch files, one Qt application and a fatal stop.
 */
#include "ScratchFile.h"

#include <QCoreApplication>
#include <QDir>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <unistd.h>

namespace fuzz {

std::string scratchFile(const std::string& name, Input input)
{
    static const std::string directory = [] {
        const std::string path = QDir::tempPath().toStdString() + "/fuzz-" + std::to_string(::getpid());
        QDir().mkpath(QString::fromStdString(path));
        // atexit takes a plain function pointer, so the lambda captures nothing and builds the
        // path again.
        std::atexit(
            [] { QDir(QDir::tempPath() + "/fuzz-" + QString::number(::getpid())).removeRecursively(); });
        return path;
    }();
    const std::string path = directory + "/" + name;
    // The temporary stream closes with this statement, flushing the bytes before a reader opens
    // the path.
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(input.data()), static_cast<std::streamsize>(input.size()));
    return path;
}

void needApplication()
{
    if (QCoreApplication::instance())
        return;
    // Qt keeps references to these, so they must outlive the application.
    static int argc = 1;
    static char name[] = "fuzz";
    static char* argv[] = {name, nullptr};
    static QCoreApplication application(argc, argv);
}

void fault(const char* what)
{
    std::fprintf(stderr, "fault: %s\n", what);
    // Runs no atexit handlers, so the scratch input stays on disk.
    std::abort();
}

}  // namespace fuzz
