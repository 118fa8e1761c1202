#pragma once

#include <QImage>
#include <QString>

#include <string>

struct AVFrame;

// A film made for the tests by the ffmpeg program. Each frame shows its number in binary as
// eleven upright stripes, bit 0 leftmost, white for 1, so any picture of it, however scaled, tells
// which frame it is. Films are made on first use and kept in the temporary directory under a
// name drawn from how they are made, so later runs and parallel tests share them.
class TestFilm {
public:
    int width = 320;
    int height = 240;
    int frames = 400;
    int rate = 25;
    int keyFrameEvery = 25;
    int toneHz = 440;  // 0: no sound
    std::string soundCodec = "pcm_s16le";
    bool pictures = true;  // false: sound only
    bool busy = false;  // moving colours and noise instead of stripes: costs what real films cost to decode
    int repeatAtEnd = 0;  // the last frames are chunks that only repeat the picture before them
    int repeatAt = 0;  // > 0: the frame of this number is a chunk that repeats the picture before
                       // it, and the pictures after it come one frame later
    bool bursts = false;  // sound: a burst of 1 kHz, one frame long, at 1 s, 3 s, 5 s..., silence between
    int soundJumpAt = 0;  // seconds: from there on the sound's time stamps are one second later
                          // (kept in Matroska, as AVI cannot hold such a jump)

    // 1500 frames of 640 x 480 with a key frame only every 300: an exact seek decodes hundreds
    // of pictures.
    static TestFilm farKeyFrames();

    // The film's path; throws std::runtime_error when ffmpeg fails.
    std::string path() const;

    // The frame number shown in the picture (of the whole film's picture area).
    static int numberIn(const QImage& picture);
    static int numberIn(const AVFrame& picture);

    // A copy of the file with its bytes changed as named, for damaged-file tests; kept beside
    // the film.
    static std::string damaged(const std::string& film, const std::string& how);

    static QString directory();
};
