// Saving and opening an 8-page notebook with 1,000 actions in each page's program through the
// store (encode, checksum, temporary file, flush to disk, rename; read, check, decode), against
// writing and reading the same bytes with a plain file in the same run, so the ratios show what
// safety and checking cost.
// The data folder is a temporary folder (TMPDIR).
#include "workspace/notebook/Notebook.h"
#include "workspace/notebook/NotebookFormat.h"
#include "workspace/notebook/NotebookStore.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

TNotebookContent EightPages()
{
    TNotebookContent content;
    content.CurrentPage = 3;
    content.Pages.resize(8);
    for (size_t p = 0; p < content.Pages.size(); ++p) {
        content.Pages[p].State.X = static_cast<double>(p);
        for (size_t i = 0; i < content.Pages[p].Pixels.size(); ++i)
            content.Pages[p].Pixels[i] = static_cast<uint8_t>((i * 7 + p) % 16);
    }
    return content;
}

// Mostly commands, a colour picked now and then and one background picture, as a long lesson
// leaves a page.
std::vector<TPageProgram> ThousandActionsAPage(const TNotebookContent& content)
{
    std::vector<TPageProgram> programs;
    for (const TPageContent& page : content.Pages) {
        TPageProgram program;
        program.StartState = page.State;
        program.StartPixels = std::make_shared<const std::vector<uint8_t>>(page.Pixels);
        for (int i = 0; i < 1000; ++i) {
            TAction action;
            action.Kind = static_cast<TActionKind>(1 + i % 6);
            action.Value = i % 91;
            if (i % 10 == 9) {
                action.Kind = TActionKind::PenColor;
                action.Value = i % 16;
            }
            if (i == 500) {
                action.Kind = TActionKind::Picture;
                action.Picture = program.StartPixels;
            }
            program.Actions.push_back(action);
        }
        program.Cursor = 1000;
        programs.push_back(std::move(program));
    }
    return programs;
}

struct Fixture {
    QTemporaryDir folder;
    TNotebookStore store{folder.path()};
    TNotebookContent notebook = EightPages();
    std::vector<TPageProgram> programs = ThousandActionsAPage(notebook);
    QByteArray bytes = TNotebookFormat::Encode(notebook, programs);
};

void PlainWrite(benchmark::State& state)
{
    Fixture f;
    const QString path = f.folder.filePath("plain.bin");
    for (auto _ : state) {
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(f.bytes);
    }
}

void SaveNotebook(benchmark::State& state)
{
    Fixture f;
    for (auto _ : state)
        if (!f.store.Save("bench", f.notebook, f.programs))
            state.SkipWithError("save failed");
}

void PlainRead(benchmark::State& state)
{
    Fixture f;
    const QString path = f.folder.filePath("plain.bin");
    QFile out(path);
    out.open(QIODevice::WriteOnly);
    out.write(f.bytes);
    out.close();
    for (auto _ : state) {
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        benchmark::DoNotOptimize(file.readAll());
    }
}

void OpenNotebook(benchmark::State& state)
{
    Fixture f;
    if (!f.store.Save("bench", f.notebook, f.programs))
        state.SkipWithError("save failed");
    for (auto _ : state) {
        const files::Result<TNotebookRead> read = f.store.Load("bench");
        if (!read)
            state.SkipWithError("open failed");
        benchmark::DoNotOptimize(read);
    }
}

// Opening as the window does: read, then the notebook and every page's program put in place
// (each page as the file kept it, nothing replayed).
void OpenIntoTheWorkspace(benchmark::State& state)
{
    Fixture f;
    if (!f.store.Save("bench", f.notebook, f.programs))
        state.SkipWithError("save failed");
    TSheet paper;
    TNotebook notebook(paper);
    for (auto _ : state) {
        files::Result<TNotebookRead> read = f.store.Load("bench");
        if (!read) {
            state.SkipWithError("open failed");
            break;
        }
        notebook.ReplaceNotebook(read->Content, std::move(read->Programs));
    }
}

void EncodeOnly(benchmark::State& state)
{
    const Fixture f;
    for (auto _ : state)
        benchmark::DoNotOptimize(TNotebookFormat::Encode(f.notebook, f.programs));
}

void DecodeOnly(benchmark::State& state)
{
    const Fixture f;
    for (auto _ : state)
        benchmark::DoNotOptimize(TNotebookFormat::Decode(f.bytes));
}

}  // namespace

BENCHMARK(PlainWrite)->Unit(benchmark::kMillisecond);
BENCHMARK(SaveNotebook)->Unit(benchmark::kMillisecond);
BENCHMARK(PlainRead)->Unit(benchmark::kMillisecond);
BENCHMARK(OpenNotebook)->Unit(benchmark::kMillisecond);
BENCHMARK(OpenIntoTheWorkspace)->Unit(benchmark::kMillisecond);
BENCHMARK(EncodeOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(DecodeOnly)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
