#pragma once

#include <QString>

// Qt reads a bitmap file that ends before its last row without complaint and leaves the rows it
// never read uninitialised. This check finds such a cut-off file from its own headers, so that
// it can be refused like any other unreadable picture.
class TBitmapFileCheck {
public:
    // False only for an uncompressed bitmap file shorter than its headers promise; other files,
    // also other picture formats, are left to the picture reader.
    static bool Complete(const QString& fileName);
};
