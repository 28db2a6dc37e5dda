/*
 * Sizes and draws a text label, breaking its caption at hard breaks and, when wrapping, at the
 * width inside the border. Setters return early on an unchanged value; those that affect the size
 * store it first and then call measure(), which acts only under AutoSize. Painting normally draws
 * glyph runs from a cached layout, rebuilt when text, font or wrap width differ, while underlined
 * text is broken anew and drawn as strings. Wrapped text goes through layOut() on both paths, so
 * it is measured and painted by the same line-breaking rules.
 */
#include "toolkit/label.h"

#include "toolkit/fonts.h"

#include <QGlyphRun>
#include <QPainter>
#include <QTextLayout>

#include <cmath>
#include <vector>

namespace tk {

namespace {

// An empty text gives one empty line, not none, so a label without a caption still measures one
// line high.
QStringList hardLines(const QString &text)
{
    if (!text.contains(QChar(u'\n')) && !text.contains(QChar(u'\r')))
        return {text};
    QString t = text;
    // CR LF goes first: were the lone CR replaced before it, each CR LF would turn into two breaks
    // and add a blank line.
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(QChar(u'\r'), QChar(u'\n'));
    return t.split(QChar(u'\n'));
}

// Whole pixels, so that a size measured twice is the same number of twips; the epsilon keeps
// an advance of 30.0000001 from becoming 31.
int wholePixels(double px)
{
    return px <= 0 ? 0 : static_cast<int>(std::ceil(px - 1e-6));
}

int borderPixels(int borderStyle)
{
    return borderStyle == 1 ? 1 : 0;
}

// The two lists run in parallel: widths[i] belongs to lines[i], so code that adds a line adds its
// width too.
struct TextLines {
    QStringList lines;
    std::vector<double> widths; // the pixels each line's text covers
};

// Lays out one hard line: wrapped inside the width, or on one line when the width is 0.
void layOut(QTextLayout &layout, double wrapWidthPixels)
{
    QTextOption opt;
    opt.setWrapMode(wrapWidthPixels > 0 ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
    layout.setTextOption(opt);
    layout.beginLayout();
    for (;;) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        // An unwrapped line needs a width as well; 1e7 pixels is simply too wide to matter.
        line.setLineWidth(wrapWidthPixels > 0 ? wrapWidthPixels : 1e7);
        // Every line at the origin: each is drawn at the label's own line pitch.
        line.setPosition(QPointF(0, 0));
    }
    layout.endLayout();
}

TextLines breakText(const QString &text, const FontSpec &spec, double wrapWidthPixels)
{
    TextLines r;
    for (const QString &para : hardLines(text)) {
        // An empty hard line is kept as a line of width zero, so "a\n\nb" counts three lines and
        // the blank one takes its height.
        if (wrapWidthPixels <= 0 || para.isEmpty()) {
            r.lines << para;
            r.widths.push_back(textAdvance(spec, para));
            continue;
        }
        QTextLayout layout(para, qfontFor(spec));
        layOut(layout, wrapWidthPixels);
        for (int i = 0; i < layout.lineCount(); ++i) {
            const QTextLine line = layout.lineAt(i);
            r.lines << para.mid(line.textStart(), line.textLength());
            r.widths.push_back(line.naturalTextWidth());
        }
    }
    return r;
}

} // namespace

struct Label::Picture {
    // What it was laid out from.
    QString text;
    FontSpec font;
    int wrapWidth = 0;

    struct Line {
        QList<QGlyphRun> runs; // positioned for a baseline at `ascent`
        double ascent = 0;
        double width = 0;
    };
    std::vector<Line> lines;
};

Label::Label()
{
    backColor_ = kButtonFace;
}

// The comparison covers what the shaping depends on, so setFont() and move() need not drop the
// picture. Alignment and colours are not part of it, because paint() applies them while drawing.
// The returned reference lasts until the picture is laid out again or the caption changes.
const Label::Picture &Label::picture(int wrapWidthPixels) const
{
    if (picture_ && picture_->text == caption_ && picture_->font == font_ && picture_->wrapWidth == wrapWidthPixels)
        return *picture_;
    auto pic = std::make_shared<Picture>();
    pic->text = caption_;
    pic->font = font_;
    pic->wrapWidth = wrapWidthPixels;
    const QFont font = qfontFor(font_);
    for (const QString &para : hardLines(caption_)) {
        QTextLayout layout(para, font);
        layOut(layout, wrapWidthPixels);
        for (int i = 0; i < layout.lineCount(); ++i) {
            const QTextLine line = layout.lineAt(i);
            // The same widths that measuring gives, so aligned text sits where it was sized.
            pic->lines.push_back({line.glyphRuns(), line.ascent(),
                                  wrapWidthPixels > 0 ? line.naturalTextWidth() : textAdvance(font_, para)});
        }
        // paint() derives a line's height on the label from its index, so a hard line without a
        // layout line must still fill a slot.
        if (layout.lineCount() == 0)
            pic->lines.push_back({});
    }
    picture_ = std::move(pic);
    return *picture_;
}

void Label::setCaption(const QString &c)
{
    if (c == caption_)
        return;
    caption_ = c;
    picture_.reset();
    updateContainer();
    measure();
}

void Label::setAutoSize(bool on)
{
    if (on == autoSize_)
        return;
    autoSize_ = on;
    measure();
}

void Label::setWordWrap(bool on)
{
    if (on == wordWrap_)
        return;
    wordWrap_ = on;
    updateContainer();
    measure();
}

void Label::setAlignment(int a)
{
    // Values other than right and centre fall back to left: 7 is stored as 0.
    const unsigned char v = (a == AlignRight || a == AlignCenter) ? static_cast<unsigned char>(a) : static_cast<unsigned char>(AlignLeft);
    if (v == alignment_)
        return;
    alignment_ = v;
    updateContainer();
}

void Label::setBackStyle(int s)
{
    // Here 0 is the special case and everything else means opaque; the border style below works
    // the other way, with 1 alone drawing a line.
    const unsigned char v = s == 0 ? 0 : 1;
    if (v == backStyle_)
        return;
    backStyle_ = v;
    updateContainer();
}

void Label::setBorderStyle(int s)
{
    const unsigned char v = s == 1 ? 1 : 0;
    if (v == borderStyle_)
        return;
    borderStyle_ = v;
    updateContainer();
    measure();
}

void Label::setCaptionShown(bool on)
{
    if (on == captionShown_)
        return;
    captionShown_ = on;
    updateContainer();
    measure();
}

void Label::setFont(const FontSpec &f)
{
    if (f == font_)
        return;
    Control::setFont(f);
    measure();
}

void Label::move(double left, double top, double width, double height)
{
    // Compared before Control::move() takes over the new width.
    const bool widthChanged = width != width_;
    Control::move(left, top, width, height);
    // A wrapping auto-size label keeps the width it is given and grows to the text inside it.
    if (widthChanged && autoSize_ && wordWrap_)
        measure();
}

void Label::measure()
{
    if (!autoSize_)
        return;
    const int border = 2 * borderPixels(borderStyle_);
    const int lineHeight = lineMetricsFor(font_).height();
    const QString text = shownText();
    if (wordWrap_) {
        // At least 1, because breakText() reads 0 as "do not wrap".
        const int inner = toPixels(width_) - border;
        const TextLines t = breakText(text, font_, inner > 0 ? inner : 1);
        // Calls the base class's move, since Label::move() could lead back here. Three lines of 16
        // pixels with a border give 3 * 16 + 2 = 50 pixels of height.
        Control::move(left_, top_, width_, toTwips(static_cast<int>(t.lines.size()) * lineHeight + border));
        return;
    }
    const TextLines t = breakText(text, font_, 0);
    double widest = 0;
    for (double w : t.widths)
        widest = std::max(widest, w);
    Control::move(left_, top_, toTwips(wholePixels(widest) + border),
                  toTwips(static_cast<int>(t.lines.size()) * lineHeight + border));
}

void Label::copyPropertiesFrom(const Control &other)
{
    // Every property as it stands, size included: the copy is not measured again.
    const auto *o = dynamic_cast<const Label *>(&other);
    // Fields are set directly, as the setters would measure in between. The picture is shared, not
    // rebuilt: it is const, and a label whose text changes only lets go of its own pointer.
    if (o) {
        caption_ = o->caption_;
        alignment_ = o->alignment_;
        backStyle_ = o->backStyle_;
        borderStyle_ = o->borderStyle_;
        autoSize_ = o->autoSize_;
        wordWrap_ = o->wordWrap_;
        captionShown_ = o->captionShown_;
        font_ = o->font_;
        picture_ = o->picture_;
    }
    Control::copyPropertiesFrom(other);
    updateContainer();
}

QStringList Label::paintedLines() const
{
    const int inner = toPixels(width_) - 2 * borderPixels(borderStyle_);
    return breakText(shownText(), font_, wordWrap_ ? (inner > 0 ? inner : 1) : 0).lines;
}

void Label::paint(QPainter &p) const
{
    const QRect r = pixelRect();
    if (r.isEmpty())
        return;
    if (backStyle_ == 1)
        p.fillRect(r, toQColor(backColor_));
    const int b = borderPixels(borderStyle_);
    if (b) {
        p.setPen(QPen(toQColor(kWindowText), 1));
        p.setBrush(Qt::NoBrush);
        // A one-pixel outline covers one pixel more than its rectangle each way, hence the -1 to
        // stay inside the label.
        p.drawRect(r.adjusted(0, 0, -1, -1));
    }
    if (shownText().isEmpty())
        return;
    const QRect inner = r.adjusted(b, b, -b, -b);
    // Intersecting keeps a clip the painter already has.
    p.setClipRect(inner, Qt::IntersectClip);
    // A disabled label shows its text greyed; its ForeColor is unchanged.
    p.setPen(enabled_ ? toQColor(foreColor_) : toQColor(static_cast<int>(0x80000011)));
    const LineMetrics m = lineMetricsFor(font_);
    const int wrapWidth = wordWrap_ ? (inner.width() > 0 ? inner.width() : 1) : 0;
    // With 100 pixels inside and a line of 40, right starts at 60 and centre at 30. A line wider
    // than the label starts left of it, and the clip cuts it.
    const auto xOf = [&](double lineWidth) {
        if (alignment_ == AlignRight)
            return inner.left() + inner.width() - lineWidth;
        if (alignment_ == AlignCenter)
            return inner.left() + (inner.width() - lineWidth) / 2.0;
        return double(inner.left());
    };
    if (font_.underline) {
        // Glyph runs underline each run at its own font's position; one line of text is
        // underlined once, as drawText does.
        p.setFont(qfontFor(font_));
        // caption_ equals the shown text here, since a hidden caption has already returned above.
        const TextLines t = breakText(caption_, font_, wrapWidth);
        for (int i = 0; i < t.lines.size(); ++i) {
            const double y = inner.top() + i * m.height();
            if (y > inner.bottom())
                break;
            p.drawText(QPointF(xOf(t.widths[i]), y + m.ascent), t.lines[i]);
        }
        return;
    }
    const Picture &pic = picture(wrapWidth);
    for (size_t i = 0; i < pic.lines.size(); ++i) {
        const double y = inner.top() + static_cast<double>(i) * m.height();
        if (y > inner.bottom())
            break;
        const Picture::Line &line = pic.lines[i];
        // The runs carry a baseline at line.ascent; this shifts it to the label's own. With
        // m.ascent 12 and line.ascent 15 the origin is y - 3 and the baseline y + 12, so a line
        // with taller glyphs keeps the common pitch.
        const QPointF origin(xOf(line.width), y + m.ascent - line.ascent);
        for (const QGlyphRun &run : line.runs)
            p.drawGlyphRun(origin, run);
    }
}

} // namespace tk
