// The input layer without a GUI application, and the keyboard's key numbering.
#include "platform/input/KeyCodes.h"
#include "platform/input/Input.h"
#include "platform/win/LastError.h"

#include <Qt>

#include <gtest/gtest.h>

namespace {

// Must run in a program without a GUI application, since creating the service is expected to fail
// for that reason.
TEST(KeyCodesTest, NothingOpensBeforeTheGuiApplication)
{
    win::setLastError(0);
    // Starts as a non-null value, so that the null found afterwards proves that the failing call
    // wrote it.
    input::Input* made = reinterpret_cast<input::Input*>(1);
    EXPECT_EQ(input::Input::create(&made), input::kErrNotInitialized);
    EXPECT_EQ(made, nullptr);
    EXPECT_EQ(win::lastError(), static_cast<uint32_t>(input::kErrNotInitialized));
}

// Codes follow the keys' places and not their characters: the row from 1 to 0 runs from 0x02 to
// 0x0B, and Q to P from 0x10 to 0x19. A character typed with Shift shares the code of its key on a
// US layout, so the exclamation mark gives 0x02 like 1.
TEST(KeyCodesTest, KeysAreNumberedByTheirPlaceOnTheKeyboard)
{
    const struct {
        int key;
        uint8_t code;
    } cases[] = {
        {Qt::Key_Escape, 0x01},
        {Qt::Key_1, 0x02},
        {Qt::Key_0, 0x0B},
        {Qt::Key_Equal, 0x0D},
        {Qt::Key_Q, 0x10},
        {Qt::Key_P, 0x19},
        {Qt::Key_BracketRight, 0x1B},
        {Qt::Key_A, 0x1E},
        {Qt::Key_L, 0x26},
        {Qt::Key_QuoteLeft, 0x29},
        {Qt::Key_Backslash, 0x2B},
        {Qt::Key_Z, 0x2C},
        {Qt::Key_M, 0x32},
        {Qt::Key_Slash, 0x35},
        {Qt::Key_Space, 0x39},
        {Qt::Key_F1, 0x3B},
        {Qt::Key_F10, 0x44},
        {Qt::Key_F11, 0x57},
        {Qt::Key_F12, 0x58},
        {Qt::Key_Up, 0xC8},
        {Qt::Key_Left, 0xCB},
        {Qt::Key_Right, 0xCD},
        {Qt::Key_Down, 0xD0},
        {Qt::Key_Delete, 0xD3},
        // a shifted character is the key under it
        {Qt::Key_Exclam, 0x02},
        {Qt::Key_ParenRight, 0x0B},
        {Qt::Key_BraceLeft, 0x1A},
        {Qt::Key_Colon, 0x27},
        {Qt::Key_AsciiTilde, 0x29},
        {Qt::Key_Bar, 0x2B},
        {Qt::Key_Question, 0x35},
        // keys the state leaves out
        {Qt::Key_VolumeUp, 0},
        {Qt::Key_unknown, 0},
        {0, 0},
    };
    // Code 0 is the answer for a key without a place, so callers can tell it from a real one.
    for (const auto& c : cases)
        EXPECT_EQ(input::keyCode(c.key), c.code) << "Qt key 0x" << std::hex << c.key;
}

}  // namespace
