// The rich-text store that every data file goes through. The system reads a data file by
// loading it into a rich-text box and taking the box's plain text, and writes one by putting
// the record into the box and saving it as RTF; this store does the same with no widget: it
// keeps plain text, reads RTF or code-page-936 text, and writes RTF whose plain text is
// exactly its text.
#pragma once

#include <QByteArray>
#include <QString>

namespace tk {

// The plain text of an RTF document. Groups and control words are read with a state stack,
// not recursion; \par, \line (and \sect, \page, \row) give CR LF, \tab a tab, \'hh bytes are
// decoded in the document's code page (\ansicpgN, 936 when absent, or the code page of the
// font in use by its \fcharset), \uN honours \ucN, \\ \{ \} are literal, \~ is a no-break
// space. Font tables, colour tables, style sheets, pictures, objects, headers, field
// instructions and every \* destination give no text; nothing is ever run or loaded. Damaged
// input is read as far as it goes: an extra "}" ends the document, a missing one ends it at
// the end of the data, groups nested deeper than 1000 levels are dropped, a truncated escape
// is ignored, huge parameters are clamped. Linear in the size of the input.
QString rtfToPlainText(const QByteArray &rtf);

// An RTF document (\ansicpg936, one font 宋体) whose plain text, read back by
// rtfToPlainText, is text: "\", "{" and "}" escaped; CR LF, a lone LF and a lone CR written
// as \par (so every line break reads back as CR LF); tabs as \tab; printable ASCII as is;
// other characters as their 936 bytes in \'hh escapes, or as \uN with a "?" fallback when 936
// lacks them (characters beyond the BMP as two \uN, one per surrogate).
QByteArray plainTextToRtf(const QString &text);

// The plain text of a data file's contents, as the store reads them: RTF when they start with
// "{\rtf", otherwise code-page-936 text with its line breaks as they are.
QString dataFileText(const QByteArray &contents);

class RichTextStore {
public:
    // Replaces the text with the file's: RTF when the file starts with "{\rtf", otherwise
    // code-page-936 text with its line breaks as they are. The text is emptied first, so a
    // failed load (missing file, a folder or other non-regular file, unreadable, over 64 MiB)
    // leaves no old text behind; it returns false then.
    bool loadFile(const QString &path);

    QString text() const { return text_; }
    void setText(const QString &text) { text_ = text; }

    // Saves the text as an RTF document (plainTextToRtf), atomically: on failure the old file
    // stays whole and false is returned.
    bool saveFile(const QString &path) const;

private:
    QString text_;
};

} // namespace tk
