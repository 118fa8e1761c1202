#pragma once

#include <QSlider>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

// The keys of a track bar, one table for the sliders of both programs, so a child finds them
// the same in each: Left and Up one towards the start, Right and Down one towards the end, Page
// Up and Page Down two, Home and End to the ends, and no key past an end.
struct TrackBarKey {
    Qt::Key key;
    const char* name;
    int from;  // kEnd: the maximum, kEnd - 1 one below it
    int to;
};

constexpr int kEnd = 1 << 20;

inline constexpr TrackBarKey kTrackBarKeys[] = {
    {Qt::Key_Left, "Left", 20, 19},
    {Qt::Key_Right, "Right", 20, 21},
    {Qt::Key_Up, "Up", 20, 19},
    {Qt::Key_Down, "Down", 20, 21},
    {Qt::Key_PageUp, "Page Up", 20, 18},
    {Qt::Key_PageDown, "Page Down", 20, 22},
    {Qt::Key_Home, "Home", 20, 0},
    {Qt::Key_End, "End", 20, kEnd},
    {Qt::Key_Up, "Up at the start", 0, 0},
    {Qt::Key_PageUp, "Page Up next to the start", 1, 0},
    {Qt::Key_Down, "Down at the end", kEnd, kEnd},
    {Qt::Key_PageDown, "Page Down next to the end", kEnd - 1, kEnd},
};

// Presses each key of the table on `bar`, which has the keyboard, from its place in the table;
// `then(value, key)` checks what the program made of the slider's new place.
inline void pressTrackBarKeys(QSlider* bar, const std::function<void(int, const char*)>& then = {})
{
    const auto place
        = [bar](int value) { return value >= kEnd - 1 ? bar->maximum() - (kEnd - value) : value; };
    for (const TrackBarKey& k : kTrackBarKeys) {
        SCOPED_TRACE(k.name);
        bar->setValue(place(k.from));
        QTest::keyClick(bar, k.key);
        EXPECT_EQ(bar->value(), place(k.to));
        if (then)
            then(bar->value(), k.name);
    }
}
