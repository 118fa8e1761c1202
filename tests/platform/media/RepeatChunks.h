#pragma once

#include <QByteArray>

// Puts picture chunks that hold nothing into an AVI file made by ffmpeg, as AVI writers store
// frames that repeat the picture before them: `count` empty "00dc" chunks right before picture
// number `before` (at the end of the "movi" list when the film has no such picture), with their
// entries in "idx1" and the later entries moved past them, and the frame counts of the main and
// the stream header raised to match. Throws std::runtime_error when the file is not laid out
// that way.
QByteArray insertRepeatChunks(QByteArray avi, int before, int count);
