#pragma once

#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

// Shows the window and waits until the X server has given it the keyboard, as input reaches
// only the active window.
inline void activate(QWidget& window)
{
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
}
