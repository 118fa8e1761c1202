#pragma once

#include <QFont>

// The windows' one typeface at a size in pixels, so text keeps its size whatever the screen's
// dots per inch. GUI thread only, as every font.
inline QFont PixelFont(int pixels, bool bold = false)
{
    QFont font("DejaVu Sans");
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}
