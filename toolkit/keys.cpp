/*
 * Translates Qt keys into the platform's key codes, shift mask and character codes, and key codes
 * back into Qt keys. Key codes are found by range for letters, digits and function keys, and
 * through kKeys for the rest. Character codes take a separate path, from the event's key and text,
 * so one key press can have a key code and no character. The functions keep no state; 0 or an
 * empty list means there is no translation.
 */
#include "toolkit/keys.h"

#include <QKeyEvent>

namespace tk {

namespace {

// Row order matters: both lookups take the first match. Several Qt keys share a code, so the plain
// key must stand before its shifted twin; that is how vk::Tab leads back to Key_Tab and not to
// Key_Backtab.
struct KeyPair {
    int qt;
    int code;
};

// Keys whose codes are not simply their Qt value.
constexpr KeyPair kKeys[] = {
    {Qt::Key_Backspace, vk::Back},   {Qt::Key_Tab, vk::Tab},          {Qt::Key_Backtab, vk::Tab},
    {Qt::Key_Clear, vk::Clear},      {Qt::Key_Return, vk::Return},    {Qt::Key_Enter, vk::Return},
    {Qt::Key_Shift, vk::Shift},      {Qt::Key_Control, vk::Control},  {Qt::Key_Alt, vk::Menu},
    {Qt::Key_AltGr, vk::Menu},       {Qt::Key_Pause, vk::Pause},      {Qt::Key_CapsLock, vk::Capital},
    {Qt::Key_Escape, vk::Escape},    {Qt::Key_Space, vk::Space},      {Qt::Key_PageUp, vk::PageUp},
    {Qt::Key_PageDown, vk::PageDown}, {Qt::Key_End, vk::End},         {Qt::Key_Home, vk::Home},
    {Qt::Key_Left, vk::Left},        {Qt::Key_Up, vk::Up},            {Qt::Key_Right, vk::Right},
    {Qt::Key_Down, vk::Down},        {Qt::Key_Print, vk::Snapshot},   {Qt::Key_SysReq, vk::Snapshot},
    {Qt::Key_Insert, vk::Insert},    {Qt::Key_Delete, vk::Delete},    {Qt::Key_Help, vk::Help},
    {Qt::Key_Meta, vk::LWin},        {Qt::Key_Super_L, vk::LWin},     {Qt::Key_Super_R, vk::RWin},
    {Qt::Key_Menu, vk::Apps},        {Qt::Key_NumLock, vk::NumLock},  {Qt::Key_ScrollLock, vk::ScrollLock},
    {Qt::Key_Semicolon, vk::Semicolon}, {Qt::Key_Colon, vk::Semicolon},
    {Qt::Key_Equal, vk::Equals},     {Qt::Key_Plus, vk::Equals},
    {Qt::Key_Comma, vk::Comma},      {Qt::Key_Less, vk::Comma},
    {Qt::Key_Minus, vk::Minus},      {Qt::Key_Underscore, vk::Minus},
    {Qt::Key_Period, vk::Period},    {Qt::Key_Greater, vk::Period},
    {Qt::Key_Slash, vk::Slash},      {Qt::Key_Question, vk::Slash},
    {Qt::Key_QuoteLeft, vk::Grave},  {Qt::Key_AsciiTilde, vk::Grave},
    {Qt::Key_BracketLeft, vk::LeftBracket}, {Qt::Key_BraceLeft, vk::LeftBracket},
    {Qt::Key_Backslash, vk::Backslash}, {Qt::Key_Bar, vk::Backslash},
    {Qt::Key_BracketRight, vk::RightBracket}, {Qt::Key_BraceRight, vk::RightBracket},
    {Qt::Key_Apostrophe, vk::Quote}, {Qt::Key_QuoteDbl, vk::Quote},
    // Shifted digits of a US keyboard.
    {Qt::Key_Exclam, '1'},  {Qt::Key_At, '2'},        {Qt::Key_NumberSign, '3'}, {Qt::Key_Dollar, '4'},
    {Qt::Key_Percent, '5'}, {Qt::Key_AsciiCircum, '6'}, {Qt::Key_Ampersand, '7'}, {Qt::Key_Asterisk, '8'},
    {Qt::Key_ParenLeft, '9'}, {Qt::Key_ParenRight, '0'},
};

// Codes for keys that differ on the keypad: 7 gives Numpad0 + 7. An answer of 0 sends the caller
// on to the general lookup.
int keypadCode(int qtKey)
{
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)
        return vk::Numpad0 + (qtKey - Qt::Key_0);
    switch (qtKey) {
    case Qt::Key_Asterisk: return vk::Multiply;
    case Qt::Key_Plus: return vk::Add;
    case Qt::Key_Minus: return vk::Subtract;
    case Qt::Key_Period: case Qt::Key_Comma: return vk::Decimal;
    case Qt::Key_Slash: return vk::Divide;
    case Qt::Key_Enter: case Qt::Key_Return: return vk::Return;
    // Keypad navigation with NumLock off comes as the navigation keys themselves.
    default: return 0;
    }
}

} // namespace

int virtualKeyCode(int qtKey, Qt::KeyboardModifiers modifiers)
{
    // Must come first, or a keypad 5 would be taken for the digit '5' and a keypad asterisk would
    // find the shifted 8 in kKeys.
    if (modifiers & Qt::KeypadModifier)
        if (int c = keypadCode(qtKey))
            return c;
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z)
        return qtKey; // the same numbers: 'A'..'Z'
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)
        return qtKey;
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24)
        return vk::F1 + (qtKey - Qt::Key_F1);
    for (const KeyPair &k : kKeys)
        if (k.qt == qtKey)
            return k.code;
    return 0;
}

int virtualKeyCode(const QKeyEvent &e)
{
    return virtualKeyCode(e.key(), e.modifiers());
}

int qtKeyForVirtualKey(int code)
{
    // Digits have to be caught before the table is searched, where '1' would lead to Key_Exclam.
    if ((code >= vk::KeyA && code <= vk::KeyZ) || (code >= vk::Key0 && code <= vk::Key9))
        return code;
    if (code >= vk::F1 && code <= vk::F24)
        return Qt::Key_F1 + (code - vk::F1);
    // The keypad origin is lost here: Numpad7 comes back as plain Key_7, without the modifier that
    // marked it.
    if (code >= vk::Numpad0 && code <= vk::Numpad9)
        return Qt::Key_0 + (code - vk::Numpad0);
    for (const KeyPair &k : kKeys)
        if (k.code == code)
            return k.qt;
    return 0;
}

int shiftState(Qt::KeyboardModifiers m)
{
    // The bits add up: Shift with Ctrl gives 3, Shift with Alt gives 5. Other modifiers are
    // ignored.
    int r = 0;
    if (m & Qt::ShiftModifier)
        r |= 1;
    if (m & Qt::ControlModifier)
        r |= 2;
    if (m & Qt::AltModifier)
        r |= 4;
    return r;
}

QList<int> keyAsciiCodes(const QString &typed)
{
    QList<int> r;
    r.reserve(typed.size());
    // One code per UTF-16 unit, so a character above 0xFFFF gives two. InputControl::keyAsciiOf
    // accepts a single code only and answers 0 for such a key.
    for (QChar c : typed)
        r << c.unicode();
    return r;
}

QList<int> keyAsciiCodes(const QKeyEvent &e)
{
    // The control characters come from the key itself: platforms differ in the text they
    // attach to Enter, Backspace and Ctrl+letter.
    switch (e.key()) {
    // Decided before the modifiers are looked at, so Ctrl+Enter gives 13 as well.
    case Qt::Key_Return: case Qt::Key_Enter: return {13};
    case Qt::Key_Backspace: return {8};
    case Qt::Key_Tab: return {9};
    case Qt::Key_Escape: return {27};
    default: break;
    }
    const bool ctrl = e.modifiers() & Qt::ControlModifier;
    // Ctrl+A gives 1, Ctrl+C 3 and Ctrl+Z 26, with or without Shift. With Alt held too, the next
    // test returns an empty list.
    if (ctrl && e.key() >= Qt::Key_A && e.key() <= Qt::Key_Z && !(e.modifiers() & Qt::AltModifier))
        return {e.key() - Qt::Key_A + 1};
    // Ctrl and Alt combinations are commands, not typing (AltGr is no Alt here).
    if (ctrl || (e.modifiers() & Qt::AltModifier))
        return {};
    const QString text = e.text();
    // A single control character rejects the whole text; an empty text passes through and gives an
    // empty list.
    for (QChar c : text)
        if (c.unicode() < 32 || c.unicode() == 127)
            return {}; // a key without a printable character (arrows, F keys, Delete)
    return keyAsciiCodes(text);
}

} // namespace tk
