/*
 * Looks pictures up by tag and hands the one found to Select, which moves the frame and the picked
 * tag together.
 */
#include "workspace/settings/PicturePicker.h"

#include <algorithm>

TPicturePicker::TPicturePicker(std::vector<TPicture> pictures)
    : FPictures(std::move(pictures))
{
    const auto turtle = std::find_if(
        FPictures.begin(), FPictures.end(), [](const TPicture& p) { return p.Tag == kTurtle; });
    // With no turtle picture the frame stays at (0, 0), while Shape is still kTurtle.
    if (turtle != FPictures.end())
        FFrame = turtle->TopLeft;
}

void TPicturePicker::Pick(int tag)
{
    const auto picture
        = std::find_if(FPictures.begin(), FPictures.end(), [tag](const TPicture& p) { return p.Tag == tag; });
    // A failed pick leaves both Shape and the frame as they were.
    if (picture != FPictures.end() && picture->Enabled)
        Select(*picture);
}

void TPicturePicker::PickShape()
{
    const auto picture = std::find_if(
        FPictures.begin(), FPictures.end(), [this](const TPicture& p) { return p.Tag == Shape; });
    if (picture != FPictures.end())
        Select(*picture);
}

void TPicturePicker::Select(const TPicture& picture)
{
    FFrame = picture.TopLeft;
    Shape = picture.Tag;
}
