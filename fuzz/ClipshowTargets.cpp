// What clipshow is started with: its command line, its settings file (registry and drive map),
// and the film it is asked to play.
#include "FuzzTargets.h"
#include "ScratchFile.h"

#include "platform/media/AudioBuffer.h"
#include "platform/media/FilmPipeline.h"
#include "platform/win/DriveMap.h"
#include "platform/win/Registry.h"
#include "platform/win/RegistryError.h"
#include "viewer/CommandLine.h"

#include <QDir>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace fuzz {

void clipshowCommandLine(Input input)
{
    // NUL bytes part the arguments, as the system hands them over.
    std::vector<std::string> arguments(1);
    for (uint8_t byte : input) {
        if (byte == 0)
            arguments.emplace_back();
        else
            arguments.back().push_back(static_cast<char>(byte));
    }
    viewer::CommandLine::filmName(arguments);
}

void clipshowSettings(Input input)
{
    needApplication();
    const QString file = QString::fromStdString(scratchFile("clipshow.ini", input));
    try {
        win::Registry(file).readInteger("SOFTWARE\\Tamdor\\Varimo", "Disk");
    } catch (const win::RegistryError&) {
        // a value that is not a whole number: reported to the user
    }
    const win::DriveMap drives = win::DriveMap::fromSettings(file);
    for (char letter : {'C', 'D', 'Z'})
        drives.directoryOf(letter);
    drives.driveOf(QDir::tempPath().toStdString());
    drives.hostPath("D:\\Varimo\\Data\\intro.avi");
    drives.hostPath("Z:/tmp/../etc");
}

void film(Input input)
{
    const std::string path = scratchFile("film.avi", input);
    files::Result<std::unique_ptr<media::FilmSource>> opened = media::FilmSource::open(path);
    if (!opened)
        return;  // refused with a message for the user
    std::unique_ptr<media::FilmSource> source = *std::move(opened);
    const int64_t frames = source->frameCount();
    constexpr int rate = 44100;
    media::AudioBuffer sound(2 * rate);
    sound.setFormat(rate, 2);
    media::FilmPipeline pipeline(std::move(source), &sound, 8);

    // A few seconds of decoding at most: the pictures from the start and from the middle, and
    // the sound as it comes, as the window takes them.
    using namespace std::chrono_literals;
    std::vector<int16_t> samples(4096);
    for (const int64_t start : {int64_t{0}, frames / 2}) {
        if (start > 0)
            pipeline.seek(start, true);
        const auto deadline = std::chrono::steady_clock::now() + 1s;
        int taken = 0;
        while (taken < 50 && !pipeline.frames().atEnd() && std::chrono::steady_clock::now() < deadline) {
            if (pipeline.frames().takeFirst())
                ++taken;
            sound.read(samples.data(), samples.size() / 2);
            std::this_thread::sleep_for(1ms);
        }
    }
}

}  // namespace fuzz
