#pragma once

#include <QByteArray>

// Appends picture chunks that hold nothing to an AVI file made by ffmpeg, as AVI writers store
// frames that repeat the picture before them: empty "00dc" chunks at the end of the "movi"
// list with their entries in "idx1", and the frame counts of the main and the stream header
// raised to match. Throws std::runtime_error when the file is not laid out that way.
QByteArray appendRepeatChunks(QByteArray avi, int count);
