// Code page 936 (the Chinese ANSI code page) for plain-text data files and the \'hh bytes of
// RTF. The tables are taken from Qt's ICU codec ("GBK", which is Windows' 936 including its
// user-defined areas mapped to private use) once per process; decoding and encoding are then
// plain table look-ups, so both directions agree character for character.
#pragma once

#include <QByteArray>
#include <QChar>
#include <QString>

namespace tk {

// Bytes in code page 936 to text. Never fails: a byte that starts no valid character, a lead
// byte without a valid trail byte, a lone lead byte at the end and an unassigned pair each give
// one U+FFFD (a bad trail byte is then read again on its own, as ICU and Windows do).
QString decodeGbk(const QByteArray &bytes);

// Whether code page 936 has the character (ASCII, the euro sign, CJK, ☆★◆ ... but not emoji,
// Hangul or lone surrogates). The RTF writer chooses \'hh or \uN by it.
bool gbkCanEncode(char32_t c);
inline bool gbkCanEncode(QChar c) { return gbkCanEncode(char32_t(c.unicode())); }

// The 936 bytes of one character: one byte (0..0x80, 0xFF) or two (lead << 8 | trail); 0 when
// the character has none (U+0000 itself is byte 0: ask gbkCanEncode to tell them apart).
quint16 gbkCode(char32_t c);

// Text to code page 936. Meant for text that gbkCanEncode accepts; any other character
// (a surrogate pair counts as one) becomes "?", so the length is always bounded.
QByteArray encodeGbk(const QString &text);

// Bytes of another ANSI code page (1252, 1250, 950, ...) to text, for RTF documents that
// declare one; 936 goes through decodeGbk. An unknown code page reads as Latin-1.
QString decodeCodePage(int codePage, const QByteArray &bytes);

} // namespace tk
