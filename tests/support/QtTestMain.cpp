// The one main of the test programs that need a Qt application: the programs' own application,
// which answers an error escaping a handler, on the display, or off screen for the tests that
// show nothing (built with TEST_OFFSCREEN).
#include "platform/win/Application.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
#ifdef TEST_OFFSCREEN
    qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
    // No test reaches the desktop's sound server, nor depends on one: the tests of sound start
    // a server of their own.
    qputenv("PULSE_SERVER", "unix:/nonexistent/test-sound-server");
    // Notebooks and recovery copies go to a folder of the run's own, never the user's.
    QTemporaryDir data;
    qputenv("XDG_DATA_HOME", data.path().toLocal8Bit());
    win::Application app(argc, argv);
    // Tests close their windows and go on with the next.
    app.setQuitOnLastWindowClosed(false);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
