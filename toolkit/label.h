// A windowless text label. A lesson holds thousands, so a label is a plain object painted by
// its container; its size follows its caption when AutoSize is on.
#pragma once

#include "toolkit/control.h"

#include <QStringList>

#include <memory>

namespace tk {

class Label : public Control {
public:
    enum Alignment { AlignLeft = 0, AlignRight = 1, AlignCenter = 2 };

    Label();
    bool isWindowless() const override { return true; }

    QString caption() const { return caption_; }
    void setCaption(const QString &c);
    void setCaptionText(const QString &c) override { setCaption(c); }

    // On: the label takes the size of its caption on one line (each hard line break starts a
    // new one); with WordWrap too, it keeps its width and takes the height of the wrapped text.
    // Switching it off keeps the size the label has.
    bool autoSize() const { return autoSize_; }
    void setAutoSize(bool on);
    bool wordWrap() const { return wordWrap_; }
    void setWordWrap(bool on);
    int alignment() const { return alignment_; }
    void setAlignment(int a);
    // 0 transparent (what lies beneath shows through), 1 opaque (filled with BackColor).
    int backStyle() const { return backStyle_; }
    void setBackStyle(int s);
    // 0 none, 1 a single line round the label, inside its size.
    int borderStyle() const { return borderStyle_; }
    void setBorderStyle(int s);
    // Off: the caption is kept (for the code that reads it) but not painted, and AutoSize sizes
    // the label as for an empty caption, so that it takes no width on its line.
    bool captionShown() const { return captionShown_; }
    void setCaptionShown(bool on);

    void setFont(const FontSpec &f) override;
    void move(double left, double top, double width, double height) override;
    void copyPropertiesFrom(const Control &other) override;
    void paint(QPainter &p) const override;

    // The caption broken into the lines the label paints at its current width (one empty line
    // while the caption is not shown): at hard breaks
    // (CR LF, CR or LF) and, with WordWrap, at word boundaries inside the width (between
    // characters in Chinese; a word longer than the width is broken inside it). For checking
    // what shows; the forms measure text only through AutoSize, as the platform lets them.
    QStringList paintedLines() const;

private:
    // The caption shaped for painting, kept until the text, font or wrap width changes: shaping
    // costs far more than drawing the glyphs.
    struct Picture;
    const Picture &picture(int wrapWidthPixels) const;
    QString shownText() const { return captionShown_ ? caption_ : QString(); }
    void measure();

    QString caption_;
    mutable std::shared_ptr<const Picture> picture_;
    unsigned char alignment_ = AlignLeft;
    unsigned char backStyle_ = 1;
    unsigned char borderStyle_ = 0;
    bool autoSize_ = false;
    bool wordWrap_ = false;
    bool captionShown_ = true;
};

} // namespace tk
