#pragma once

#include <QPoint>
#include <QRgb>

#include <array>
#include <cstdint>
#include <span>
#include <vector>

// How the pen's lines change the pixels they cover.
enum TPenMode : int32_t {
    pmDraw = 0,  // the pen colour
    pmErase = 1,  // the background colour
    pmInvert = 2,  // each pixel's colour turned into the sheet colour nearest its RGB inverse
};

// The picture the turtle draws on: 256 x 256 palette entries, row 0 the north edge, column 0
// the west edge. It keeps a solid pen (one palette entry, a width in pixels, a drawing point,
// a mode) and the background entry that clearing paints. The floor texture shows a copy of it.
class TSheet {
public:
    static constexpr int kSize = 256;
    static constexpr int kPixelCount = kSize * kSize;
    static constexpr uint8_t kInitialEntry = 15;  // white
    static constexpr int kMaxPenWidth = 8;
    using Pixels = std::span<uint8_t, kPixelCount>;
    using ConstPixels = std::span<const uint8_t, kPixelCount>;

    TSheet();

    // The pixel a turtle position falls on: column trunc(127 + x), row trunc(127 - y), cut
    // toward zero. Far-off positions are pulled in to a distance that keeps line arithmetic
    // exact; they stay off the sheet.
    static QPoint SheetPoint(double x, double y);
    static bool OnSheet(QPoint p) { return p.x() >= 0 && p.x() < kSize && p.y() >= 0 && p.y() < kSize; }

    uint8_t Pixel(int x, int y) const { return FPixels[Offset(x, y)]; }
    Pixels AllPixels() { return Pixels(FPixels.data(), kPixelCount); }
    ConstPixels AllPixels() const { return ConstPixels(FPixels.data(), kPixelCount); }

    void SetPenColor(uint8_t entry) { FPenColor = entry; }
    uint8_t PenColor() const { return FPenColor; }
    // Widths outside 1 to kMaxPenWidth are ignored.
    void SetPenWidth(int width);
    int PenWidth() const { return FPenWidth; }
    void SetBackground(uint8_t entry) { FBackground = entry; }
    uint8_t Background() const { return FBackground; }

    // A command's lines are one stroke: an inverting pen turns each pixel the stroke covers
    // once, however many of its segments overlap there, so the same stroke drawn twice gives the
    // picture back wherever the inverse colour is exact. Modes other than 0-2 draw.
    void BeginStroke(int32_t penMode);
    TPenMode PenMode() const { return FPenMode; }
    // The colours of the palette entries the sheet may hold (the floor texture's palette; the
    // sixteen sheet colours until this is called), for inverting.
    void SetPalette(std::span<const QRgb> palette);

    // The pen's line: from the drawing point to p, which becomes the drawing point.
    void MoveTo(QPoint p) { FDrawingPoint = p; }
    void LineTo(QPoint p);

    // Paints every pixel in the background entry.
    void Clear() { Fill(FBackground); }
    void Fill(uint8_t entry);
    // Paints the 4-connected area of p's colour in the pen colour; nothing when p is off the sheet.
    void FloodFill(QPoint p);

    // Copies between the sheet and a 256-row buffer of at least 256 bytes a row, rows
    // bytesPerLine apart (the floor texture's pixels). A buffer that cannot hold the sheet is
    // left alone and false returned.
    bool CopyRowsTo(uint8_t* rows, int bytesPerLine) const;
    bool DownloadSheet(const uint8_t* rows, int bytesPerLine);
    // Sets such a buffer to the entry of colour index 0-15; other indices change nothing.
    static bool FillRows(uint8_t* rows, int bytesPerLine, int colorIndex);

private:
    static size_t Offset(int x, int y) { return static_cast<size_t>(y) * kSize + static_cast<size_t>(x); }
    static bool Holds(const uint8_t* rows, int bytesPerLine) { return rows && bytesPerLine >= kSize; }

    void InvertLine(QPoint from, QPoint to);

    std::vector<uint8_t> FPixels;
    std::vector<uint8_t> FSegment;  // the pixels one inverted segment covers
    std::vector<uint8_t> FInverted;  // the pixels the current stroke has inverted
    std::array<uint8_t, 256> FInverse;
    TPenMode FPenMode = pmDraw;
    uint8_t FPenColor = 0;
    int FPenWidth = 1;
    uint8_t FBackground = kInitialEntry;
    QPoint FDrawingPoint;
};
