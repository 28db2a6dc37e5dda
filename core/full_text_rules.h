// The rules of the full-text layouts that need no window: which layout a lesson gets, where a
// sentence number stands, where a note icon goes after a sentence's last token, and which
// tokens may start a new line.
#pragma once

#include <QString>

namespace textviews {

enum class FullTextLayout {
    EnglishChinese, // 英汉对照: each sentence on lines of its own, its Chinese line beneath
    OnlyEnglish,    // 仅显示英文: the same without the Chinese lines
    TextMode,       // 原文模式: running paragraphs
};

// The books whose full text without Chinese reads as running paragraphs.
bool IsParagraphBook(const QString &bookName);

// The layout by the show-Chinese option (the text as it stands, a number compared by its
// value) and the book: anything but 0 shows the Chinese, whatever the book.
FullTextLayout FullTextLayoutFor(const QString &allChineseCheck, const QString &bookName);

// How far left of its template a sentence number stands, so that the dots of numbers with one,
// two and three digits line up.
double SenNumLeftShift(int n);
// The Left of the number of sentence n, from its template's Left: 1 to 999 by SenNumLeftShift;
// a longer number, numberWidth wide, ends where "100." (hundredWidth wide) ends. It can fall
// below 0; the layouts then move the text to the right.
double SenNumLeft(int n, double templateLeft, double numberWidth, double hundredWidth);

// Where a sentence's note icon starts, relative to the right edge of its last token: a token
// that ends in blanks pulls it back over them.
double NoteIconOffset(const QString &lastTokenCaption);

// The wrap tests: the sentence layouts break before a token that begins with a letter or a
// digit, the running text before one that ends with one (a-z in either case, 0-9): a number
// at a line's end goes to the next line as a word does, spaces and punctuation keep to theirs.
bool StartsWithLetterOrDigit(const QString &caption);
bool EndsWithLetterOrDigit(const QString &caption);

} // namespace textviews
