/*
 * Wraps one of two Qt editors behind a single text interface and raises one Change per real
 * difference in the text. Edits by the user or by code all end in textChangedInWidget, which mends
 * line breaks, trims to the limit, then compares the result with lastText_. Code that alters the
 * widget raises settingText_ first, so the widget's own signals are ignored until it is done.
 * Callers count positions with CR LF as two characters while the widget counts a break as one, so
 * each selection call on a multi-line box converts between the two.
 */
#include "toolkit/textbox.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextOption>

#include <algorithm>
#include <climits>

namespace tk {

namespace {

// The widget keeps line breaks as LF; the box's text has CR LF.
QString normalizeBreaks(const QString &t)
{
    QString s = t;
    // The pairs must go first: replacing single CRs first would turn "a\r\nb" into "a\n\nb", two
    // breaks instead of one.
    s.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    s.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return s;
}

// What a text widget can hold that ends a line: the block boundary of a multi-line box (held
// as U+2029), the line separator Shift+Enter types, and the other breaks text may bring along.
bool isLineBreak(QChar c)
{
    switch (c.unicode()) {
    case u'\n':
    case u'\r':
    case u'\v':
    case u'\f':
    case 0x0085:
    case QChar::LineSeparator:
    case QChar::ParagraphSeparator:
        return true;
    default:
        return false;
    }
}

Qt::Alignment qtAlignment(int a)
{
    switch (a) {
    case TextBox::AlignRight: return Qt::AlignRight;
    case TextBox::AlignCenter: return Qt::AlignHCenter;
    default: return Qt::AlignLeft;
    }
}

} // namespace

TextBox::TextBox(bool multiLine)
{
    backColor_ = 0xFFFFFF;
    foreColor_ = 0x000000;
    buildWidget(multiLine, QString());
}

TextBox::~TextBox()
{
    // Done while this class's members still exist, because a textChanged signal from the widget
    // runs textChangedInWidget, which reads and writes them.
    releaseWidget();
}

void TextBox::buildWidget(bool multiLine, const QString &text)
{
    // Covers the whole build: applyOptions can shorten the text through the maximum length, and
    // the text a box is built with must raise no Change.
    ++settingText_;
    // At most one of the two pointers is set, and the other methods branch on that. Both are
    // borrowed: setWidget is handed the owning pointer.
    line_ = nullptr;
    plain_ = nullptr;
    if (multiLine) {
        auto w = std::make_unique<QPlainTextEdit>();
        plain_ = w.get();
        plain_->setPlainText(normalizeBreaks(text));
        plain_->setTabChangesFocus(true);
        plain_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
        plain_->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        QObject::connect(plain_, &QPlainTextEdit::textChanged, plain_, [this] { textChangedInWidget(); });
        QWidget *viewport = plain_->viewport();
        setWidget(std::move(w), {viewport});
    } else {
        auto w = std::make_unique<QLineEdit>();
        line_ = w.get();
        line_->setText(normalizeBreaks(text));
        QObject::connect(line_, &QLineEdit::textChanged, line_, [this] { textChangedInWidget(); });
        setWidget(std::move(w));
    }
    applyOptions();
    // Read back from the widget rather than taken from the argument, so lastText_ holds what the
    // widget really kept, in CR LF form.
    lastText_ = this->text();
    --settingText_;
}

void TextBox::applyOptions()
{
    if (line_) {
        line_->setReadOnly(locked_);
        // QLineEdit has no "unlimited" setting and stops at 32767 characters by default, so a
        // limit of 0 is given as a very large number, 33553408.
        line_->setMaxLength(maxLength_ > 0 ? maxLength_ : 32767 * 1024);
        line_->setAlignment(qtAlignment(alignment_) | (textAtTop_ ? Qt::AlignTop : Qt::AlignVCenter));
        line_->setFrame(borderStyle_ != 0);
    } else if (plain_) {
        // Must come before the interaction flags: setReadOnly sets flags of its own, which would
        // overwrite the ones chosen below.
        plain_->setReadOnly(locked_);
        // The learner's caret stays visible in a locked box, as on the platform.
        plain_->setTextInteractionFlags(locked_ ? Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard
                                                : Qt::TextEditorInteraction);
        QTextOption opt = plain_->document()->defaultTextOption();
        opt.setAlignment(qtAlignment(alignment_));
        plain_->document()->setDefaultTextOption(opt);
        plain_->setFrameShape(borderStyle_ != 0 ? QFrame::StyledPanel : QFrame::NoFrame);
        // The setting is a pair of bits, 1 for horizontal and 2 for vertical, so 3 shows both
        // bars.
        plain_->setHorizontalScrollBarPolicy((scrollBars_ & 1) ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
        plain_->setVerticalScrollBarPolicy((scrollBars_ & 2) ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
        // A horizontal scroll bar means long lines run on instead of wrapping.
        plain_->setLineWrapMode((scrollBars_ & 1) ? QPlainTextEdit::NoWrap : QPlainTextEdit::WidgetWidth);
        if (borderStyle_ == 0)
            plain_->document()->setDocumentMargin(1);
    }
}

QString TextBox::widgetText() const
{
    if (line_)
        return line_->text();
    if (plain_)
        return plain_->toPlainText();
    return {};
}

QString TextBox::text() const
{
    if (plain_) {
        QString s = plain_->toPlainText();
        s.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
        return s;
    }
    return widgetText();
}

void TextBox::setText(const QString &t)
{
    const QString normal = normalizeBreaks(t);
    // Compared in the widget's LF form, so setting "a\r\nb" on a box that holds "a\nb" counts as
    // the same text: no Change, and the caret stays where it is.
    if (normal == widgetText())
        return;
    ++settingText_;
    // The platform leaves the caret at the start of a new text.
    if (line_) {
        line_->setText(normal);
        line_->setCursorPosition(0);
    } else if (plain_) {
        plain_->setPlainText(normal);
        QTextCursor c = plain_->textCursor();
        c.movePosition(QTextCursor::Start);
        plain_->setTextCursor(c);
    }
    --settingText_;
    // Called only after the counter is back down, so the whole replacement is judged once. If a
    // caller such as setCaptionText still holds the counter up, this returns at once.
    textChangedInWidget();
}

void TextBox::setCaptionText(const QString &t)
{
    // The counter nests: it goes to 1 here and to 2 inside setText, then back to 1 when setText
    // makes its closing call, so that call stays silent. A plain flag would already have been
    // cleared by then.
    ++settingText_;
    setText(t);
    --settingText_;
    lastText_ = text();
}

void TextBox::textChangedInWidget()
{
    if (settingText_ > 0)
        return;
    // Mending comes before the limit is checked, so breaks that are taken out do not count towards
    // MaxLength.
    mendLineBreaks();
    if (plain_ && maxLength_ > 0) {
        // What the learner typed past the limit is taken back, just before the caret.
        const int excess = plain_->toPlainText().size() - maxLength_;
        if (excess > 0) {
            ++settingText_;
            QTextCursor c = plain_->textCursor();
            c.clearSelection();
            c.movePosition(QTextCursor::PreviousCharacter, QTextCursor::KeepAnchor, excess);
            c.removeSelectedText();
            plain_->setTextCursor(c);
            --settingText_;
        }
    }
    const QString now = text();
    if (now == lastText_)
        return;
    // Stored before the event is raised, so if a handler sets the text again, that nested call
    // compares with the current text and not the one before it.
    lastText_ = now;
    raiseChange();
}

void TextBox::mendLineBreaks()
{
    if (lineBreaks_ == LineBreaks::Kept)
        return;
    const QString mend = lineBreaks_ == LineBreaks::AsSpaces ? QStringLiteral(" ") : QString();
    ++settingText_;
    if (plain_) {
        // The raw text lines up with the document's positions. Mended from the end backwards,
        // each break's position still holds when it is reached; the caret and the selection are
        // cursors of the document and move with the edits. The mends join the edit that brought
        // the breaks, so one undo takes back both.
        const QString raw = plain_->document()->toRawText();
        const QTextCursor caret = plain_->textCursor();
        QTextCursor edit(plain_->document());
        bool editing = false;
        for (int i = static_cast<int>(raw.size()) - 1; i >= 0; --i) {
            if (!isLineBreak(raw.at(i)))
                continue;
            // The edit block is opened only at the first break found, so text without breaks
            // leaves the undo history alone.
            if (!editing) {
                edit.joinPreviousEditBlock();
                editing = true;
            }
            edit.setPosition(i);
            edit.setPosition(i + 1, QTextCursor::KeepAnchor);
            // Inserting replaces the selected break; with an empty mend it simply deletes it.
            edit.insertText(mend);
        }
        if (editing) {
            edit.endEditBlock();
            QTextCursor restored(plain_->document());
            restored.setPosition(caret.anchor());
            restored.setPosition(caret.position(), QTextCursor::KeepAnchor);
            plain_->setTextCursor(restored);
        }
    } else if (line_) {
        const QString was = line_->text();
        // Where the caret and the selection stand, counted in the mended text.
        const auto mendedPos = [&](int p) {
            // A space takes the place of one break character, so no position moves. When breaks
            // are removed, position 4 in "a\nb\nc" has two breaks before it and becomes 2, still
            // just before the "c".
            if (!mend.isEmpty())
                return p;
            int removed = 0;
            for (int i = 0; i < p && i < was.size(); ++i)
                removed += isLineBreak(was.at(i)) ? 1 : 0;
            return p - removed;
        };
        QString t;
        t.reserve(was.size());
        for (const QChar c : was)
            t += isLineBreak(c) ? mend : QString(c);
        if (t != was) {
            // Read before setText, which drops the selection and moves the caret.
            const int start = line_->selectionStart();
            const int length = line_->selectionLength();
            const int caret = line_->cursorPosition();
            line_->setText(t);
            if (length > 0) {
                const int from = mendedPos(start);
                const int to = mendedPos(start + length);
                // The caret stood at the front of the selection. A negative length selects
                // backwards from the end, which keeps it there, so extending with Shift and the
                // arrow keys goes on from the same side.
                if (start == caret)
                    line_->setSelection(to, from - to);
                else
                    line_->setSelection(from, to - from);
            } else {
                line_->setCursorPosition(mendedPos(caret));
            }
        }
    }
    --settingText_;
}

void TextBox::setLineBreaks(LineBreaks rule)
{
    lineBreaks_ = rule;
    textChangedInWidget();
}

int TextBox::fromWidgetPos(int p) const
{
    if (!plain_)
        return p;
    const QString w = plain_->toPlainText();
    p = std::clamp(p, 0, static_cast<int>(w.size()));
    // Adds one for each break before the position: in "ab\ncd", widget position 3 (before "c")
    // becomes 4.
    return p + static_cast<int>(QStringView(w).left(p).count(QLatin1Char('\n')));
}

int TextBox::toWidgetPos(int p) const
{
    const QString w = widgetText();
    if (p <= 0)
        return 0;
    if (!plain_)
        return std::min(p, static_cast<int>(w.size()));
    int c = 0;
    for (int i = 0; i < w.size(); ++i) {
        // Stops at the first widget position that reaches p. In "ab\ncd", 4 gives 3, and so does
        // 3, which would fall between CR and LF and is moved past the break. A p beyond the text
        // gives its end.
        if (c >= p)
            return i;
        c += w.at(i) == QLatin1Char('\n') ? 2 : 1;
    }
    return static_cast<int>(w.size());
}

int TextBox::selStart() const
{
    // Without a selection QLineEdit reports a selection start of -1, so the caret position stands
    // in for it.
    if (line_)
        return line_->hasSelectedText() ? line_->selectionStart() : line_->cursorPosition();
    if (plain_)
        return fromWidgetPos(plain_->textCursor().selectionStart());
    return 0;
}

int TextBox::selLength() const
{
    if (line_)
        return line_->hasSelectedText() ? line_->selectionLength() : 0;
    if (plain_) {
        const QTextCursor c = plain_->textCursor();
        return fromWidgetPos(c.selectionEnd()) - fromWidgetPos(c.selectionStart());
    }
    return 0;
}

QString TextBox::selText() const
{
    // Both counts are in the CR LF form that text() returns, so they index it directly.
    return text().mid(selStart(), selLength());
}

void TextBox::setWidgetSelection(int start, int end)
{
    if (line_) {
        if (start == end)
            line_->setCursorPosition(start);
        else
            line_->setSelection(start, end - start);
    } else if (plain_) {
        QTextCursor c = plain_->textCursor();
        // Moves the anchor as well, which drops any earlier selection.
        c.setPosition(start);
        if (end != start)
            c.setPosition(end, QTextCursor::KeepAnchor);
        plain_->setTextCursor(c);
    }
}

void TextBox::setSelStart(int start)
{
    const int p = toWidgetPos(start);
    setWidgetSelection(p, p);
}

void TextBox::setSelLength(int length)
{
    const int from = selStart();
    const int start = toWidgetPos(from);
    // A negative length selects nothing. An end that falls inside a CR LF takes in the whole
    // break, so a length of 1 set just before one reads back as 2.
    const int end = toWidgetPos(from + std::max(0, length));
    setWidgetSelection(start, std::max(start, end));
}

void TextBox::setSelText(const QString &t)
{
    const QString normal = normalizeBreaks(t);
    ++settingText_;
    if (line_) {
        // Code may write into a locked box; insert() obeys the read-only flag, so lift it.
        const bool ro = line_->isReadOnly();
        line_->setReadOnly(false);
        line_->insert(normal);
        line_->setReadOnly(ro);
    } else if (plain_) {
        // Editing through a QTextCursor is not stopped by the read-only flag, so a locked
        // multi-line box needs no unlocking here.
        QTextCursor c = plain_->textCursor();
        c.insertText(normal);
        plain_->setTextCursor(c);
    }
    --settingText_;
    textChangedInWidget();
}

void TextBox::setLocked(bool on)
{
    locked_ = on;
    applyOptions();
}

void TextBox::setMaxLength(int n)
{
    maxLength_ = std::max(0, n);
    // Keeps the signal of a cut made by the widget quiet, leaving the call below to raise Change
    // once if the text did get shorter.
    ++settingText_;
    applyOptions();
    --settingText_;
    textChangedInWidget(); // a shorter limit can cut the text of a one-line box
}

void TextBox::setMultiLine(bool on)
{
    if (on == multiLine())
        return;
    const QString t = text();
    // Asked before the rebuild, which puts a new widget in place; the new one starts without the
    // old caret, selection and undo history.
    const bool hadFocus = hasFocus();
    buildWidget(on, t);
    if (hadFocus)
        setFocus();
}

void TextBox::setAlignment(int a)
{
    alignment_ = std::clamp(a, 0, 2);
    applyOptions();
}

void TextBox::setTextAtTop(bool on)
{
    textAtTop_ = on;
    applyOptions();
}

void TextBox::setBorderStyle(int s)
{
    borderStyle_ = s != 0 ? 1 : 0;
    applyOptions();
}

void TextBox::setScrollBars(int s)
{
    scrollBars_ = std::clamp(s, 0, 3);
    applyOptions();
}

void TextBox::appearanceChanged()
{
    InputControl::appearanceChanged();
    applyPaletteColors(true);
}

void TextBox::copyPropertiesFrom(const Control &other)
{
    InputControl::copyPropertiesFrom(other);
    // A control of another kind passes on only what the base class copies.
    auto *o = dynamic_cast<const TextBox *>(&other);
    if (!o)
        return;
    // The fields are set directly, not through the setters, so that a rebuild below already finds
    // the new options.
    locked_ = o->locked_;
    lineBreaks_ = o->lineBreaks_;
    maxLength_ = o->maxLength_;
    alignment_ = o->alignment_;
    textAtTop_ = o->textAtTop_;
    borderStyle_ = o->borderStyle_;
    scrollBars_ = o->scrollBars_;
    if (o->multiLine() != multiLine())
        buildWidget(o->multiLine(), text());
    applyOptions();
    // A new element starts with the template's text; that is no change of its own.
    ++settingText_;
    setText(o->text());
    --settingText_;
    lastText_ = text();
}

} // namespace tk
