#include "toolkit/label.h"

#include "toolkit/fonts.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>
#include <cmath>
#include <vector>

namespace tk {

namespace {

QStringList hardLines(const QString &text)
{
    QString t = text;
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

struct TextLines {
    QStringList lines;
    std::vector<double> widths; // the pixels each line's text covers
};

TextLines breakText(const QString &text, const FontSpec &spec, double wrapWidthPixels)
{
    TextLines r;
    const QFont font = qfontFor(spec);
    const QFontMetricsF fm(font);
    for (const QString &para : hardLines(text)) {
        if (wrapWidthPixels <= 0 || para.isEmpty()) {
            r.lines << para;
            r.widths.push_back(fm.horizontalAdvance(para));
            continue;
        }
        QTextLayout layout(para, font);
        QTextOption opt;
        opt.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(opt);
        layout.beginLayout();
        for (;;) {
            QTextLine line = layout.createLine();
            if (!line.isValid())
                break;
            line.setLineWidth(wrapWidthPixels);
        }
        layout.endLayout();
        for (int i = 0; i < layout.lineCount(); ++i) {
            const QTextLine line = layout.lineAt(i);
            r.lines << para.mid(line.textStart(), line.textLength());
            r.widths.push_back(line.naturalTextWidth());
        }
    }
    return r;
}

} // namespace

Label::Label()
{
    backColor_ = kButtonFace;
}

void Label::setCaption(const QString &c)
{
    if (c == caption_)
        return;
    caption_ = c;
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
    const unsigned char v = (a == AlignRight || a == AlignCenter) ? static_cast<unsigned char>(a) : static_cast<unsigned char>(AlignLeft);
    if (v == alignment_)
        return;
    alignment_ = v;
    updateContainer();
}

void Label::setBackStyle(int s)
{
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

void Label::setFont(const FontSpec &f)
{
    if (f == font_)
        return;
    Control::setFont(f);
    measure();
}

void Label::move(double left, double top, double width, double height)
{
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
    if (wordWrap_) {
        const int inner = toPixels(width_) - border;
        const TextLines t = breakText(caption_, font_, inner > 0 ? inner : 1);
        Control::move(left_, top_, width_, toTwips(static_cast<int>(t.lines.size()) * lineHeight + border));
        return;
    }
    const TextLines t = breakText(caption_, font_, 0);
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
    if (o) {
        caption_ = o->caption_;
        alignment_ = o->alignment_;
        backStyle_ = o->backStyle_;
        borderStyle_ = o->borderStyle_;
        autoSize_ = o->autoSize_;
        wordWrap_ = o->wordWrap_;
        font_ = o->font_;
    }
    Control::copyPropertiesFrom(other);
    updateContainer();
}

QStringList Label::paintedLines() const
{
    const int inner = toPixels(width_) - 2 * borderPixels(borderStyle_);
    return breakText(caption_, font_, wordWrap_ ? (inner > 0 ? inner : 1) : 0).lines;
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
        p.drawRect(r.adjusted(0, 0, -1, -1));
    }
    if (caption_.isEmpty())
        return;
    const QRect inner = r.adjusted(b, b, -b, -b);
    p.setClipRect(inner, Qt::IntersectClip);
    p.setFont(qfontFor(font_));
    // A disabled label shows its text greyed; its ForeColor is unchanged.
    p.setPen(enabled_ ? toQColor(foreColor_) : toQColor(static_cast<int>(0x80000011)));
    const LineMetrics m = lineMetricsFor(font_);
    // The common word label: one left-aligned line, drawn without measuring.
    if (!wordWrap_ && alignment_ == AlignLeft && !caption_.contains(QChar(u'\n')) && !caption_.contains(QChar(u'\r'))) {
        p.drawText(QPointF(inner.left(), inner.top() + m.ascent), caption_);
        return;
    }
    const TextLines t = breakText(caption_, font_, wordWrap_ ? (inner.width() > 0 ? inner.width() : 1) : 0);
    for (int i = 0; i < t.lines.size(); ++i) {
        const double y = inner.top() + i * m.height();
        if (y > inner.bottom())
            break;
        double x = inner.left();
        if (alignment_ == AlignRight)
            x = inner.left() + inner.width() - t.widths[i];
        else if (alignment_ == AlignCenter)
            x = inner.left() + (inner.width() - t.widths[i]) / 2.0;
        p.drawText(QPointF(x, y + m.ascent), t.lines[i]);
    }
}

} // namespace tk
