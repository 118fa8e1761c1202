#pragma once

#include "workspace/sheet/NotebookContent.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

// A notebook whose every page differs from every other in each turtle field and in its
// picture, with values that only survive a bit-exact round trip.
inline TNotebookContent SampleNotebook(int pages, int current)
{
    TNotebookContent content;
    content.CurrentPage = current;
    for (int p = 0; p < pages; ++p) {
        TPageContent page;
        page.State.PenDown = static_cast<uint8_t>(p % 2);
        page.State.Hidden = static_cast<uint8_t>((p + 1) % 2);
        page.State.Character = 1 + p % 3;
        page.State.ColorIndex = 15 - p;
        page.State.PenWidth = 1 + p;
        page.State.BackgroundIndex = p * 2;
        page.State.PenMode = p % 3;
        page.State.X = -127.0 + p * 31.123456789;
        page.State.Y = std::nextafter(p * 10.0, 1e9);
        page.State.Heading = p == 0 ? -0.0 : 1e15 / (p + 3.0);
        for (size_t i = 0; i < page.Pixels.size(); ++i)
            page.Pixels[i] = static_cast<uint8_t>((i * (p + 7) + i / 256 * 3 + p) % 256);
        content.Pages.push_back(page);
    }
    return content;
}

inline bool SameBits(double a, double b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

inline void ExpectSameNotebook(const TNotebookContent& actual, const TNotebookContent& expected)
{
    ASSERT_EQ(actual.Pages.size(), expected.Pages.size());
    EXPECT_EQ(actual.CurrentPage, expected.CurrentPage);
    for (size_t p = 0; p < expected.Pages.size(); ++p) {
        SCOPED_TRACE(testing::Message() << "page " << p);
        const TurtleState& a = actual.Pages[p].State;
        const TurtleState& e = expected.Pages[p].State;
        EXPECT_EQ(a.PenDown, e.PenDown);
        EXPECT_EQ(a.Hidden, e.Hidden);
        EXPECT_EQ(a.Character, e.Character);
        EXPECT_EQ(a.ColorIndex, e.ColorIndex);
        EXPECT_EQ(a.PenWidth, e.PenWidth);
        EXPECT_EQ(a.BackgroundIndex, e.BackgroundIndex);
        EXPECT_EQ(a.PenMode, e.PenMode);
        EXPECT_TRUE(SameBits(a.X, e.X));
        EXPECT_TRUE(SameBits(a.Y, e.Y));
        EXPECT_TRUE(SameBits(a.Heading, e.Heading));
        EXPECT_TRUE(actual.Pages[p].Pixels == expected.Pages[p].Pixels);
    }
}
