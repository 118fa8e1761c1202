// Cost of reading the shipped ".x" files through the reader program (start it, hand it the file,
// read and check its answer) against reading them with Assimp inside the process, file by file
// in the same run: the floor "00.x" and every character of "AniMesh.jx"; and a repeated read,
// which the loaders' cache answers.
// Run: build/bench/xreader/xreader_bench
#include "archive/JoinFile.h"
#include "platform/files/DataFile.h"
#include "platform/rm/XFile.h"
#include "platform/xreader/XImport.h"
#include "platform/xreader/XModelCheck.h"
#include "platform/xreader/XReaderProcess.h"
#include "platform/xreader/XReply.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

struct Shipped {
    std::string name;
    std::vector<uint8_t> bytes;
};

std::vector<Shipped> shippedFiles()
{
    std::vector<Shipped> files;
    if (auto floor = files::readDataFile(DATA_DIR "/00.x", 1 << 26))
        files.push_back({"00.x", std::move(*floor)});
    TJoinFile archive("ANI");
    if (!archive.Open(DATA_DIR "/AniMesh.jx"))
        return files;
    // Entry names are a character number and an animation letter.
    for (int character = 1; character <= 99; ++character) {
        for (char letter = 'A'; letter <= 'Z'; ++letter) {
            char name[8];
            std::snprintf(name, sizeof name, "%02d%c", character, letter);
            std::unique_ptr<uint8_t[]> data;
            int32_t size = 0;
            if (archive.Read(name, data, size))
                files.push_back({name, std::vector<uint8_t>(data.get(), data.get() + size)});
        }
    }
    return files;
}

void InProcess(benchmark::State& state, const Shipped* file)
{
    for (auto _ : state) {
        const std::optional<xreader::XModel> model = xreader::XImport::read(file->bytes);
        if (!model || !xreader::XModelCheck::valid(*model))
            state.SkipWithError("not read");
        benchmark::DoNotOptimize(model);
    }
}

void ThroughReader(benchmark::State& state, const Shipped* file)
{
    const xreader::XReaderProcess reader = xreader::XReaderProcess::installed();
    for (auto _ : state) {
        const files::Result<std::vector<uint8_t>> reply = reader.run(file->bytes);
        if (!reply) {
            state.SkipWithError("not read");
            break;
        }
        const files::Result<xreader::XModel> model = xreader::XReply::read(*reply);
        if (!model || !xreader::XModelCheck::valid(*model))
            state.SkipWithError("not read");
        benchmark::DoNotOptimize(model);
    }
}

// What a second read of the same file costs the loaders: the model comes from the cache, and
// only the conversion into mesh groups remains.
void RepeatedRead(benchmark::State& state, const Shipped* file)
{
    rm::LoadSource source;
    source.data = file->bytes.data();
    source.size = file->bytes.size();
    rm::ResultCode error = rm::kOk;
    for (auto _ : state) {
        if (!rm::XFile::read(source, rm::loadFromMemory, &error))
            state.SkipWithError("not read");
    }
}

// Keeps each benchmark's time per read for the comparison printed at the end.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    std::map<std::string, double> milliseconds;

    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs)
            milliseconds[run.benchmark_name()] = run.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
};

}  // namespace

int main(int argc, char** argv)
{
    const std::vector<Shipped> files = shippedFiles();
    if (files.empty()) {
        std::fprintf(stderr, "No shipped files in %s\n", DATA_DIR);
        return 1;
    }
    for (const Shipped& file : files) {
        benchmark::RegisterBenchmark(("InProcess/" + file.name).c_str(), InProcess, &file)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
        benchmark::RegisterBenchmark(("ThroughReader/" + file.name).c_str(), ThroughReader, &file)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
        benchmark::RegisterBenchmark(("RepeatedRead/" + file.name).c_str(), RepeatedRead, &file)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
    }
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\n%-8s %10s %12s %10s %7s %13s\n", "file", "in (ms)", "reader (ms)", "extra (ms)", "ratio",
        "repeated (ms)");
    for (const Shipped& file : files) {
        const auto in = reporter.milliseconds.find("InProcess/" + file.name + "/real_time");
        const auto out = reporter.milliseconds.find("ThroughReader/" + file.name + "/real_time");
        const auto again = reporter.milliseconds.find("RepeatedRead/" + file.name + "/real_time");
        if (in != reporter.milliseconds.end() && out != reporter.milliseconds.end()
            && again != reporter.milliseconds.end() && in->second > 0)
            std::printf("%-8s %10.2f %12.2f %10.2f %6.2fx %13.2f\n", file.name.c_str(), in->second,
                out->second, out->second - in->second, out->second / in->second, again->second);
    }
    benchmark::Shutdown();
    return 0;
}
