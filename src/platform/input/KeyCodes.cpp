/*
 * Turns a Qt key number into its byte in the keyboard state. F1 to F10 are computed, printable
 * characters are looked up by their place in a row string, and what remains is searched for in a
 * table of named keys; the first match wins.
 */
#include "KeyCodes.h"

#include <Qt>

#include <string_view>

namespace input {
namespace {

// Character keys by their rows; codes run along each row. A shifted character names the same
// key, so a key pressed with Shift and released without it is let go all the same.
struct Row {
    // A character's offset in the string is added to the first code, so the order of characters
    // matters: E is at offset 2 in its row and gets 0x10 + 2 = 0x12.
    std::string_view keys;
    uint8_t first;
};
constexpr Row kRows[] = {
    {"1234567890-=", 0x02},
    {"QWERTYUIOP[]", 0x10},
    {"ASDFGHJKL;'`", 0x1E},
    {"\\ZXCVBNM,./", 0x2B},
    {"!@#$%^&*()_+", 0x02},
    {"QWERTYUIOP{}", 0x10},
    {"ASDFGHJKL:\"~", 0x1E},
    {"|ZXCVBNM<>?", 0x2B},
};

struct Named {
    int key;
    uint8_t code;
};
constexpr Named kNamed[] = {
    {Qt::Key_Escape, 0x01},
    {Qt::Key_Backspace, 0x0E},
    {Qt::Key_Tab, 0x0F},
    {Qt::Key_Backtab, 0x0F},
    {Qt::Key_Return, 0x1C},
    {Qt::Key_Control, 0x1D},
    {Qt::Key_Shift, 0x2A},
    {Qt::Key_Alt, 0x38},
    {Qt::Key_Space, 0x39},
    {Qt::Key_CapsLock, 0x3A},
    {Qt::Key_NumLock, 0x45},
    {Qt::Key_ScrollLock, 0x46},
    {Qt::Key_F11, 0x57},
    {Qt::Key_F12, 0x58},
    {Qt::Key_Enter, 0x9C},
    {Qt::Key_Print, 0xB7},
    {Qt::Key_AltGr, 0xB8},
    {Qt::Key_Pause, 0xC5},
    {Qt::Key_Home, 0xC7},
    {Qt::Key_Up, 0xC8},
    {Qt::Key_PageUp, 0xC9},
    {Qt::Key_Left, 0xCB},
    {Qt::Key_Right, 0xCD},
    {Qt::Key_End, 0xCF},
    {Qt::Key_Down, 0xD0},
    {Qt::Key_PageDown, 0xD1},
    {Qt::Key_Insert, 0xD2},
    {Qt::Key_Delete, 0xD3},
    {Qt::Key_Meta, 0xDB},
    {Qt::Key_Menu, 0xDD},
};

}  // namespace

uint8_t keyCode(int qtKey)
{
    // F10 gives 0x3B + 9 = 0x44. F11 and F12 do not continue the run and come from the named
    // table.
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F10)
        return static_cast<uint8_t>(0x3B + (qtKey - Qt::Key_F1));
    // The bound keeps the cast to char from cutting a large Qt key value down to some unrelated
    // character. Space passes it but is in no row, so it falls through to the named table.
    if (qtKey > 0 && qtKey < 0x80) {
        for (const Row& row : kRows) {
            const size_t at = row.keys.find(static_cast<char>(qtKey));
            if (at != std::string_view::npos)
                return static_cast<uint8_t>(row.first + at);
        }
    }
    for (const Named& entry : kNamed) {
        if (entry.key == qtKey)
            return entry.code;
    }
    return 0;
}

}  // namespace input
