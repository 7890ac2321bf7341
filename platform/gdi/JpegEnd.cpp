/*
 * Tells whether a JPEG stream stops before its end-of-image marker by following its structure,
 * since the same two bytes can also occur inside a segment, as in an embedded thumbnail.
 * IsCutShortJpeg checks the opening bytes, then the walk moves a single position forward: find a
 * marker, skip its segment and, after a start of scan, skip the coded data as well.
 */
#include "platform/gdi/JpegEnd.h"

#include <cstdint>

namespace {

constexpr std::uint8_t kMarkerPrefix = 0xFF;
constexpr std::uint8_t kStartOfImage = 0xD8;
constexpr std::uint8_t kEndOfImage = 0xD9;
constexpr std::uint8_t kStartOfScan = 0xDA;
constexpr std::uint8_t kFirstRestart = 0xD0;
constexpr std::uint8_t kLastRestart = 0xD7;
constexpr std::uint8_t kTemporary = 0x01;
constexpr std::uint8_t kStuffedZero = 0x00;

// Walks the stream marker by marker, each segment skipped by its length and each scan's
// entropy-coded data up to the next marker that is neither a stuffed zero nor a restart.
class JpegWalk {
public:
    explicit JpegWalk(const QByteArray& data)
        : m_data(data)
    {
    }

    bool StartsAsJpeg() const { return Byte(0) == kMarkerPrefix && Byte(1) == kStartOfImage; }

    bool ReachesEndOfImage()
    {
        // Starts after the two start-of-image bytes, which StartsAsJpeg has to have checked.
        m_nPos = 2;
        while (FindMarker()) {
            const std::uint8_t marker = Byte(m_nPos++);
            if (marker == kEndOfImage)
                return true;
            if (HasNoLength(marker))
                continue;
            if (!SkipSegment())
                return false;
            if (marker == kStartOfScan)
                SkipEntropyCodedData();
        }
        return false;
    }

private:
    static bool HasNoLength(std::uint8_t marker)
    {
        // These markers stand alone; taking the two bytes after them for a length would throw the
        // walk off.
        return marker == kTemporary || (marker >= kFirstRestart && marker <= kLastRestart);
    }

    std::uint8_t Byte(qsizetype pos) const
    {
        // A position past the end reads as 0, so an empty or one-byte array simply fails
        // StartsAsJpeg.
        return pos < m_data.size() ? static_cast<std::uint8_t>(m_data[pos]) : std::uint8_t { 0 };
    }

    bool AtEnd() const { return m_nPos >= m_data.size(); }

    // Stops on the marker's code, past its prefix and any fill bytes; false at the end.
    bool FindMarker()
    {
        while (!AtEnd() && Byte(m_nPos) != kMarkerPrefix)
            ++m_nPos;
        while (!AtEnd() && Byte(m_nPos) == kMarkerPrefix)
            ++m_nPos;
        return !AtEnd();
    }

    bool SkipSegment()
    {
        if (m_nPos + 2 > m_data.size())
            return false;
        // The length is big-endian and counts its own two bytes: 00 10 gives 16, which covers 14
        // bytes of content. A value below 2 is rejected.
        const int length = (Byte(m_nPos) << 8) | Byte(m_nPos + 1);
        m_nPos += length;
        return length >= 2 && m_nPos <= m_data.size();
    }

    void SkipEntropyCodedData()
    {
        for (; !AtEnd(); ++m_nPos) {
            const std::uint8_t next = Byte(m_nPos + 1);
            const bool dataByte = next == kStuffedZero || (next >= kFirstRestart && next <= kLastRestart);
            // Stops on the prefix itself, so that FindMarker picks the marker up from there. A
            // lone FF as the last byte has no code after it and is passed over.
            if (Byte(m_nPos) == kMarkerPrefix && m_nPos + 1 < m_data.size() && !dataByte)
                return;
        }
    }

    const QByteArray& m_data;
    qsizetype m_nPos { 0 };
};

}

bool IsCutShortJpeg(const QByteArray& data)
{
    JpegWalk walk(data);
    return walk.StartsAsJpeg() && !walk.ReachesEndOfImage();
}
