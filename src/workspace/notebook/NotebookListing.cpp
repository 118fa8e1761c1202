/*
 * Turns the store's entries into the text and thumbnail of list lines, and finds the line a typed
 * name means. Items builds the lines in the order given; RowNamed searches lines built that way,
 * and its index counts from the first.
 */
#include "workspace/notebook/NotebookListing.h"

#include "workspace/notebook/NotebookName.h"
#include "workspace/notebook/SheetImage.h"

#include <QPainter>

#include <algorithm>

namespace {

// Scaled down, with a grey edge so that a white page shows on the white list.
QImage Framed(const QImage& page)
{
    const int size = TNotebookListing::kPictureSize;
    // QPainter cannot draw on an indexed image, so the page becomes RGB32 before the edge is
    // painted.
    QImage picture = page.convertToFormat(QImage::Format_RGB32)
                         .scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QPainter painter(&picture);
    painter.setPen(Qt::gray);
    // A one-pixel pen draws a rectangle one pixel wider and taller than its size, so 63 keeps the
    // right and bottom edges inside the 64-pixel picture.
    painter.drawRect(0, 0, size - 1, size - 1);
    return picture;
}

}  // namespace

QString TNotebookListing::PagesText(int count)
{
    // Polish takes "strony" after 2 to 4 except in the teens: 22 has tens 2 and ones 2, so
    // "strony"; 12 has tens 1, so "stron", as have 0 and 5.
    const int tens = count % 100 / 10;
    const int ones = count % 10;
    const char* word = count == 1 ? "strona" : (tens != 1 && ones >= 2 && ones <= 4) ? "strony" : "stron";
    return QString("%1 %2").arg(count).arg(QString::fromUtf8(word));
}

std::vector<TListedNotebook> TNotebookListing::Items(
    const std::vector<TNotebookEntry>& entries, std::span<const QRgb> palette)
{
    std::vector<TListedNotebook> items;
    for (const TNotebookEntry& entry : entries) {
        TListedNotebook item{entry.Name, entry.Name + "\n", {}};
        if (entry.PageCount > 0 && entry.FirstPage.size() == TSheet::kPixelCount) {
            item.Text += PagesText(entry.PageCount);
            item.Picture = Framed(TSheetImage::Picture(
                TSheet::ConstPixels(entry.FirstPage.data(), TSheet::kPixelCount), palette));
        } else {
            item.Text += QString::fromUtf8("nie można odczytać");
        }
        items.push_back(item);
    }
    return items;
}

int TNotebookListing::RowNamed(std::span<const TListedNotebook> items, const QString& typed)
{
    const QString key = TNotebookName::Key(typed);
    if (key.isEmpty())
        return -1;
    // The comparison is exact, so it relies on Name being the lower-cased file name that the store
    // lists.
    const auto named = std::ranges::find(items, key, &TListedNotebook::Name);
    return named == items.end() ? -1 : static_cast<int>(named - items.begin());
}
