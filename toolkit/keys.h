// Keys in the numbers the handlers are written with: virtual-key codes for KeyDown/KeyUp,
// character codes for KeyPress, and the shift state 1 Shift, 2 Ctrl, 4 Alt.
#pragma once

#include <QList>
#include <QString>
#include <Qt>

class QKeyEvent;

namespace tk {

namespace vk {
inline constexpr int Back = 8, Tab = 9, Clear = 12, Return = 13, Shift = 16, Control = 17, Menu = 18,
                     Pause = 19, Capital = 20, Escape = 27, Space = 32, PageUp = 33, PageDown = 34,
                     End = 35, Home = 36, Left = 37, Up = 38, Right = 39, Down = 40, Print = 42,
                     Snapshot = 44, Insert = 45, Delete = 46, Help = 47;
inline constexpr int Key0 = 48, Key9 = 57, KeyA = 65, KeyZ = 90;
inline constexpr int LWin = 91, RWin = 92, Apps = 93;
inline constexpr int Numpad0 = 96, Numpad9 = 105, Multiply = 106, Add = 107, Separator = 108,
                     Subtract = 109, Decimal = 110, Divide = 111;
inline constexpr int F1 = 112, F12 = 123, F24 = 135;
inline constexpr int NumLock = 144, ScrollLock = 145;
// The punctuation keys of a US keyboard.
inline constexpr int Semicolon = 186, Equals = 187, Comma = 188, Minus = 189, Period = 190,
                     Slash = 191, Grave = 192, LeftBracket = 219, Backslash = 220,
                     RightBracket = 221, Quote = 222;
} // namespace vk

// The virtual-key code of a Qt key, or 0 for a key the platform has no code for. A shifted
// symbol gives the code of the key that types it (Shift+1 is '!' in Qt, key 49 here), and
// digits and operators typed with the keypad give the keypad codes.
int virtualKeyCode(int qtKey, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
int virtualKeyCode(const QKeyEvent &e);
// A Qt key that gives the virtual-key code (for tests and for sending keys), or 0.
int qtKeyForVirtualKey(int code);

// 1 Shift, 2 Ctrl, 4 Alt.
int shiftState(Qt::KeyboardModifiers modifiers);

// KeyPress codes of what a key event types: the control characters for Enter (13), Backspace
// (8), Tab (9), Escape (27) and Ctrl+letter (1..26), nothing for other Ctrl or Alt
// combinations and keys that type nothing, the character's code otherwise. Codes are
// Unicode code units: a Chinese character typed or committed by an input method gives its
// UTF-16 value (中 is 20013), one KeyPress per character, not a code-page-936 byte pair.
QList<int> keyAsciiCodes(const QKeyEvent &e);
QList<int> keyAsciiCodes(const QString &typed);

} // namespace tk
