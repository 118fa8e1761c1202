#include <QGuiApplication>

#include <gtest/gtest.h>

// Printing lays out text, which needs a GUI application; no screen is used.
int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
