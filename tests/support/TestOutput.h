#pragma once

#include <QString>

// Where a test leaves pictures worth a look after the run: its own build folder.
inline QString testOutputPath(const QString& fileName)
{
    return QStringLiteral(TEST_OUTPUT_DIR "/") + fileName;
}
