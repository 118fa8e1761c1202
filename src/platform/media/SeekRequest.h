#pragma once

#include <cstdint>

namespace media {

// A move of the film to a frame, posted by the window and carried out by the film's threads.
// Every request has a serial one higher than the one before; whatever was read or decoded for
// an older serial is dropped where it is met.
struct SeekRequest {
    uint64_t serial = 0;
    int64_t frame = 0;
    bool exact = true;  // the frame itself; false: the key frame nearest to it, at once
};

}  // namespace media
