/*
 * Copies a turtle record and a full sheet of pixels into a page and back, so later drawing does
 * not alter the stored page.
 */
#include "workspace/sheet/LogoPage.h"

#include <algorithm>

void TLogoPage::Store(const TurtleState& state, TSheet::ConstPixels pixels)
{
    FState = state;
    std::copy(pixels.begin(), pixels.end(), FPixels.begin());
}

void TLogoPage::Restore(TurtleState& state, TSheet::Pixels pixels) const
{
    state = FState;
    std::copy(FPixels.begin(), FPixels.end(), pixels.begin());
}
