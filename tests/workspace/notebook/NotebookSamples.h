/*
 * Builds the sample notebooks, actions and programs that the notebook tests save, encode and
 * compare. The values are easily spoiled on the way: signed zeros, neighbours of round numbers and
 * ends of ranges. ActionSamples pairs actions with the bytes they must have in a file, and
 * SamplePrograms turns the same actions into a program for each page of a given notebook. Nothing
 * is random or kept between calls, so the same arguments give equal results and a test may build
 * its expected value anew.
 */
#pragma once

#include "workspace/notebook/NotebookContent.h"
#include "workspace/program/PageProgram.h"

#include <QByteArray>

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <string>
#include <vector>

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
        // For up to eight pages the widths run from 1 to 8 and the backgrounds from 0 to 14.
        page.State.PenWidth = 1 + p;
        page.State.BackgroundIndex = p * 2;
        page.State.PenMode = p % 3;
        page.State.X = -127.0 + p * 31.123456789;
        // The next double above 0, 10, 20 and so on: for the first page the smallest positive
        // double, for the second 10 with only its last bit changed. Any rounding on the way to the
        // file or back would lose it.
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
    // Compares the bytes, as == calls -0.0 and 0.0 equal and a NaN different from itself.
    return std::memcmp(&a, &b, sizeof a) == 0;
}

inline void ExpectSameNotebook(const TNotebookContent& actual, const TNotebookContent& expected)
{
    // Stops here on a different number of pages, since the loop below indexes both lists by the
    // expected count. It leaves only this function: the calling test goes on.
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

// An action of each kind at an end of its ranges, and its bytes in the file: the kind, then its
// fields little-endian.
struct TActionSample {
    const char* What;
    TAction Action;
    std::string Bytes;
};

inline std::shared_ptr<const std::vector<uint8_t>> SamplePicture()
{
    auto picture = std::make_shared<std::vector<uint8_t>>(TSheet::kPixelCount);
    // The cast keeps the low eight bits: i = 153 gives 255, and i = 154 gives 256, kept as 0.
    for (size_t i = 0; i < picture->size(); ++i)
        (*picture)[i] = static_cast<uint8_t>(i * 5 / 3);
    return picture;
}

inline std::vector<TActionSample> ActionSamples()
{
    using namespace std::string_literals;
    auto valued = [](TActionKind kind, int32_t value) {
        TAction action;
        action.Kind = kind;
        action.Value = value;
        return action;
    };
    TAction pen = valued(TActionKind::PenDialog, 0);
    pen.Pen = {2, 0, 8, 15};
    TAction place = valued(TActionKind::TurtleDialog, 0);
    place.Place = {-0.0, std::nextafter(1.0, 2.0), -1e300};
    TAction picture = valued(TActionKind::Picture, 0);
    picture.Picture = SamplePicture();
    // The length is given because the picture holds zero bytes, its first one among them.
    const std::string pictureBytes(
        reinterpret_cast<const char*>(picture.Picture->data()), TSheet::kPixelCount);
    TAction button = valued(TActionKind::OwnButton, 2);
    button.Name = "dom";
    button.Body = std::make_shared<const std::vector<TAction>>(
        std::vector<TAction>{valued(TActionKind::Forward, 10), valued(TActionKind::Fill, 0)});
    // The s suffix keeps zero bytes that would end a plain literal. The own button's name stands
    // in a literal of its own, because a hex escape takes in every hex digit after it and would
    // swallow the d of dom.
    return {
        {"forward", valued(TActionKind::Forward, 100), "\x01\x64\0\0\0"s},
        {"backward", valued(TActionKind::Backward, 0), "\x02\0\0\0\0"s},
        {"right", valued(TActionKind::Right, 90), "\x03\x5A\0\0\0"s},
        {"left", valued(TActionKind::Left, 1), "\x04\x01\0\0\0"s},
        {"circle", valued(TActionKind::Circle, 50), "\x05\x32\0\0\0"s},
        {"square", valued(TActionKind::Square, 99), "\x06\x63\0\0\0"s},
        {"fill", valued(TActionKind::Fill, 0), "\x07"s},
        {"clear", valued(TActionKind::Clear, 0), "\x08"s},
        {"home", valued(TActionKind::Home, 0), "\x09"s},
        {"pen colour", valued(TActionKind::PenColor, 15), "\x0A\x0F\0\0\0"s},
        {"pen width", valued(TActionKind::PenWidth, 8), "\x0B\x08\0\0\0"s},
        {"background", valued(TActionKind::Background, 0), "\x0C\0\0\0\0"s},
        {"pen up", valued(TActionKind::Pen, 0), "\x0D\0\0\0\0"s},
        {"hidden", valued(TActionKind::Shown, 0), "\x0E\0\0\0\0"s},
        {"character", valued(TActionKind::Character, 3), "\x0F\x03\0\0\0"s},
        {"picture", picture, "\x10"s + pictureBytes},
        {"pen dialog", pen, "\x11\x02\0\0\0\0\0\0\0\x08\0\0\0\x0F\0\0\0"s},
        {"turtle dialog", place,
            "\x12"
            "\0\0\0\0\0\0\0\x80"
            "\x01\0\0\0\0\0\xF0\x3F"
            "\x9C\x75\0\x88\x3C\xE4\x37\xFE"s},
        {"screen dialog", valued(TActionKind::ScreenDialog, 7), "\x13\x07\0\0\0"s},
        // Picture, the name's length and bytes, then the body's count and lines.
        {"own button", button,
            "\x14\x02\0\0\0\x03"
            "dom"
            "\x02\0\0\0\x01\x0A\0\0\0\x07"s},
    };
}

// For each page a program that starts elsewhere than the page is (as after some presses) and
// holds every sample action, rotated by the page's number, with the cursor anywhere from the
// start to the end.
inline std::vector<TPageProgram> SamplePrograms(const TNotebookContent& content)
{
    const std::vector<TActionSample> samples = ActionSamples();
    std::vector<TPageProgram> programs;
    for (size_t p = 0; p < content.Pages.size(); ++p) {
        const TPageContent& page = content.Pages[p];
        TPageProgram program;
        program.StartState = page.State;
        // The first page's X of -127 becomes 127, so a start mixed up with the page's own state
        // would show.
        program.StartState.X = -page.State.X;
        // A copy, so the page keeps its picture; then pixel number p is inverted to set the start
        // apart from it.
        auto pixels = std::make_shared<std::vector<uint8_t>>(page.Pixels);
        (*pixels)[p] ^= 0xFF;
        program.StartPixels = std::move(pixels);
        // Page 0 runs from forward to own button, page 1 from backward round to forward.
        for (size_t i = 0; i < samples.size(); ++i)
            program.Actions.push_back(samples[(i + p) % samples.size()].Action);
        // With 20 actions page 0 gets 0, page 1 gets 20 / 7 = 2 and page 7 gets 20, the end. The
        // remainder by 21 keeps later pages within 0 to 20 as well.
        program.Cursor = static_cast<int>(p * program.Actions.size() / 7 % (program.Actions.size() + 1));
        programs.push_back(std::move(program));
    }
    return programs;
}
