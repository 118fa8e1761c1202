/*
 * Edits the bytes of an AVI file by walking its chunks from size to size. The lists, headers and
 * index are located first, then the index entries are shifted while all positions still hold, and
 * only then are the new entries and chunks inserted. Every size and count that covers the inserted
 * bytes is raised by the same amount, so the file stays consistent.
 */
#include "RepeatChunks.h"

#include <QtEndian>

#include <algorithm>
#include <stdexcept>

namespace {

quint32 word(const QByteArray& bytes, qsizetype at)
{
    return qFromLittleEndian<quint32>(bytes.constData() + at);
}

void setWord(QByteArray& bytes, qsizetype at, quint32 value)
{
    qToLittleEndian(value, bytes.data() + at);
}

void raiseWord(QByteArray& bytes, qsizetype at, quint32 by)
{
    setWord(bytes, at, word(bytes, at) + by);
}

QByteArray chunkHeader(const char* id, quint32 size)
{
    QByteArray header(id, 4);
    header.resize(8);
    qToLittleEndian(size, header.data() + 4);
    return header;
}

// The offset of the chunk with the id (a "LIST" by its list type) among the chunks from begin
// to end.
qsizetype find(const QByteArray& bytes, const char* id, qsizetype begin, qsizetype end)
{
    // A chunk is 8 bytes of id and size, then data padded to an even length: size 5 moves on by 8
    // + 5 + 1 = 14. The 12 bytes required also cover a list's type.
    for (qsizetype at = begin; at + 12 <= end; at += 8 + word(bytes, at + 4) + (word(bytes, at + 4) & 1)) {
        const QByteArray own = bytes.mid(at, 4);
        if (own == id || (own == "LIST" && bytes.mid(at + 8, 4) == id))
            return at;
    }
    throw std::runtime_error(std::string("no ") + id + " chunk in the film");
}

}  // namespace

QByteArray insertRepeatChunks(QByteArray avi, int before, int count)
{
    const qsizetype hdrl = find(avi, "hdrl", 12, avi.size());
    const qsizetype avih = hdrl + 12;
    const qsizetype strh = find(avi, "strl", hdrl + 12, hdrl + 8 + word(avi, hdrl + 4)) + 12;
    const qsizetype movi = find(avi, "movi", 12, avi.size());
    const qsizetype idx1 = find(avi, "idx1", movi, avi.size());
    // The first stream has to be the video, since its pictures are looked for below as "00dc", the
    // chunks of stream 0.
    if (avi.mid(avih, 4) != "avih" || avi.mid(strh, 4) != "strh" || avi.mid(strh + 8, 4) != "vids")
        throw std::runtime_error("the film's headers are not where an ffmpeg AVI has them");
    const quint32 n = quint32(count);
    const qsizetype moviEnd = movi + 8 + word(avi, movi + 4);

    qsizetype at = movi + 12;
    for (int pictures = 0; at < moviEnd; at += 8 + word(avi, at + 4) + (word(avi, at + 4) & 1)) {
        if (avi.mid(at, 4) == "00dc" && pictures++ == before)
            break;
    }
    at = std::min(at, moviEnd);
    // Index offsets count from the "movi" list type.
    const quint32 offset = quint32(at - (movi + 8));

    const qsizetype entriesEnd = idx1 + 8 + word(avi, idx1 + 4);
    qsizetype entryAt = entriesEnd;
    // Sound entries at or past the insertion point move too. With two chunks put in at offset
    // 1000, the new entries get 1000 and 1008, and the old entry at 1000 becomes 1016.
    for (qsizetype entry = idx1 + 8; entry + 16 <= entriesEnd; entry += 16) {
        if (word(avi, entry + 8) < offset)
            continue;
        entryAt = std::min(entryAt, entry);
        raiseWord(avi, entry + 8, 8 * n);
    }
    QByteArray entries;
    QByteArray chunks;
    for (quint32 i = 0; i < n; ++i) {
        entries += chunkHeader("00dc", 0) + QByteArray(8, '\0');
        setWord(entries, entries.size() - 8, offset + 8 * i);
        chunks += chunkHeader("00dc", 0);
    }
    // Work goes from the back of the file to the front: idx1 lies behind movi, so inserting the
    // entries leaves `at` valid, and the index size is raised before the chunks push idx1 along.
    raiseWord(avi, idx1 + 4, 16 * n);
    avi.insert(entryAt, entries);
    avi.insert(at, chunks);
    raiseWord(avi, movi + 4, 8 * n);
    // The whole file grows by 8 bytes of chunk and 16 of index entry for each repeat.
    raiseWord(avi, 4, 24 * n);
    raiseWord(avi, avih + 8 + 16, n);  // dwTotalFrames
    raiseWord(avi, strh + 8 + 32, n);  // dwLength
    return avi;
}
