#pragma once

#include <QByteArrayView>

#include <cstdint>

// The CRC-32 of zip and PNG (reflected polynomial EDB88320, start and final xor FFFFFFFF), so a
// notebook's checksum can be checked with any common tool.
class TCrc32 {
public:
    static uint32_t Of(QByteArrayView bytes);
};
