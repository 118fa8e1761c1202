#pragma once

#include "Frame.h"

#include <string>
#include <vector>

namespace datafiles {

// What one ".x" file holds: a frame hierarchy and, for the characters, an animation set whose
// tracks move frames of that hierarchy.
struct Model {
    struct Key {
        int time = 0;
        Matrix4 transform;  // the frame's whole transform relative to its parent at that time
    };
    struct Track {
        std::string frame;
        std::vector<Key> keys;
    };

    Frame root;
    std::string animationName;
    std::vector<Track> tracks;  // empty: the file holds no animation set
};

}  // namespace datafiles
