#include "EspeakVoice.h"

#include "platform/core/Object.h"
#include "platform/sound/Device.h"
#include "platform/sound/Log.h"
#include "platform/sound/OutputWatch.h"

#include <espeak-ng/espeak_ng.h>

#include <memory>
#include <optional>
#include <vector>

namespace speech {
namespace {

// Short enough for the status bar's panel, where the grey menu item shows them.
constexpr const char* kNoData = "Brak danych syntezatora mowy (pakiet espeak-ng-data)";
constexpr const char* kNoOutput = "Syntezator mowy espeak-ng nie daje się uruchomić";
constexpr const char* kNoPolish = "Syntezator mowy espeak-ng nie ma głosu polskiego";
constexpr const char* kNoSound = "Brak wyjścia dźwięku: podłącz głośniki lub słuchawki";

// The library's one state for the whole process, started the first time a voice is made.
class Engine {
public:
    static Engine& get()
    {
        static Engine engine;
        return engine;
    }

    bool ready() const { return whyNot_.isEmpty(); }
    const QString& whyNot() const { return whyNot_; }
    int sampleRate() const { return sampleRate_; }

    // The text's samples, or nothing when `stale` said stop before the end. Any thread, one at a
    // time.
    std::optional<std::vector<int16_t>> synthesize(const QString& text, const std::function<bool()>& stale)
    {
        std::lock_guard lock(mutex_);
        Job job{{}, stale, false};
        const QByteArray utf8 = text.toUtf8();
        espeak_ng_Synthesize(utf8.constData(), static_cast<size_t>(utf8.size()) + 1, 0, POS_CHARACTER, 0,
            espeakCHARS_UTF8, nullptr, &job);
        if (job.stopped)
            return std::nullopt;
        return std::move(job.samples);
    }

private:
    struct Job {
        std::vector<int16_t> samples;
        std::function<bool()> stale;
        bool stopped;
    };

    Engine()
    {
        espeak_ng_InitializePath(nullptr);
        espeak_ng_ERROR_CONTEXT context = nullptr;
        if (espeak_ng_Initialize(&context) != ENS_OK) {
            espeak_ng_ClearErrorContext(&context);
            whyNot_ = QString::fromUtf8(kNoData);
            return;
        }
        // Synchronous: the samples come back through the callback, and no sound device is opened.
        if (espeak_ng_InitializeOutput(ENOUTPUT_MODE_SYNCHRONOUS, 0, nullptr) != ENS_OK) {
            whyNot_ = QString::fromUtf8(kNoOutput);
            return;
        }
        if (espeak_ng_SetVoiceByName("pl") != ENS_OK) {
            whyNot_ = QString::fromUtf8(kNoPolish);
            return;
        }
        sampleRate_ = espeak_ng_GetSampleRate();
        espeak_SetSynthCallback(&Engine::Collect);
    }

    static int Collect(short* wav, int count, espeak_EVENT* events)
    {
        auto* job = static_cast<Job*>(events->user_data);
        if (job->stale()) {
            job->stopped = true;
            return 1;
        }
        if (wav && count > 0)
            job->samples.insert(job->samples.end(), wav, wav + count);
        return 0;
    }

    std::mutex mutex_;
    QString whyNot_;
    int sampleRate_ = 0;
};

}  // namespace

// The machine's sound output. A machine without one, or whose output went away while speaking,
// stays silent until an output comes; `changed` is told each time one goes or comes. Main thread
// only.
class EspeakVoice::Speaker {
public:
    explicit Speaker(std::function<void()> changed)
        : changed_(std::move(changed))
        , watch_([this] { Reopen(); })
    {
        Open();
    }

    bool present() const { return static_cast<bool>(device_); }

    void play(std::span<const int16_t> samples, int sampleRate)
    {
        buffer_.reset();
        const auto bytes = static_cast<uint32_t>(samples.size_bytes());
        if (bytes < 4 || !device_)
            return;
        const sound::WaveFormat format{sound::kFormatPcm, 1, static_cast<uint32_t>(sampleRate),
            static_cast<uint32_t>(sampleRate) * 2, 2, 16, 0};
        sound::Buffer* buffer = nullptr;
        const sound::ResultCode made = device_->createBuffer({0, bytes, &format}, &buffer);
        if (made == sound::kErrNoDevice) {
            device_.reset();
            changed_();
        }
        if (made != sound::kOk)
            return;
        buffer_ = core::Ref<sound::Buffer>(buffer);
        if (buffer_->write(0, samples.data(), bytes) != sound::kOk || buffer_->play() != sound::kOk)
            qCInfo(sound::lcSound) << "speech could not be played";
    }

private:
    void Open()
    {
        sound::Device* device = nullptr;
        if (sound::Device::create(&device) == sound::kOk)
            device_ = core::Ref<sound::Device>(device);
    }

    // The outputs changed: the default one may be another now, or none.
    void Reopen()
    {
        const bool had = present();
        buffer_.reset();
        device_.reset();
        Open();
        if (had != present())
            changed_();
    }

    std::function<void()> changed_;
    core::Ref<sound::Device> device_;
    core::Ref<sound::Buffer> buffer_;  // after device_: goes first
    sound::OutputWatch watch_;
};

EspeakVoice::EspeakVoice(Output out)
    : out_(std::move(out))
{
    if (!out_) {
        speaker_ = std::make_unique<Speaker>([this] { changed(); });
        out_ = [speaker = speaker_.get()](
                   std::span<const int16_t> samples, int sampleRate) { speaker->play(samples, sampleRate); };
    }
    if (Engine::get().ready())
        worker_ = std::thread(&EspeakVoice::Work, this);
}

EspeakVoice::~EspeakVoice()
{
    if (!worker_.joinable())
        return;
    {
        std::lock_guard lock(mutex_);
        quit_ = true;
        ++generation_;
    }
    wake_.notify_one();
    worker_.join();
}

bool EspeakVoice::available() const
{
    return Engine::get().ready() && (!speaker_ || speaker_->present());
}

QString EspeakVoice::whyNot() const
{
    if (!Engine::get().ready())
        return Engine::get().whyNot();
    return available() ? QString() : QString::fromUtf8(kNoSound);
}

void EspeakVoice::say(const QString& text)
{
    if (!worker_.joinable() || !available())
        return;
    {
        std::lock_guard lock(mutex_);
        pending_ = text;
        hasPending_ = true;
        ++generation_;
    }
    wake_.notify_one();
}

void EspeakVoice::Work()
{
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return quit_ || hasPending_; });
        if (quit_)
            return;
        const QString text = std::exchange(pending_, QString());
        hasPending_ = false;
        const uint64_t mine = generation_;
        lock.unlock();
        auto samples = Engine::get().synthesize(text, [this, mine] { return generation_ != mine; });
        lock.lock();
        if (!samples || generation_ != mine)
            continue;
        // Queued to the main thread; dropped there when a newer text came meanwhile, and dropped
        // by Qt when the voice is gone before it runs.
        QMetaObject::invokeMethod(
            &receiver_,
            [this, mine, samples = std::move(*samples)] {
                if (generation_ == mine)
                    out_(samples, Engine::get().sampleRate());
            },
            Qt::QueuedConnection);
    }
}

}  // namespace speech
