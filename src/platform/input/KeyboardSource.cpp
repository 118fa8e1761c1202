/*
 * Keeps one byte per key up to date from window key events, between start() and stop(), and copies
 * the whole array out on read(). Reading changes nothing, so a held key shows in each read.
 */
#include "KeyboardSource.h"

#include "platform/input/KeyCodes.h"
#include "platform/input/MouseState.h"

#include <QKeyEvent>

#include <cstring>

namespace input {

void KeyboardSource::start()
{
    keys_.fill(0);
    keyEvents_ = std::make_unique<WindowEvents>([this](const QEvent& event) { note(event); });
}

void KeyboardSource::stop()
{
    // Ends the updates; the bytes keep their last values until start() clears them.
    keyEvents_.reset();
}

void KeyboardSource::read(void* buffer)
{
    std::memcpy(buffer, keys_.data(), keys_.size());
}

void KeyboardSource::note(const QEvent& event)
{
    const bool down = event.type() == QEvent::KeyPress;
    if (!down && event.type() != QEvent::KeyRelease)
        return;
    const auto& key = static_cast<const QKeyEvent&>(event);
    // A held key repeats as release and press pairs; it stays down throughout.
    if (!down && key.isAutoRepeat())
        return;
    // Code 0 means the key has no place in the state, so byte 0 is never set.
    if (const uint8_t code = keyCode(key.key()))
        keys_[code] = down ? kPressed : 0;
}

}  // namespace input
