// The text box: one line (QLineEdit) or several (QPlainTextEdit), chosen by MultiLine.
//
// Text, SelStart, SelLength and SelText count UTF-16 code units of QString, SelStart from 0 as
// the platform counts it. A multi-line box hands out its line breaks as CR LF (each counted as
// two characters, as the platform counts them) and takes CR LF, LF or CR alike.
// Change is raised once for every change of the text, typed or set by code; setting the text
// it already has raises nothing.
#pragma once

#include "toolkit/inputcontrol.h"

class QLineEdit;
class QPlainTextEdit;

namespace tk {

class TextBox : public InputControl {
public:
    explicit TextBox(bool multiLine = false);
    ~TextBox() override;

    QString text() const;
    void setText(const QString &t);

    // Design data names a box's text as its caption; set that way it is the text the box is
    // built with, which raises no Change.
    void setCaptionText(const QString &t) override;

    int selStart() const;
    void setSelStart(int start); // the caret goes there, nothing selected
    int selLength() const;
    void setSelLength(int length); // selects from SelStart on
    QString selText() const;
    void setSelText(const QString &t); // replaces the selection (or inserts at the caret)

    // Locked: the learner can select but not change the text; code still can.
    bool locked() const { return locked_; }
    void setLocked(bool on);
    // MaxLength limits what the learner types; 0 is no limit.
    int maxLength() const { return maxLength_; }
    void setMaxLength(int n);

    bool multiLine() const { return plain_ != nullptr; }
    void setMultiLine(bool on);
    // What becomes of a line break that comes into the box, typed (Enter, Shift+Enter), pasted,
    // dropped or set by code, before Change is raised: kept; one space in its place (a pasted
    // CR LF one space too), so the text keeps its length; or taken out. Either way but the
    // first the box never holds a line break.
    enum class LineBreaks { Kept, AsSpaces, Removed };
    LineBreaks lineBreaks() const { return lineBreaks_; }
    void setLineBreaks(LineBreaks rule);

    enum Alignment { AlignLeft = 0, AlignRight = 1, AlignCenter = 2 };
    int alignment() const { return alignment_; }
    void setAlignment(int a);
    // TextAtTop: a one-line box taller than its line draws the line at its top, not centred in
    // its height; a multi-line box always starts at its top.
    bool textAtTop() const { return textAtTop_; }
    void setTextAtTop(bool on);
    // 0 none, 1 fixed single.
    int borderStyle() const { return borderStyle_; }
    void setBorderStyle(int s);
    // 0 none, 1 horizontal, 2 vertical, 3 both (multi-line boxes only).
    int scrollBars() const { return scrollBars_; }
    void setScrollBars(int s);

    void copyPropertiesFrom(const Control &other) override;

protected:
    void appearanceChanged() override;
    bool clicksOnMouseRelease() const override { return true; }

private:
    void buildWidget(bool multiLine, const QString &text);
    void applyOptions();
    void textChangedInWidget();
    void mendLineBreaks();
    QString widgetText() const;
    int fromWidgetPos(int p) const;
    int toWidgetPos(int p) const;
    void setWidgetSelection(int start, int end); // widget positions; caret at end

    QLineEdit *line_ = nullptr;
    QPlainTextEdit *plain_ = nullptr;
    QString lastText_;
    int settingText_ = 0;
    bool locked_ = false;
    LineBreaks lineBreaks_ = LineBreaks::Kept;
    int maxLength_ = 0;
    int alignment_ = AlignLeft;
    bool textAtTop_ = false;
    int borderStyle_ = 1;
    int scrollBars_ = 0;
};

} // namespace tk
