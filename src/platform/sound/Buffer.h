#pragma once

#include "platform/core/Object.h"
#include "platform/sound/ResultCode.h"

#include <QAudioFormat>
#include <QBuffer>
#include <QByteArray>

#include <cstdint>
#include <memory>

class QAudioDevice;
class QAudioSink;

namespace sound {

// A sound of fixed length in one layout, played once from its start on the output it was made
// for. It starts silent; the owner writes its samples.
class Buffer final : public core::Object {
public:
    uint32_t flags() const { return flags_; }
    uint32_t size() const { return static_cast<uint32_t>(data_.size()); }
    QAudioFormat format() const;

    // kErrInvalidParam for bytes past the end.
    ResultCode write(uint32_t offset, const void* samples, uint32_t bytes);
    ResultCode play();
    ResultCode stop();
    bool isPlaying() const;

private:
    friend class Device;
    Buffer(const QAudioDevice& output, const QAudioFormat& format, uint32_t flags, uint32_t bytes);
    ~Buffer() override;

    const uint32_t flags_;
    QByteArray data_;
    QBuffer reader_;
    std::unique_ptr<QAudioSink> sink_;  // after reader_: it reads from it until it goes
};

}  // namespace sound
