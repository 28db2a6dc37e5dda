// One look for both programs: a deep blue title strip over a pale blue window, white cards
// and light gradients for everything the learner clicks, blue glyphs on light ground and white
// glyphs on blue ground. Every picture is painted from the same few primitives, so a new
// picture only needs a key, a size and a line in the table at the end of this file.
//
// The window skin is one painting (paintWindowSkin) of a whole window; every skin tile is a
// cut of that painting at the place the tile takes on the window, so tiles laid side by side,
// overlapping or not, always join without a seam.
#include "artwork/artwork.h"

#include <QDir>
#include <QFont>
#include <QHash>
#include <QImageWriter>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QSaveFile>
#include <QtMath>

#include <atomic>
#include <functional>
#include <future>
#include <list>
#include <thread>
#include <utility>

namespace tk::art {
namespace {

// ---------------------------------------------------------------------------------------
// Colours. The navy, the column blue and the panel blue are those the programs already give
// their own elements (link text, the lesson tree's backdrop, the mode panels).

QColor rgb(QRgb v, int alpha = 255)
{
    // The one-argument QColor::fromRgb ignores the top byte of the value, so the constants below
    // can be written as plain 0xRRGGBB. The opacity comes from alpha alone.
    QColor c = QColor::fromRgb(v);
    c.setAlpha(alpha);
    return c;
}

constexpr QRgb kNavy = 0x1d385b;       // dark text
constexpr QRgb kBlue = 0x2b6cc4;       // glyph ink on light ground
constexpr QRgb kBlueDark = 0x184f9a;   // outlines of blue shapes
constexpr QRgb kBlueTop = 0x5c9eea;    // top of blue gradients
constexpr QRgb kBlueBottom = 0x1e5db3; // bottom of blue gradients
constexpr QRgb kColumn = 0xcbddef;     // lesson tree backdrop
constexpr QRgb kPanel = 0xe7f0f9;      // panel and window ground
constexpr QRgb kPale = 0xf0f7ff;       // pale cards
constexpr QRgb kLine = 0x9db8dc;       // light borders
constexpr QRgb kFrameDark = 0x2a5a9a;  // outer outline of the window
constexpr QRgb kGreyInk = 0x9aa5b5;    // switched-off glyphs
constexpr QRgb kGreyLine = 0xa7b3c4;
constexpr QRgb kRed = 0xd64545;
constexpr QRgb kRedDark = 0xa8321f;
constexpr QRgb kGreen = 0x2f9a5a;
constexpr QRgb kAmber = 0xf2b43c;

// The gradient lies in the painter's logical coordinates, not relative to the shape it fills.
// Above top it stays at a, and below bottom it stays at b. Callers therefore pass the edges of the
// shape, or a later start when the first rows are to stay flat, as panelSkin does with its header.
QLinearGradient vertical(qreal top, qreal bottom, const QColor &a, const QColor &b)
{
    QLinearGradient g(0, top, 0, bottom);
    g.setColorAt(0, a);
    g.setColorAt(1, b);
    return g;
}

QLinearGradient horizontal(qreal left, qreal right, const QColor &a, const QColor &b)
{
    QLinearGradient g(left, 0, right, 0);
    g.setColorAt(0, a);
    g.setColorAt(1, b);
    return g;
}

QPen pen(const QColor &c, qreal width, Qt::PenCapStyle cap = Qt::RoundCap)
{
    return QPen(c, width, Qt::SolidLine, cap, Qt::RoundJoin);
}

// The size is in logical pixels, so it grows with the painter's scale. A 7 pixel letter in a glyph
// that drawGlyph scales by 1.5 comes out 10.5 pixels high. Sizes below 1 are raised to 1 because
// QFont refuses a pixel size of zero or less.
QFont font(bool cjk, int pixelSize, bool bold)
{
    QFont f(cjk ? QStringLiteral("Noto Sans CJK SC") : QStringLiteral("Liberation Sans"));
    f.setPixelSize(std::max(1, pixelSize));
    f.setBold(bold);
    f.setStyleStrategy(QFont::PreferAntialias);
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

void text(QPainter &p, const QRectF &r, const QString &s, const QColor &c, bool cjk, int px,
          bool bold = true, int flags = Qt::AlignCenter)
{
    // Font and pen are put back afterwards, so a caller can go on filling shapes with the pen and
    // brush it had before. The FillIn glyph relies on that: it draws its blank and caret right
    // after its letter, still without a pen.
    p.save();
    p.setFont(font(cjk, px, bold));
    p.setPen(c);
    p.drawText(r, flags, s);
    p.restore();
}

// A blue tile: the ground of tab icons and of the program's logo.
void blueTile(QPainter &p, const QRectF &r, qreal radius, bool shadow = true)
{
    p.save();
    if (shadow) {
        p.setPen(Qt::NoPen);
        // The wider and fainter layer goes down first. For i = 2 the alpha is 22 and the rectangle
        // reaches 2.4 below the tile. For i = 1 the alpha is 44 and it reaches 1.6 below. The tile
        // then covers the middle, leaving a soft rim that is strongest at the bottom.
        for (int i = 2; i >= 1; --i) {
            p.setBrush(QColor(10, 40, 90, 22 * (3 - i)));
            p.drawRoundedRect(r.adjusted(-0.5 * i, 0.5 + i * 0.6, 0.5 * i, 0.8 + i * 0.8),
                              radius + i * 0.5, radius + i * 0.5);
        }
    }
    p.setPen(pen(rgb(kBlueDark), 1));
    p.setBrush(vertical(r.top(), r.bottom(), rgb(kBlueTop), rgb(kBlueBottom)));
    // The half pixel inset recurs throughout this code. A one pixel pen is centred on its path, so
    // a path at 0.5 fills exactly the first pixel row. With the path at 0 the border would be
    // smeared over two rows, one of them outside the rectangle.
    p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
    // A soft gloss over the upper half, kept inside the tile.
    QPainterPath clip;
    clip.addRoundedRect(r.adjusted(1.5, 1.5, -1.5, -1.5), radius - 1, radius - 1);
    p.setClipPath(clip);
    p.setPen(Qt::NoPen);
    p.setBrush(vertical(r.top(), r.center().y(), QColor(255, 255, 255, 90), QColor(255, 255, 255, 10)));
    // The ellipse is wider than the tile and starts above it, and its lower edge lies at -0.55 +
    // 1.05 = 0.5 of the height, the middle of the tile. For the 38 pixel tile of a mode tab, whose
    // top is at 6, it ends at y = 25. The clip set above cuts off everything that sticks out.
    p.drawEllipse(QRectF(r.left() - r.width() * 0.25, r.top() - r.height() * 0.55, r.width() * 1.5,
                         r.height() * 1.05));
    p.restore();
}

// A light card with a border: button faces, scroll buttons, the transport bar.
void lightCard(QPainter &p, const QRectF &r, qreal radius, const QColor &top, const QColor &bottom,
               const QColor &border)
{
    p.save();
    p.setPen(pen(border, 1));
    p.setBrush(vertical(r.top(), r.bottom(), top, bottom));
    p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
    p.setPen(pen(QColor(255, 255, 255, 170), 1));
    p.setBrush(Qt::NoBrush);
    // The highlight lies in the second pixel row, just under the border. It starts and ends one
    // radius in from the sides so that it doesn't run over the rounded corners.
    p.drawLine(QPointF(r.left() + radius, r.top() + 1.5), QPointF(r.right() - radius, r.top() + 1.5));
    p.restore();
}

// ---------------------------------------------------------------------------------------
// Glyphs: simple vector drawings in a 16 x 16 box, scaled to wherever they are put. `ink` is
// the glyph's colour, `ground` the colour behind it (for the lines cut into filled shapes),
// `colour` lets small icons carry their meaning colour (red record, green OK, ...).

enum class G {
    // Each value has its own case in drawGlyph, and that switch has no default. A value added here
    // without a case there leaves its place empty and reports nothing at run time.
    Play, Pause, Stop, Record, First, Back, Next, Read, Voice, Loop, Replay, Hint, Reset, Options,
    Write, Ok, Close, Clear, Results, Tip, Up, Down, Minimise, Maximise, Restore,
    Page, Bubble, Translate, Dictation, Media, Mic, Spelling, Recall, FillIn, RecallCn, RecallEn,
};

struct Ink {
    QColor ink;
    // The cuts are painted over the shape in this colour, not erased from it. It therefore has to
    // match what really lies behind the glyph, or the cuts show up as patches.
    QColor ground;
    bool colour;
};

QPointF onCircle(QPointF c, qreal r, qreal deg)
{
    // Angles run counter-clockwise from three o'clock while y grows downwards, hence the minus
    // before the sine. With centre (8, 8) and radius 5, 90 degrees gives (8, 3), the top of the
    // circle. arcArrow and gearPath both count on the same direction as QPainterPath::arcTo.
    const qreal a = qDegreesToRadians(deg);
    return {c.x() + r * qCos(a), c.y() - r * qSin(a)};
}

// An arc (degrees as QPainter counts them: counter-clockwise from three o'clock) ending in
// an arrowhead.
void arcArrow(QPainter &p, QPointF c, qreal r, qreal start, qreal span, qreal width, const QColor &ink)
{
    QPainterPath arc;
    const QRectF box(c.x() - r, c.y() - r, 2 * r, 2 * r);
    arc.arcMoveTo(box, start);
    arc.arcTo(box, start, span);
    // The flat cap ends the stroke exactly at the end angle, where the base of the arrowhead
    // begins. A round cap would add half a pen width at the tail and eat into the gap left for a
    // second arrow.
    p.setPen(pen(ink, width, Qt::FlatCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(arc);
    const qreal end = start + span;
    const QPointF e = onCircle(c, r, end);
    const qreal a = qDegreesToRadians(end);
    const qreal sign = span >= 0 ? 1.0 : -1.0;
    // This is the tangent of the circle at the end point, turned round for a negative span. The
    // first arrow of Loop starts at 200 and spans -150, so it ends at 50 degrees, upper right. Its
    // direction there is about (0.77, 0.64), right and down, which is clockwise on the screen.
    const QPointF dir(-qSin(a) * sign, -qCos(a) * sign); // direction of travel
    const QPointF radial(qCos(a), -qSin(a));
    const qreal head = width * 1.35;
    QPolygonF tri;
    // The tip lies beyond the end of the arc by width * 1.35 * 1.3, about 2.8 units for a pen of
    // 1.6. Callers must leave that much room. The two arrows of Loop leave gaps of 30 degrees,
    // about 2.6 units on a radius of 5.
    tri << e + dir * head * 1.3 << e + radial * head << e - radial * head;
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    p.drawPolygon(tri);
}

QPainterPath gearPath(QPointF c, qreal outer, qreal inner, int teeth, qreal hole)
{
    QPainterPath path;
    // Each tooth takes four points, two on the outer radius followed by two on the inner one.
    // Eight teeth give 32 points, 11.25 degrees apart. The shift by half a step puts points 0 and
    // 1 at -5.6 and +5.6 degrees, so the first tooth is centred on three o'clock.
    const int n = teeth * 4;
    for (int i = 0; i < n; ++i) {
        const qreal deg = 360.0 * (i - 0.5) / n;
        const qreal r = (i % 4 == 0 || i % 4 == 1) ? outer : inner;
        const QPointF pt = onCircle(c, r, deg);
        if (i == 0)
            path.moveTo(pt);
        else
            path.lineTo(pt);
    }
    path.closeSubpath();
    path.addEllipse(c, hole, hole);
    // Under the odd-even rule the ellipse inside the outline counts as outside, so the hole stays
    // transparent. That is why the gear needs no ground colour.
    path.setFillRule(Qt::OddEvenFill);
    return path;
}

QPainterPath bubblePath(const QRectF &body, qreal radius, bool tailLeft = true)
{
    QPainterPath b;
    b.addRoundedRect(body, radius, radius);
    QPainterPath tail;
    // The tail starts half a unit inside the body so that the union leaves no hairline between
    // them. Its tip ends 2.7 units below the body, and callers have to keep that much free: a body
    // of 10.5 units starting at 1.5 reaches 14.7 of 16.
    const qreal y = body.bottom() - 0.5;
    if (tailLeft) {
        tail.moveTo(body.left() + body.width() * 0.22, y);
        tail.lineTo(body.left() + body.width() * 0.18, y + 3.2);
        tail.lineTo(body.left() + body.width() * 0.48, y);
    } else {
        tail.moveTo(body.right() - body.width() * 0.22, y);
        tail.lineTo(body.right() - body.width() * 0.18, y + 3.2);
        tail.lineTo(body.right() - body.width() * 0.48, y);
    }
    tail.closeSubpath();
    // Merging the two shapes matters when a pen is set, as for the second bubble of Translate.
    // Drawn one by one, they would show an outline running across the root of the tail.
    return b.united(tail);
}

void speakerBody(QPainter &p, const Ink &k)
{
    // Works in the 16 x 16 box that drawGlyph has already set up. It leaves its own pen and brush
    // on the painter, so the caller sets both again before drawing the waves.
    QPolygonF body;
    body << QPointF(1.5, 6) << QPointF(4.5, 6) << QPointF(8.5, 2.5) << QPointF(8.5, 13.5)
         << QPointF(4.5, 10) << QPointF(1.5, 10);
    p.setPen(pen(k.colour ? rgb(kBlueDark) : k.ink, 0.8));
    if (k.colour)
        p.setBrush(vertical(2.5, 13.5, rgb(kBlueTop), rgb(kBlueBottom)));
    else
        p.setBrush(k.ink);
    p.drawPolygon(body);
}

void drawGlyph(QPainter &p, G g, const QRectF &box, const Ink &k)
{
    // All painter changes made by the cases below, scaling included, are undone by the single
    // restore at the end. A case must therefore leave the switch with break. A return would leave
    // the caller with the glyph's scale, and with one unmatched save.
    p.save();
    p.translate(box.topLeft());
    // Width and height are scaled separately, so a box that isn't square distorts the glyph. Pen
    // widths and letter sizes scale too. A mode tab gives a box of 24, hence a factor of 1.5, and
    // a pen of 1.6 becomes 2.4 pixels wide.
    p.scale(box.width() / 16.0, box.height() / 16.0);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor ink = k.ink;
    // This is the state each case starts from: fill with ink, no outline. Cases that need a stroke
    // set a pen, and go back to no pen before they fill further parts.
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    switch (g) {
    case G::Play: {
        QPolygonF t;
        t << QPointF(4.5, 2.5) << QPointF(13.5, 8) << QPointF(4.5, 13.5);
        // The outline in the same ink has round joins, which softens the corners of the triangle.
        // It also makes the shape 0.6 units larger on each side.
        p.setPen(pen(ink, 1.2));
        p.drawPolygon(t);
        break;
    }
    case G::Pause:
        p.drawRoundedRect(QRectF(3.5, 2.5, 3.2, 11), 0.9, 0.9);
        p.drawRoundedRect(QRectF(9.3, 2.5, 3.2, 11), 0.9, 0.9);
        break;
    case G::Stop:
        p.drawRoundedRect(QRectF(3.5, 3.5, 9, 9), 1.6, 1.6);
        break;
    case G::Record: {
        if (k.colour) {
            QRadialGradient rg(QPointF(6.5, 6), 7);
            rg.setColorAt(0, rgb(0xf07a70));
            rg.setColorAt(1, rgb(kRed));
            p.setBrush(rg);
            p.setPen(pen(rgb(kRedDark), 0.9));
        }
        // Without colour the disc takes the brush and missing pen set before the switch. With
        // colour it has the red gradient and a dark rim. The faint white spot that follows is
        // drawn in both cases.
        p.drawEllipse(QPointF(8, 8), 5.2, 5.2);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, 110));
        p.drawEllipse(QPointF(6.4, 6.2), 1.6, 1.2);
        break;
    }
    case G::First: {
        p.drawRoundedRect(QRectF(2.5, 3, 2.2, 10), 0.6, 0.6);
        QPolygonF t;
        t << QPointF(13.5, 3) << QPointF(5.8, 8) << QPointF(13.5, 13);
        p.setPen(pen(ink, 1));
        p.drawPolygon(t);
        break;
    }
    case G::Back:
    case G::Next: {
        p.setPen(pen(ink, 1));
        QPolygonF a, b;
        a << QPointF(8, 3.5) << QPointF(1.5, 8) << QPointF(8, 12.5);
        b << QPointF(14.5, 3.5) << QPointF(8, 8) << QPointF(14.5, 12.5);
        if (g == G::Next) {
            // Mirrors about the middle of the box with x' = 16 - x. The arrow tip at 1.5 moves to
            // 14.5, and the point at 8, where the two triangles meet, stays put. Back and Next
            // therefore keep exactly the same shape.
            QTransform mirror(-1, 0, 0, 1, 16, 0);
            a = mirror.map(a);
            b = mirror.map(b);
        }
        p.drawPolygon(a);
        p.drawPolygon(b);
        break;
    }
    case G::Read: {
        speakerBody(p, k);
        const QColor wave = k.colour ? rgb(kBlueTop) : ink;
        p.setBrush(Qt::NoBrush);
        p.setPen(pen(wave, 1.6));
        // drawArc counts in sixteenths of a degree, hence the factor 16. Both waves run from -55
        // to +55 degrees, centred on three o'clock, so they open away from the speaker's mouth.
        p.drawArc(QRectF(6.2, 4.6, 6.8, 6.8), -55 * 16, 110 * 16);
        p.drawArc(QRectF(4.6, 1.4, 11, 13.2), -55 * 16, 110 * 16);
        break;
    }
    case G::Voice: {
        if (k.colour)
            p.setBrush(vertical(2, 15, rgb(kBlueTop), rgb(kBlueBottom)));
        p.drawEllipse(QPointF(6, 5), 2.8, 2.8);
        QPainterPath body;
        body.moveTo(0.8, 15);
        body.cubicTo(0.8, 9.5, 11.2, 9.5, 11.2, 15);
        body.closeSubpath();
        p.drawPath(body);
        p.setBrush(Qt::NoBrush);
        p.setPen(pen(k.colour ? rgb(kGreen) : ink, 1.3));
        p.drawArc(QRectF(10, 3, 3.5, 5), -60 * 16, 120 * 16);
        p.drawArc(QRectF(10, 1, 5.6, 9), -60 * 16, 120 * 16);
        break;
    }
    case G::Loop:
        // Both arrows run clockwise on the same circle, half a turn apart. The first covers 200
        // down to 50 degrees, the second 20 down to -130, which is 230. That leaves 30 degrees
        // between the end of each and the start of the other for the arrowheads.
        arcArrow(p, QPointF(8, 8), 5, 200, -150, 1.6, ink);
        arcArrow(p, QPointF(8, 8), 5, 20, -150, 1.6, k.colour ? rgb(kGreen) : ink);
        break;
    case G::Replay: {
        arcArrow(p, QPointF(8, 8), 5.6, 120, -290, 1.5, ink);
        QPolygonF t;
        t << QPointF(6.6, 5.4) << QPointF(10.6, 8) << QPointF(6.6, 10.6);
        p.setPen(Qt::NoPen);
        p.setBrush(ink);
        p.drawPolygon(t);
        break;
    }
    case G::Hint: {
        if (k.colour) {
            QRadialGradient rg(QPointF(7, 5), 6);
            rg.setColorAt(0, rgb(0xfff2b8));
            rg.setColorAt(1, rgb(kAmber));
            p.setBrush(rg);
            p.setPen(pen(rgb(0xb9862a), 0.8));
        }
        QPainterPath bulb;
        bulb.addEllipse(QPointF(8, 6.3), 4.7, 4.7);
        QPainterPath neck;
        neck.addRoundedRect(QRectF(5.6, 8.5, 4.8, 3.2), 0.8, 0.8);
        // Bulb and neck are joined into one path so that the coloured version's outline goes round
        // both and not across the place where they overlap.
        p.drawPath(bulb.united(neck));
        p.setPen(Qt::NoPen);
        p.setBrush(k.colour ? rgb(0x7b8798) : ink);
        p.drawRoundedRect(QRectF(5.8, 12.1, 4.4, 1.3), 0.6, 0.6);
        p.drawRoundedRect(QRectF(6.4, 13.8, 3.2, 1.3), 0.6, 0.6);
        if (k.colour) {
            p.setBrush(QColor(255, 255, 255, 160));
            p.drawEllipse(QPointF(6.4, 4.8), 1.3, 1.0);
        }
        break;
    }
    case G::Reset:
        arcArrow(p, QPointF(8, 8.5), 5.2, 100, 280, 1.7, ink);
        break;
    case G::Options:
        if (k.colour)
            p.setBrush(vertical(1, 15, rgb(0x8a9bb3), rgb(0x56657c)));
        p.drawPath(gearPath(QPointF(8, 8), 7, 5.2, 8, 2.3));
        break;
    case G::Write:
    case G::Spelling: {
        // Spelling is the pencil of Write, made smaller and moved up to the right, with a line and
        // a scribble under it. Only these extra parts are drawn here, and the pencil below is
        // shared by both.
        if (g == G::Spelling) {
            p.setPen(Qt::NoPen);
            p.drawRoundedRect(QRectF(1.5, 13.2, 13, 1.4), 0.7, 0.7);
            p.setPen(pen(ink, 1.1));
            p.setBrush(Qt::NoBrush);
            QPainterPath squiggle;
            squiggle.moveTo(1.8, 11);
            squiggle.cubicTo(3, 8.5, 4, 8.5, 4.6, 10.5);
            squiggle.cubicTo(5.2, 12, 6.2, 11, 6.8, 9.8);
            p.drawPath(squiggle);
        }
        p.save();
        if (g == G::Write)
            p.translate(8, 8);
        else
            p.translate(10, 7);
        // The pencil is drawn lying flat with its tip at x = -7.5, then turned so that the tip
        // points to the lower left. For Write the tip lands near (2.7, 13.3). For Spelling, at
        // 0.78 of the size and centred on (10, 7), it lands near (5.9, 11.1), beside the end of
        // the scribble.
        p.rotate(-45);
        const qreal len = g == G::Write ? 1.0 : 0.78;
        p.scale(len, len);
        QPolygonF tip;
        tip << QPointF(-7.5, 0) << QPointF(-4.5, -2) << QPointF(-4.5, 2);
        p.setPen(Qt::NoPen);
        p.setBrush(k.colour ? rgb(0xe9c48a) : ink);
        p.drawPolygon(tip);
        p.setBrush(k.colour ? rgb(kNavy) : ink);
        p.drawPolygon(QPolygonF() << QPointF(-7.5, 0) << QPointF(-6.4, -0.75) << QPointF(-6.4, 0.75));
        if (k.colour)
            p.setBrush(vertical(-2, 2, rgb(kBlueTop), rgb(kBlueBottom)));
        else
            p.setBrush(ink);
        p.drawRect(QRectF(-4.2, -2, 8.4, 4));
        p.setBrush(k.colour ? rgb(0xe58c9b) : ink);
        p.drawRoundedRect(QRectF(4.6, -2, 2.6, 4), 0.8, 0.8);
        // In one ink the tip, shaft and rubber would run together into a bar. Two narrow stripes
        // in the ground colour keep them apart. The coloured version needs none, since its parts
        // differ in colour.
        if (!k.colour) {
            p.setBrush(k.ground);
            p.drawRect(QRectF(-4.5, -2.2, 0.5, 4.4));
            p.drawRect(QRectF(4.1, -2.2, 0.5, 4.4));
        }
        p.restore();
        break;
    }
    case G::Ok:
        p.setBrush(Qt::NoBrush);
        p.setPen(pen(k.colour ? rgb(kGreen) : ink, 2.3));
        p.drawPolyline(QPolygonF() << QPointF(3, 8.5) << QPointF(6.5, 12) << QPointF(13, 4.5));
        break;
    case G::Close:
        p.setBrush(Qt::NoBrush);
        p.setPen(pen(k.colour ? rgb(kRed) : ink, 2));
        p.drawLine(QPointF(4, 4), QPointF(12, 12));
        p.drawLine(QPointF(12, 4), QPointF(4, 12));
        break;
    case G::Clear: {
        if (k.colour)
            p.setBrush(vertical(4, 15, rgb(0x8a9bb3), rgb(0x56657c)));
        p.drawRoundedRect(QRectF(2.5, 3.2, 11, 1.8), 0.6, 0.6);
        p.drawRoundedRect(QRectF(6, 1.4, 4, 1.8), 0.6, 0.6);
        QPolygonF bin;
        bin << QPointF(3.8, 5.8) << QPointF(12.2, 5.8) << QPointF(11.3, 14.6) << QPointF(4.7, 14.6);
        p.drawPolygon(bin);
        // The ribs of the bin are strokes laid over the filled shape. In a single ink they use the
        // ground colour so that they look cut out.
        p.setPen(pen(k.colour ? QColor(255, 255, 255, 200) : k.ground, 0.9, Qt::FlatCap));
        for (qreal x : {6.3, 8.0, 9.7})
            p.drawLine(QPointF(x, 7.3), QPointF(x, 13.2));
        break;
    }
    case G::Results: {
        const QColor a = k.colour ? rgb(kBlueTop) : ink;
        const QColor b = k.colour ? rgb(kAmber) : ink;
        p.setBrush(a);
        p.drawRoundedRect(QRectF(2.2, 8.5, 3.2, 5.5), 0.6, 0.6);
        p.setBrush(k.colour ? rgb(kBlue) : ink);
        p.drawRoundedRect(QRectF(6.4, 5, 3.2, 9), 0.6, 0.6);
        p.setBrush(b);
        p.drawRoundedRect(QRectF(10.6, 1.8, 3.2, 12.2), 0.6, 0.6);
        p.setBrush(k.colour ? rgb(kNavy) : ink);
        p.drawRect(QRectF(1.2, 14.2, 13.6, 1.1));
        break;
    }
    case G::Tip:
        if (k.colour)
            p.setBrush(vertical(1, 15, rgb(kBlueTop), rgb(kBlueBottom)));
        p.drawEllipse(QPointF(8, 8), 6.6, 6.6);
        p.setBrush(k.colour ? QColor(Qt::white) : k.ground);
        p.drawEllipse(QPointF(8, 4.9), 1.2, 1.2);
        p.drawRoundedRect(QRectF(6.9, 7, 2.2, 5.6), 0.8, 0.8);
        break;
    case G::Up:
    case G::Down: {
        QPolygonF t;
        t << QPointF(3.5, 10.5) << QPointF(8, 5) << QPointF(12.5, 10.5);
        // Flips the triangle top to bottom with y' = 16 - y, so the tip at 5 moves to 11 and the
        // base at 10.5 moves to 5.5.
        if (g == G::Down)
            t = QTransform(1, 0, 0, -1, 0, 16).map(t);
        p.setPen(pen(ink, 1));
        p.drawPolygon(t);
        break;
    }
    case G::Minimise:
        p.drawRoundedRect(QRectF(3.5, 10.5, 9, 2.2), 0.8, 0.8);
        break;
    case G::Maximise:
        p.setBrush(Qt::NoBrush);
        p.setPen(pen(ink, 1.4, Qt::SquareCap));
        p.drawRect(QRectF(3.7, 4.2, 8.6, 8));
        p.setPen(Qt::NoPen);
        p.setBrush(ink);
        p.drawRect(QRectF(3, 3.5, 10, 2.2));
        break;
    case G::Restore:
        p.setBrush(Qt::NoBrush);
        p.setPen(pen(ink, 1.3, Qt::SquareCap));
        p.drawPolyline(QPolygonF() << QPointF(6, 4.5) << QPointF(6, 3) << QPointF(13, 3)
                                   << QPointF(13, 9.5) << QPointF(11, 9.5));
        p.drawRect(QRectF(3, 6.5, 7.5, 6.5));
        p.setPen(Qt::NoPen);
        p.setBrush(ink);
        p.drawRect(QRectF(2.4, 5.9, 8.7, 2));
        break;
    case G::Page: {
        QPainterPath page;
        page.moveTo(3, 1.5);
        page.lineTo(10, 1.5);
        page.lineTo(13.5, 5);
        page.lineTo(13.5, 14.5);
        page.lineTo(3, 14.5);
        page.closeSubpath();
        p.drawPath(page);
        // The page outline already runs diagonally from (10, 1.5) to (13.5, 5). This triangle in
        // the ground colour sits inside that diagonal and reads as the folded corner. The same
        // brush then serves for the lines of writing, the last of which is shorter.
        p.setBrush(k.ground);
        p.drawPolygon(QPolygonF() << QPointF(10, 1.5) << QPointF(10, 5) << QPointF(13.5, 5));
        for (int i = 0; i < 4; ++i)
            p.drawRoundedRect(QRectF(5, 6.2 + i * 2.1, i == 3 ? 4.5 : 6.5, 1.05), 0.5, 0.5);
        p.drawRoundedRect(QRectF(5, 3.4, 3.5, 1.05), 0.5, 0.5);
        break;
    }
    case G::Bubble:
    case G::Recall:
    case G::RecallCn:
    case G::RecallEn: {
        // The four bubbles differ only in what is cut into them: two lines of writing, a question
        // mark, a Chinese character or a Latin letter. The boxes for the characters start a little
        // above the bubble's own top, which lifts the character slightly within it.
        p.drawPath(bubblePath(QRectF(1, 1.5, 14, 10.5), 3.2));
        p.setBrush(k.ground);
        if (g == G::Bubble) {
            p.drawRoundedRect(QRectF(3.8, 4.4, 8.4, 1.3), 0.6, 0.6);
            p.drawRoundedRect(QRectF(3.8, 7.4, 5.6, 1.3), 0.6, 0.6);
        } else if (g == G::Recall) {
            text(p, QRectF(1, 0.8, 14, 11), QStringLiteral("?"), k.ground, false, 10);
        } else if (g == G::RecallCn) {
            text(p, QRectF(1, 0.9, 14, 11), QStringLiteral("中"), k.ground, true, 8);
        } else {
            text(p, QRectF(1, 1.2, 14, 11), QStringLiteral("A"), k.ground, false, 9);
        }
        break;
    }
    case G::Translate: {
        p.drawPath(bubblePath(QRectF(0.4, 0.6, 9.4, 8.2), 2.2));
        text(p, QRectF(0.4, 0.2, 9.4, 8.2), QStringLiteral("A"), k.ground, false, 7);
        const QPainterPath second = bubblePath(QRectF(6, 6.2, 9.6, 8.4), 2.2, false);
        // The second bubble overlaps the first and has the same ink. The outline in the ground
        // colour keeps a visible gap between them, so it must be drawn after the first bubble and
        // its letter.
        p.setPen(pen(k.ground, 1.2));
        p.setBrush(ink);
        p.drawPath(second);
        p.setPen(Qt::NoPen);
        text(p, QRectF(6, 6.0, 9.6, 8.4), QStringLiteral("中"), k.ground, true, 8);
        break;
    }
    case G::Dictation: {
        p.setBrush(Qt::NoBrush);
        p.setPen(pen(ink, 1.5, Qt::FlatCap));
        // The half circle from 0 to 180 degrees is the upper half, the headband. The ear pieces
        // are filled afterwards and cover the flat ends of the stroke.
        p.drawArc(QRectF(2.6, 2, 10.8, 11), 0, 180 * 16);
        p.setPen(Qt::NoPen);
        p.setBrush(ink);
        p.drawRoundedRect(QRectF(1.4, 7.3, 3.4, 6.2), 1.2, 1.2);
        p.drawRoundedRect(QRectF(11.2, 7.3, 3.4, 6.2), 1.2, 1.2);
        p.setBrush(Qt::NoBrush);
        p.setPen(pen(k.colour ? rgb(kGreen) : ink, 1.4));
        p.drawPolyline(QPolygonF() << QPointF(5.9, 10.6) << QPointF(7.6, 12.3) << QPointF(10.4, 8.6));
        break;
    }
    case G::Media: {
        p.drawRoundedRect(QRectF(1, 2, 14, 9.8), 1.6, 1.6);
        p.setBrush(k.ground);
        p.drawPolygon(QPolygonF() << QPointF(6.4, 4.4) << QPointF(10.6, 6.9) << QPointF(6.4, 9.4));
        p.setBrush(ink);
        p.drawRect(QRectF(6.8, 11.8, 2.4, 1.8));
        p.drawRoundedRect(QRectF(4.3, 13.4, 7.4, 1.3), 0.6, 0.6);
        break;
    }
    case G::Mic: {
        p.drawRoundedRect(QRectF(5.4, 1, 5.2, 8.6), 2.6, 2.6);
        p.setBrush(k.ground);
        for (int i = 0; i < 3; ++i)
            p.drawRoundedRect(QRectF(6.6, 3 + i * 1.8, 2.8, 0.7), 0.3, 0.3);
        p.setBrush(Qt::NoBrush);
        p.setPen(pen(ink, 1.3));
        // Runs from 200 to 340 degrees, the lower part of the circle, so it forms a cradle under
        // the microphone. The stand below starts at 11.8, just above the lowest point of the arc
        // at 12, and so joins it.
        p.drawArc(QRectF(3.4, 2.8, 9.2, 9.2), 200 * 16, 140 * 16);
        p.setPen(Qt::NoPen);
        p.setBrush(ink);
        p.drawRect(QRectF(7.35, 11.8, 1.3, 2.2));
        p.drawRoundedRect(QRectF(4.8, 13.7, 6.4, 1.3), 0.6, 0.6);
        break;
    }
    case G::FillIn: {
        // An answer box: a given letter, the blank to fill and the caret waiting in it.
        p.setBrush(Qt::NoBrush);
        p.setPen(pen(ink, 1.3));
        p.drawRoundedRect(QRectF(1, 3, 14, 10), 2.2, 2.2);
        p.setPen(Qt::NoPen);
        p.setBrush(ink);
        // The box is only outlined here, not filled, so the letter is written in ink. The other
        // glyphs with letters cut theirs into a filled shape with the ground colour.
        text(p, QRectF(2, 3.2, 5.5, 8.4), QStringLiteral("A"), ink, false, 7);
        p.drawRoundedRect(QRectF(7.4, 9.6, 4.6, 1.3), 0.6, 0.6);
        p.drawRect(QRectF(12.7, 4.6, 0.9, 6.4));
        break;
    }
    }
    p.restore();
}

// The three usual sets of ink. blueInk lets the glyph use its own colours, for icons beside a
// caption. flatBlue keeps the same blue but a single ink, for glyphs on light buttons. whiteInk is
// for blue tiles, and its ground is the lower colour of the tile's gradient, so the cuts blend in
// with the tile.
Ink blueInk() { return {rgb(kBlue), QColor(Qt::white), true}; }
Ink flatBlue() { return {rgb(kBlue), QColor(Qt::white), false}; }
Ink whiteInk() { return {QColor(Qt::white), rgb(kBlueBottom), false}; }

// ---------------------------------------------------------------------------------------
// The window skin of kolvane's main window, in pixels: a blue title strip, the light band of
// the mode tabs below it, thin blue frames on both sides, a foot band along the bottom that
// rises under the lesson tree column at the left.

constexpr qreal kTitleStrip = 30;
// The table at the end repeats these measures as plain numbers: 104 for the band, 7 for the
// frames, 30 for the foot, and 169 by 50 for the lower left corner. Changing one here means
// changing the tile sizes there too, or a tile will cut off part of its element or take in a piece
// of its neighbour.
constexpr qreal kBand = 104;
constexpr qreal kFrame = 7;
constexpr qreal kFoot = 30;
constexpr qreal kRise = 50;
constexpr qreal kRiseEnd = 169;

// Paints from y = 0 down to height. The light line lies in row 1, not row 0, because the window
// and panel skins cover row 0 with their outline afterwards. The dark line takes the last row and
// closes the strip off from what lies below.
void paintTitleStrip(QPainter &p, qreal left, qreal width, qreal height)
{
    p.save();
    p.setPen(Qt::NoPen);
    QLinearGradient g(0, 0, 0, height);
    g.setColorAt(0, rgb(0x4a8ade));
    g.setColorAt(0.5, rgb(0x2f6fc6));
    g.setColorAt(1, rgb(0x1d56a4));
    p.setBrush(g);
    p.drawRect(QRectF(left, 0, width, height));
    p.setBrush(QColor(255, 255, 255, 70));
    p.drawRect(QRectF(left, 1, width, 1));
    p.setBrush(rgb(0x17488c));
    p.drawRect(QRectF(left, height - 1, width, 1));
    p.restore();
}

// A one-pixel edge around a whole picture, filled rather than stroked so that every corner
// pixel is set whatever the size.
void outline(QPainter &p, const QSizeF &s, const QColor &c)
{
    p.save();
    // The side strips cross the top and bottom ones, so the four corner pixels are painted twice.
    // With an opaque colour, as both callers pass, that can't be seen. A translucent one would
    // give darker corners.
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawRect(QRectF(0, 0, s.width(), 1));
    p.drawRect(QRectF(0, s.height() - 1, s.width(), 1));
    p.drawRect(QRectF(0, 0, 1, s.height()));
    p.drawRect(QRectF(s.width() - 1, 0, 1, s.height()));
    p.restore();
}

void paintLogo(QPainter &p, const QRectF &r)
{
    // The shadow is switched off because the tile fills the whole rectangle given, which for the
    // 16 x 16 icon is the entire picture. All other measures follow from the width: at 16 the
    // glyph is inset by 2.56 on each side.
    blueTile(p, r, r.width() * 0.24, false);
    p.save();
    p.setPen(pen(QColor(255, 255, 255, 150), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), r.width() * 0.24, r.width() * 0.24);
    p.restore();
    const qreal m = r.width() * 0.16;
    drawGlyph(p, G::Bubble, r.adjusted(m, m, -m, -m), whiteInk());
}

// The order of painting matters, as later layers cover earlier ones. The side frames run down to
// the bottom edge and the foot band is laid over their ends. The outline comes after all grounds,
// so it's never broken by them. The elements keep their fixed sizes at every window size, and only
// the stretches between them grow.
void paintWindowSkin(QPainter &p, const QSizeF &win, bool withTitle)
{
    const qreal w = win.width();
    const qreal h = win.height();
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(rgb(kPanel));
    p.drawRect(QRectF(0, 0, w, h));

    // Title strip and tab band.
    paintTitleStrip(p, 0, w, kTitleStrip);
    QLinearGradient band(0, kTitleStrip, 0, kBand);
    band.setColorAt(0, rgb(0xf7fbff));
    band.setColorAt(0.55, rgb(0xe9f1fb));
    band.setColorAt(1, rgb(0xd5e4f5));
    p.setBrush(band);
    p.drawRect(QRectF(0, kTitleStrip, w, kBand - kTitleStrip));
    p.setBrush(rgb(kLine));
    p.drawRect(QRectF(0, kBand - 1, w, 1));

    // Side frames, from under the title strip down to the foot band.
    auto frame = [&](qreal x, bool left) {
        // The darker end of the gradient is always at the window's edge, so for the right frame it
        // runs from right to left. The separating line goes on the inner side: at x = 6 on the
        // left, and for a window 808 wide at x = 801 on the right.
        const qreal outer = left ? x : x + kFrame;
        const qreal inner = left ? x + kFrame : x;
        p.setBrush(horizontal(outer, inner, rgb(0x78a3da), rgb(0xc1d7f1)));
        p.drawRect(QRectF(x, kTitleStrip, kFrame, h - kTitleStrip));
        p.setBrush(rgb(0x95b4de));
        p.drawRect(QRectF(left ? x + kFrame - 1 : x, kTitleStrip, 1, h - kTitleStrip));
    };
    frame(0, true);
    frame(w - kFrame, false);

    // Foot band, rising at the left under the lesson tree column.
    QPainterPath foot;
    foot.moveTo(0, h - kRise);
    // The raised part is level up to x = 129, then an S-shaped curve brings it down by 20 pixels
    // until x = 169. From there on the band has the same height right across, so tiles taken
    // further right can be repeated.
    foot.lineTo(kRiseEnd - 40, h - kRise);
    foot.cubicTo(kRiseEnd - 18, h - kRise, kRiseEnd - 22, h - kFoot, kRiseEnd, h - kFoot);
    foot.lineTo(w, h - kFoot);
    foot.lineTo(w, h);
    foot.lineTo(0, h);
    foot.closeSubpath();
    QLinearGradient fg(0, h - kRise, 0, h);
    fg.setColorAt(0, rgb(0xf3f8fe));
    fg.setColorAt(0.45, rgb(0xe2ecf8));
    fg.setColorAt(1, rgb(0xc7daf1));
    p.setBrush(fg);
    p.drawPath(foot);
    // The upper edge is traced again as an open path, half a pixel lower for a crisp line.
    // Stroking the closed shape above would also draw lines along the sides and the bottom of the
    // window. Both paths must be changed together.
    QPainterPath edge;
    edge.moveTo(0, h - kRise + 0.5);
    edge.lineTo(kRiseEnd - 40, h - kRise + 0.5);
    edge.cubicTo(kRiseEnd - 18, h - kRise + 0.5, kRiseEnd - 22, h - kFoot + 0.5, kRiseEnd, h - kFoot + 0.5);
    edge.lineTo(w, h - kFoot + 0.5);
    p.setBrush(Qt::NoBrush);
    p.setPen(pen(rgb(kLine), 1, Qt::FlatCap));
    p.drawPath(edge);
    p.setPen(pen(QColor(255, 255, 255, 200), 1, Qt::FlatCap));
    p.drawPath(edge.translated(0, 1));

    // The outline that gives the borderless window its edge.
    outline(p, win, rgb(kFrameDark));

    if (withTitle) {
        paintLogo(p, QRectF(9, 6, 18, 18));
        text(p, QRectF(33, 0, 120, kTitleStrip), QStringLiteral("Oravanta"), QColor(Qt::white), false, 15,
             true, Qt::AlignLeft | Qt::AlignVCenter);
        p.setPen(pen(QColor(255, 255, 255, 110), 1, Qt::FlatCap));
        p.drawLine(QPointF(112.5, 9), QPointF(112.5, 22));
        text(p, QRectF(120, 0, 160, kTitleStrip), QStringLiteral("英语口语训练"), QColor(255, 255, 255, 225),
             true, 12, false, Qt::AlignLeft | Qt::AlignVCenter);
    }
    p.restore();
}

// A skin tile: the part of a large window's skin that lies where the tile goes.
constexpr qreal kRefW = 1600;
constexpr qreal kRefH = 1200;

void skinCut(QPainter &p, QPointF at)
{
    p.save();
    // Moves the reference window so that the wanted point lands on the picture's origin. For the
    // upper right corner tile the point is (1575, 0), and its 25 columns end exactly at the
    // window's edge at 1600. The rest of the window falls outside the picture and is dropped.
    p.translate(-at);
    paintWindowSkin(p, QSizeF(kRefW, kRefH), false);
    p.restore();
}

// ---------------------------------------------------------------------------------------
// Pictures

// Title-strip buttons: a white glyph on an opaque face, blue, or red for closing. Whatever lies
// behind the button (the strip, the bar's own colour where the bar is wider than its strip, the
// button's light ground) never shows through where the glyph lies, so the glyph stands out the
// same on every bar.
void titleButton(QPainter &p, const QSizeF &s, G g, bool danger)
{
    const QRectF r(0, 0, s.width(), s.height());
    p.setPen(pen(danger ? rgb(kRedDark, 220) : rgb(kBlueDark), 1));
    if (danger)
        p.setBrush(vertical(0, s.height(), rgb(0xf08070), rgb(0xc73f2d)));
    else
        p.setBrush(vertical(0, s.height(), rgb(kBlue), rgb(kBlueDark)));
    p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), 3.5, 3.5);
    p.setPen(pen(QColor(255, 255, 255, danger ? 110 : 60), 1));
    p.drawLine(QPointF(3, 1.5), QPointF(s.width() - 3, 1.5));
    // Keeps the glyph square and at least 2 pixels from the edges, even where the button isn't
    // square. For 17 x 18 the side is 13 and the box starts at (2, 2.5). For 20 x 20 it is 16, so
    // the glyph is drawn at its natural size.
    const qreal side = std::min(s.width(), s.height()) - 4;
    const QRectF box((s.width() - side) / 2, (s.height() - side) / 2, side, side);
    drawGlyph(p, g, box, {QColor(Qt::white), rgb(kBlueBottom), false});
}

// A mode tab: the glyph on a blue tile in the upper part; the caption label takes the rest.
void tabIcon(QPainter &p, G g)
{
    // Fixed coordinates, made for the 58 x 61 picture in the table. The tile ends at y = 44, which
    // leaves 17 rows for its shadow and the caption. The glyph gets a box of 24 x 24.
    const QRectF tile(11, 6, 38, 38);
    blueTile(p, tile, 9);
    drawGlyph(p, g, tile.adjusted(7, 7, -7, -7), whiteInk());
}

void tabMarker(QPainter &p, const QSizeF &s, bool selected)
{
    const QRectF r(1, 1, s.width() - 2, s.height() - 2);
    // The selected marker is almost opaque, with a shadow and a white inner line. The other is a
    // thin translucent veil that lets the band show through. Both leave a transparent margin of
    // one pixel.
    if (selected) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(20, 60, 120, 34));
        p.drawRoundedRect(r.translated(0, 1.2), 8, 8);
        p.setPen(pen(rgb(0x4f8ddb), 1));
        p.setBrush(vertical(r.top(), r.bottom(), QColor(255, 255, 255, 250), rgb(0xdceafa, 245)));
        p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
        p.setPen(pen(QColor(255, 255, 255), 1));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(r.adjusted(1.5, 1.5, -1.5, -1.5), 7, 7);
    } else {
        p.setPen(pen(rgb(0x8fb4e4, 170), 1));
        p.setBrush(vertical(r.top(), r.bottom(), QColor(255, 255, 255, 150), QColor(255, 255, 255, 70)));
        p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
    }
}

enum class Face { Normal, Hover, Pressed, Disabled };

void buttonFace(QPainter &p, const QSizeF &s, Face f)
{
    const QRectF r(0, 0, s.width(), s.height());
    // Small buttons get smaller corners. At the design height of 25 the radius is 4, and at a
    // height of 12 it drops to 3. These faces are stretchable, so any height may be asked for.
    const qreal radius = std::min<qreal>(4, s.height() / 4);
    switch (f) {
    case Face::Normal:
        lightCard(p, r, radius, rgb(0xffffff), rgb(0xd9e7f7), rgb(0x8eaed6));
        break;
    case Face::Hover:
        lightCard(p, r, radius, rgb(0xffffff), rgb(0xe6f0fc), rgb(0x4a8fe0));
        p.setPen(pen(rgb(0xbcd6f5), 1));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(r.adjusted(1.5, 1.5, -1.5, -1.5), radius - 1, radius - 1);
        break;
    case Face::Pressed:
        p.setPen(pen(rgb(0x3f7fcf), 1));
        // The gradient is turned round compared with the other faces, darker at the top, and the
        // line under the upper edge is dark instead of white. Together they make the face look
        // pushed in.
        p.setBrush(vertical(0, s.height(), rgb(0xc3d8f1), rgb(0xe4eefa)));
        p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
        p.setPen(pen(rgb(0xa9c4e6), 1));
        p.drawLine(QPointF(radius, 1.5), QPointF(s.width() - radius, 1.5));
        break;
    case Face::Disabled:
        lightCard(p, r, radius, rgb(0xf6f7f9), rgb(0xeaedf1), rgb(0xc5ccd6));
        break;
    }
}

void smallIcon(QPainter &p, const QSizeF &s, G g)
{
    drawGlyph(p, g, QRectF(0, 0, s.width(), s.height()), blueInk());
}

void checkBox(QPainter &p, const QSizeF &s, bool on)
{
    const QRectF r(0, 0, s.width(), s.height());
    p.setPen(Qt::NoPen);
    // Fills the whole picture first, so the pixels outside the rounded corners take the panel
    // colour. If they stayed transparent, writeBitmapFolder would turn them white in the JPEG.
    // radioMark and subtitleSwitch start the same way for the same reason.
    p.setBrush(rgb(kPanel));
    p.drawRect(r);
    if (on) {
        p.setPen(pen(rgb(kBlueDark), 1));
        p.setBrush(vertical(0, s.height(), rgb(0x4f93e4), rgb(kBlueBottom)));
    } else {
        p.setPen(pen(rgb(0x7293c2), 1));
        p.setBrush(vertical(0, s.height(), rgb(0xffffff), rgb(0xe3ecf7)));
    }
    p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), 2, 2);
    if (on) {
        p.setBrush(Qt::NoBrush);
        p.setPen(pen(QColor(Qt::white), 1.8));
        // The tick is laid out on a 13 pixel grid, the design size, so the factor is 1 there. The
        // width scales both axes, which suits a square box only.
        const qreal k = s.width() / 13.0;
        p.drawPolyline(QPolygonF() << QPointF(3.0 * k, 6.6 * k) << QPointF(5.5 * k, 9.2 * k)
                                   << QPointF(10.1 * k, 3.7 * k));
    } else {
        p.setPen(pen(QColor(255, 255, 255, 230), 1));
        p.drawLine(QPointF(2.5, 1.7), QPointF(s.width() - 2.5, 1.7));
    }
}

void radioMark(QPainter &p, const QSizeF &s, bool on)
{
    p.setPen(Qt::NoPen);
    p.setBrush(rgb(kPanel));
    p.drawRect(QRectF(0, 0, s.width(), s.height()));
    const QPointF c(s.width() / 2, s.height() / 2);
    // At 13 x 13 this gives a radius of 5.9, so the one pixel pen stays just within the picture.
    // The dot of a marked button then has a radius of about 3.2.
    const qreal r = std::min(s.width(), s.height()) / 2 - 0.6;
    p.setPen(pen(on ? rgb(kBlueDark) : rgb(0x7293c2), 1));
    p.setBrush(vertical(0, s.height(), rgb(0xffffff), rgb(0xe3ecf7)));
    p.drawEllipse(c, r, r);
    if (on) {
        p.setPen(Qt::NoPen);
        p.setBrush(vertical(0, s.height(), rgb(0x4f93e4), rgb(kBlueBottom)));
        p.drawEllipse(c, r * 0.55, r * 0.55);
    }
}

// The subtitle switches of the media panel: the strip's first character on a badge.
void subtitleSwitch(QPainter &p, const QSizeF &s, const QString &ch, bool on)
{
    const QRectF r(0, 0, s.width(), s.height());
    p.setPen(Qt::NoPen);
    p.setBrush(rgb(0xe4ecf6));
    p.drawRect(r);
    if (on) {
        p.setPen(pen(rgb(kBlueDark), 1));
        p.setBrush(vertical(0, s.height(), rgb(0x4f93e4), rgb(kBlueBottom)));
    } else {
        p.setPen(pen(rgb(kGreyLine), 1));
        p.setBrush(vertical(0, s.height(), rgb(0xfafbfc), rgb(0xe6eaf0)));
    }
    p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), 2.5, 2.5);
    text(p, r.adjusted(0, -0.5, 0, -0.5), ch, on ? QColor(Qt::white) : rgb(kGreyInk), true, 11, true);
    // The switched-off state has a line struck through as well as the grey colours, so the two
    // states can be told apart by shape too. It's drawn after the character to lie on top of it.
    if (!on) {
        p.setPen(pen(rgb(0xc0584a, 200), 1.2));
        p.drawLine(QPointF(3, s.height() - 3), QPointF(s.width() - 3, 3));
    }
}

void treeBook(QPainter &p)
{
    p.setPen(Qt::NoPen);
    p.setBrush(rgb(0xffffff));
    // The block of pages goes first and the cover is laid over it. The cover ends at x = 12.5 and
    // the pages at 14, so only a narrow strip with its short lines stays visible at the right. The
    // ribbon comes last because it hangs down over the lower edge of the cover.
    p.drawRect(QRectF(4, 2.5, 10, 12.5));
    p.setPen(pen(rgb(0xb9c7da), 0.8, Qt::FlatCap));
    for (qreal y : {4.5, 6.5, 8.5, 10.5, 12.5})
        p.drawLine(QPointF(12.6, y), QPointF(13.6, y));
    p.setPen(pen(rgb(kBlueDark), 1));
    p.setBrush(horizontal(2, 13, rgb(0x3f7fd3), rgb(0x6ea8ec)));
    p.drawRoundedRect(QRectF(1.5, 1.5, 11, 12.5), 1.2, 1.2);
    p.setPen(Qt::NoPen);
    p.setBrush(rgb(kBlueDark));
    p.drawRect(QRectF(1.5, 1.5, 2.2, 12.5));
    p.setBrush(QColor(255, 255, 255, 230));
    p.drawRoundedRect(QRectF(5.3, 4, 5.4, 2.6), 0.6, 0.6);
    p.setBrush(rgb(kRed));
    p.drawPolygon(QPolygonF() << QPointF(8.2, 12.5) << QPointF(10.4, 12.5) << QPointF(10.4, 15.6)
                              << QPointF(9.3, 14.6) << QPointF(8.2, 15.6));
}

void treeLesson(QPainter &p)
{
    QPainterPath page;
    page.moveTo(3.5, 1.5);
    page.lineTo(10, 1.5);
    page.lineTo(13.5, 5);
    page.lineTo(13.5, 14.5);
    page.lineTo(3.5, 14.5);
    page.closeSubpath();
    p.setPen(pen(rgb(0x6f8fbf), 1));
    p.setBrush(vertical(1, 15, rgb(0xffffff), rgb(0xeaf2fc)));
    p.drawPath(page);
    // The folded corner takes the colour of the tree's backdrop so that it seems cut away. The pen
    // of the page is still set, which gives the fold its own outline.
    p.setBrush(rgb(kColumn));
    p.drawPolygon(QPolygonF() << QPointF(10, 1.5) << QPointF(10, 5) << QPointF(13.5, 5));
    p.setPen(Qt::NoPen);
    p.setBrush(rgb(kBlue));
    p.drawEllipse(QPointF(6, 7), 1.1, 1.1);
    p.drawEllipse(QPointF(6, 10.5), 1.1, 1.1);
    p.setBrush(rgb(0x8fb0dc));
    p.drawRoundedRect(QRectF(7.8, 6.4, 4, 1.2), 0.5, 0.5);
    p.drawRoundedRect(QRectF(7.8, 9.9, 3.2, 1.2), 0.5, 0.5);
}

void noteIcon(QPainter &p)
{
    QPainterPath note;
    note.moveTo(3.5, 2.5);
    note.lineTo(19.5, 2.5);
    note.lineTo(19.5, 13.5);
    note.lineTo(14.5, 18.5);
    note.lineTo(3.5, 18.5);
    note.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(90, 70, 20, 40));
    p.drawPath(note.translated(0.8, 1));
    p.setPen(pen(rgb(0xc99a2e), 1));
    p.setBrush(vertical(2, 19, rgb(0xfff0a8), rgb(0xf6cf5a)));
    p.drawPath(note);
    p.setBrush(rgb(0xe6b53f));
    p.drawPolygon(QPolygonF() << QPointF(19.5, 13.5) << QPointF(14.5, 13.5) << QPointF(14.5, 18.5));
    p.setPen(pen(rgb(0xb8872a), 1, Qt::FlatCap));
    // The third line stops at 12 rather than 17 to stay clear of the folded corner, which starts
    // at x = 14.5.
    for (int i = 0; i < 3; ++i)
        p.drawLine(QPointF(6, 6.5 + i * 3), QPointF(i == 2 ? 12 : 17, 6.5 + i * 3));
    p.save();
    // From here on the pencil has its own origin and lies along the x axis. The turn brings its
    // tip to about (17.2, 19.1), over the lower right of the note, with the rubber up at the right
    // edge of the picture.
    p.translate(21.5, 13);
    p.rotate(-55);
    p.setPen(pen(rgb(kBlueDark), 0.8));
    p.setBrush(horizontal(-5, 5, rgb(kBlueTop), rgb(kBlueBottom)));
    p.drawRect(QRectF(-4.5, -1.6, 9, 3.2));
    p.setBrush(rgb(0xe9c48a));
    p.drawPolygon(QPolygonF() << QPointF(-4.5, -1.6) << QPointF(-7.5, 0) << QPointF(-4.5, 1.6));
    p.setBrush(rgb(0xe58c9b));
    p.drawRect(QRectF(4.5, -1.6, 2, 3.2));
    p.restore();
}

void settingsIcon(QPainter &p, const QSizeF &s)
{
    const QRectF r(0, 0, s.width(), s.height());
    p.setPen(pen(rgb(0x8eaed6), 1));
    p.setBrush(vertical(0, s.height(), rgb(0xffffff), rgb(0xdce9f8)));
    // A radius of half the height less half a pixel, 7 for the 15 pixel design, turns both ends of
    // the rectangle into half circles.
    p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), s.height() / 2 - 0.5, s.height() / 2 - 0.5);
    drawGlyph(p, G::Options, QRectF(4, 1.5, 12, 12), {rgb(kBlue), QColor(Qt::white), false});
    p.setPen(Qt::NoPen);
    p.setBrush(rgb(kNavy));
    p.drawPolygon(QPolygonF() << QPointF(17.5, 6) << QPointF(22.5, 6) << QPointF(20, 9.2));
}

void scrollButton(QPainter &p, const QSizeF &s, G g)
{
    lightCard(p, QRectF(0, 0, s.width(), s.height()), 3, rgb(0xffffff), rgb(0xd3e3f6), rgb(0x8eaed6));
    // The width is used for both sides to keep the arrow's box square. At 16 x 17 the box is 12 x
    // 12 and starts at 2.5, which centres it in the height.
    drawGlyph(p, g, QRectF(2, 2.5, s.width() - 4, s.width() - 4), flatBlue());
}

void scrollThumb(QPainter &p, const QSizeF &s)
{
    const QRectF r(1, 0, s.width() - 2, s.height());
    p.setPen(pen(rgb(kBlueDark), 1));
    p.setBrush(horizontal(r.left(), r.right(), rgb(0x7db0ec), rgb(0x2f6fc4)));
    p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), 5, 5);
    p.setPen(pen(QColor(255, 255, 255, 120), 1));
    p.drawLine(QPointF(r.left() + 2.5, 5), QPointF(r.left() + 2.5, s.height() - 5));
    const qreal cy = s.height() / 2;
    // Three grooves, each a dark line with a light one a pixel below it, placed around the middle
    // so that they stay centred when the thumb is stretched. At a height of 37 the dark lines are
    // at 15, 18 and 21.
    for (int i = -1; i <= 1; ++i) {
        p.setPen(pen(rgb(0x1a4f98), 1, Qt::FlatCap));
        p.drawLine(QPointF(5, cy + i * 3 - 0.5), QPointF(s.width() - 5, cy + i * 3 - 0.5));
        p.setPen(pen(QColor(255, 255, 255, 150), 1, Qt::FlatCap));
        p.drawLine(QPointF(5, cy + i * 3 + 0.5), QPointF(s.width() - 5, cy + i * 3 + 0.5));
    }
}

void scrollTrack(QPainter &p, const QSizeF &s, bool idle)
{
    const QRectF r(0, 0, s.width(), s.height());
    QLinearGradient g(0, 0, s.width(), 0);
    if (idle) {
        g.setColorAt(0, rgb(0xe9f0f8));
        g.setColorAt(0.5, rgb(0xf4f8fc));
        g.setColorAt(1, rgb(0xe9f0f8));
    } else {
        g.setColorAt(0, rgb(0xd6e3f3));
        g.setColorAt(0.5, rgb(0xf1f6fc));
        g.setColorAt(1, rgb(0xd6e3f3));
    }
    p.setPen(pen(idle ? rgb(0xd2deec) : rgb(0xafc6e4), 1));
    p.setBrush(g);
    // The bottom of the rectangle lies a full height below the picture, so its lower corners and
    // border are cut off. The track gets rounded corners at the top only and runs straight out at
    // the bottom, where a foot piece can continue it.
    p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, s.height()), 6, 6);
}

void scrollIdleFoot(QPainter &p, const QSizeF &s)
{
    QLinearGradient g(0, 0, s.width(), 0);
    g.setColorAt(0, rgb(0xe9f0f8));
    g.setColorAt(0.5, rgb(0xf4f8fc));
    g.setColorAt(1, rgb(0xe9f0f8));
    p.setPen(pen(rgb(0xd2deec), 1));
    p.setBrush(g);
    // The counterpart of the open end in scrollTrack. The rectangle starts 10 pixels above the
    // picture, which hides its upper border and its 6 pixel corners. Width, gradient and border
    // colour must stay the same as for the idle track, or the joint will show.
    p.drawRoundedRect(QRectF(0.5, -10, s.width() - 1, s.height() + 9.5), 6, 6);
    p.setPen(Qt::NoPen);
    p.setBrush(rgb(0xc3d3e8));
    for (int i = 0; i < 3; ++i)
        p.drawEllipse(QPointF(s.width() / 2, s.height() - 24 + i * 6), 1.3, 1.3);
}

void progressFrame(QPainter &p, const QSizeF &s)
{
    const QRectF r(0, 0, s.width(), s.height());
    p.setPen(pen(rgb(0x8eaed6), 1));
    // Darker at the top and lighter below, the reverse of lightCard, so the frame looks like a
    // recess and not like a button.
    p.setBrush(vertical(0, s.height(), rgb(0xe3ecf7), rgb(0xffffff)));
    p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
    p.setPen(pen(rgb(0xc9d9ee), 1));
    p.drawLine(QPointF(3, 1.5), QPointF(s.width() - 3, 1.5));
}

void closeBox(QPainter &p, const QSizeF &s)
{
    QPainterPath tab;
    const qreal w = s.width(), h = s.height(), r = 5;
    // The path starts at y = 0 with square upper corners, and only the lower two are rounded. The
    // shape looks as if it hangs from the window's upper edge.
    tab.moveTo(0.5, 0);
    tab.lineTo(w - 0.5, 0);
    tab.lineTo(w - 0.5, h - r - 0.5);
    tab.quadTo(w - 0.5, h - 0.5, w - r - 0.5, h - 0.5);
    tab.lineTo(r + 0.5, h - 0.5);
    tab.quadTo(0.5, h - 0.5, 0.5, h - r - 0.5);
    tab.closeSubpath();
    p.setPen(pen(rgb(kRedDark), 1));
    p.setBrush(vertical(0, h, rgb(0xee7b6b), rgb(0xc23f2c)));
    p.drawPath(tab);
    p.setPen(pen(QColor(255, 255, 255, 90), 1));
    p.drawLine(QPointF(2, 1.5), QPointF(w - 2, 1.5));
    drawGlyph(p, G::Close, QRectF(w / 2 - 7, h / 2 - 7.5, 14, 14), {QColor(Qt::white), rgb(kRed), false});
}

// The media panel's transport bar and its buttons. The buttons lie on the bar; they are
// drawn with transparent corners so either the bar or a button face can show around them.
void mediaBar(QPainter &p, const QSizeF &s)
{
    const QRectF r(0, 0, s.width(), s.height());
    p.setPen(pen(rgb(0x9db8dc), 1));
    p.setBrush(vertical(0, s.height(), rgb(0xfbfdff), rgb(0xd2e2f4)));
    p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
    p.setPen(pen(QColor(255, 255, 255, 220), 1));
    p.drawLine(QPointF(8, 1.5), QPointF(s.width() - 8, 1.5));
    // A groove under the two subtitle switches and a divider before the buttons.
    p.setPen(Qt::NoPen);
    p.setBrush(rgb(0xc6d8ee, 170));
    // The groove and the divider have fixed places counted from the left, whatever the width of
    // the bar. A stretched bar grows only to the right of them, so the controls that lie on them
    // needn't move.
    p.drawRoundedRect(QRectF(20, 14, 57, 22), 5, 5);
    p.setPen(pen(rgb(kLine), 1, Qt::FlatCap));
    p.drawLine(QPointF(83.5, 12), QPointF(83.5, 37));
}

void mediaButton(QPainter &p, const QSizeF &s, G g)
{
    const QRectF r(2, 2, s.width() - 4, s.height() - 4);
    lightCard(p, r, 6, rgb(0xffffff), rgb(0xdbe8f8), rgb(0x8eaed6));
    // The glyph's box follows the shorter side of the card. For a 42 x 32 button the card is 38 x
    // 28 and the box 21 x 21, centred on the card.
    const qreal side = std::min(r.width(), r.height()) - 7;
    drawGlyph(p, g, QRectF(r.center().x() - side / 2, r.center().y() - side / 2, side, side), flatBlue());
}

void mediaRound(QPainter &p, const QSizeF &s, G g)
{
    // The three pixels taken off the shorter side leave room for the shadow, which lies 1.2 below
    // the disc. For 44 x 49 the disc is 41 wide and starts at (1.5, 4).
    const qreal d = std::min(s.width(), s.height()) - 3;
    const QRectF c((s.width() - d) / 2, (s.height() - d) / 2, d, d);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(10, 40, 90, 45));
    p.drawEllipse(c.translated(0, 1.2));
    p.setPen(pen(rgb(kBlueDark), 1));
    p.setBrush(vertical(c.top(), c.bottom(), rgb(kBlueTop), rgb(kBlueBottom)));
    p.drawEllipse(c.adjusted(0.5, 0.5, -0.5, -0.5));
    p.setPen(Qt::NoPen);
    p.setBrush(vertical(c.top(), c.center().y(), QColor(255, 255, 255, 100), QColor(255, 255, 255, 10)));
    p.drawEllipse(QRectF(c.left() + d * 0.14, c.top() + 2, d * 0.72, d * 0.48));
    const qreal side = d * 0.5;
    // The triangle's centre of mass is at x = (4.5 + 13.5 + 4.5) / 3 = 7.5 in its box of 16, left
    // of the middle, so it would look off centre in a circle. Play is moved right by 4 percent of
    // the disc, about 1.6 pixels for a disc of 41. Pause is symmetrical and needs no shift.
    const qreal shift = g == G::Play ? d * 0.04 : 0;
    drawGlyph(p, g, QRectF(c.center().x() - side / 2 + shift, c.center().y() - side / 2, side, side), whiteInk());
}

void panelSkin(QPainter &p, const QSizeF &s, qreal header, qreal footerLine, QRgb ground)
{
    const QRectF r(0, 0, s.width(), s.height());
    p.setPen(Qt::NoPen);
    // The gradient starts at the lower edge of the header and gets about 4 percent darker towards
    // the bottom. The rows above are covered by the title strip. A footerLine of zero or less
    // means that no separating line is drawn.
    p.setBrush(vertical(header, s.height(), rgb(ground), rgb(ground).darker(104)));
    p.drawRect(r);
    paintTitleStrip(p, 0, s.width(), header);
    if (footerLine > 0) {
        p.setBrush(rgb(0xc9d8eb));
        p.drawRect(QRectF(8, footerLine, s.width() - 16, 1));
        p.setBrush(QColor(255, 255, 255, 220));
        p.drawRect(QRectF(8, footerLine + 1, s.width() - 16, 1));
    }
    outline(p, s, rgb(kFrameDark));
}

// The word pointer: a white hand pointing up, its fingertip at column 6, row 0.
void handCursor(QPainter &p)
{
    QPainterPath hand;
    hand.moveTo(4.5, 2.5);
    // The curve of the finger peaks at about y = 0.5, so with its pen the tip just touches row 0.
    // If the path is moved, the click point named above no longer lies on the fingertip.
    hand.cubicTo(4.5, -0.2, 8.5, -0.2, 8.5, 2.5);
    hand.lineTo(8.5, 8.6);
    hand.cubicTo(9, 7, 12, 7, 12.5, 8.8);
    hand.cubicTo(13, 7.6, 16, 7.6, 16.5, 9.6);
    hand.cubicTo(17.2, 8.6, 19.5, 8.8, 19.5, 11);
    hand.lineTo(19.5, 17);
    hand.cubicTo(19.5, 19.5, 18.5, 21, 17.5, 22.5);
    hand.lineTo(8.5, 22.5);
    hand.cubicTo(7.5, 21, 5.5, 19, 2.2, 15.6);
    hand.cubicTo(0.6, 14, 2.2, 11.6, 4.5, 13.6);
    hand.closeSubpath();
    p.setPen(pen(QColor(Qt::black), 1));
    p.setBrush(vertical(0, 22, QColor(Qt::white), rgb(0xeef3f9)));
    p.drawPath(hand);
    p.setPen(pen(QColor(0, 0, 0, 190), 1, Qt::FlatCap));
    p.drawLine(QPointF(8.5, 9.5), QPointF(8.5, 13));
    p.drawLine(QPointF(12.5, 10), QPointF(12.5, 13.5));
    p.drawLine(QPointF(16.5, 10.8), QPointF(16.5, 14));
    p.setPen(pen(rgb(kNavy), 1));
    p.setBrush(vertical(22, 28, rgb(kBlueTop), rgb(kBlueBottom)));
    p.drawRect(QRectF(8.5, 22.5, 9, 5));
}

// ---------------------------------------------------------------------------------------
// The table of every picture.

using DrawFn = std::function<void(QPainter &, const QSizeF &)>;

struct Entry {
    QString name;
    QSize size;
    // False means that only the design size is accepted. The drawings with fixed coordinates, such
    // as the tabs, the tree icons and the cursor, ignore the size they are given, so they must
    // stay false.
    bool stretch;
    DrawFn draw;
};

std::vector<Entry> buildTable()
{
    std::vector<Entry> t;
    auto add = [&t](const char *name, int w, int h, DrawFn f, bool stretch = false) {
        t.push_back({QString::fromLatin1(name), QSize(w, h), stretch, std::move(f)});
    };
    // The inner function copies x and y. References would be left dangling, because the drawing
    // runs long after this helper has returned.
    auto cut = [](qreal x, qreal y) { return [x, y](QPainter &p, const QSizeF &) { skinCut(p, QPointF(x, y)); }; };

    // kolvane: the window and its skin tiles (sizes of the tile elements in the window).
    add("window.background", 808, 605,
        [](QPainter &p, const QSizeF &s) { paintWindowSkin(p, s, true); }, true);
    add("title.bar", 721, 104,
        [](QPainter &p, const QSizeF &s) {
            p.save();
            p.setClipRect(QRectF(0, 0, s.width(), s.height()));
            // The reference window is painted here, not one of the size asked for. Its right frame
            // starts at x = 1593 and its foot at y = 1150, so neither shows up in a bar smaller
            // than that. Unlike the skin tiles, this picture carries the logo and the names.
            paintWindowSkin(p, QSizeF(kRefW, kRefH), true);
            p.restore();
        },
        true);
    add("skin.face", 78, 104, cut(kRefW / 2, 0));
    add("skin.corner.tr", 25, 104, cut(kRefW - 25, 0));
    add("skin.left", 7, 47, cut(0, kRefH / 2));
    add("skin.right", 7, 47, cut(kRefW - 7, kRefH / 2));
    add("skin.bottom", 66, 30, cut(kRefW / 2, kRefH - 30));
    add("skin.corner.bl", 169, 50, cut(0, kRefH - 50));
    // One row more than the foot band is high, so the tile also takes in the last row of ground
    // above the band. At the right it includes the lower end of the side frame.
    add("skin.corner.br", 101, 31, cut(kRefW - 101, kRefH - 31));
    add("skin.strip", 22, 69, [](QPainter &p, const QSizeF &s) {
        p.setPen(Qt::NoPen);
        p.setBrush(horizontal(0, s.width(), rgb(kPanel), rgb(0xdde8f5)));
        p.drawRect(QRectF(0, 0, s.width(), s.height()));
        p.setBrush(rgb(0xc2d4ea));
        p.drawRect(QRectF(s.width() / 2 - 1, 0, 1, s.height()));
        p.setBrush(QColor(255, 255, 255, 230));
        p.drawRect(QRectF(s.width() / 2, 0, 1, s.height()));
    });

    // Title-strip buttons.
    add("button.min", 20, 20, [](QPainter &p, const QSizeF &s) { titleButton(p, s, G::Minimise, false); });
    add("button.max", 17, 18, [](QPainter &p, const QSizeF &s) { titleButton(p, s, G::Maximise, false); });
    add("button.restore", 17, 18, [](QPainter &p, const QSizeF &s) { titleButton(p, s, G::Restore, false); });
    add("button.close", 20, 20, [](QPainter &p, const QSizeF &s) { titleButton(p, s, G::Close, true); });
    add("button.closebox", 43, 21, closeBox);

    // Mode tabs, in mode order, and the two markers.
    const G tabs[9] = {G::Page, G::Bubble, G::Translate, G::Dictation, G::Media,
                       G::Mic,  G::Spelling, G::Recall, G::FillIn};
    for (int i = 0; i < 9; ++i) {
        // The value is copied into a local so that the function stored in the table keeps its own.
        // The array is gone once buildTable returns. The pictures are named from 1, so tabs[0]
        // becomes tab.1 and tabs[8] becomes tab.9.
        const G g = tabs[i];
        t.push_back({QStringLiteral("tab.%1").arg(i + 1), QSize(58, 61), false,
                     [g](QPainter &p, const QSizeF &) { tabIcon(p, g); }});
    }
    add("tab.marker", 61, 61, [](QPainter &p, const QSizeF &s) { tabMarker(p, s, true); });
    add("tab.hover", 61, 61, [](QPainter &p, const QSizeF &s) { tabMarker(p, s, false); });

    // Button faces, for buttons of any size.
    add("button.normal", 80, 25, [](QPainter &p, const QSizeF &s) { buttonFace(p, s, Face::Normal); }, true);
    add("button.hover", 80, 25, [](QPainter &p, const QSizeF &s) { buttonFace(p, s, Face::Hover); }, true);
    add("button.pressed", 80, 25, [](QPainter &p, const QSizeF &s) { buttonFace(p, s, Face::Pressed); }, true);
    add("button.disabled", 80, 25, [](QPainter &p, const QSizeF &s) { buttonFace(p, s, Face::Disabled); }, true);

    // Button icons, 16 x 16, beside a caption.
    const std::pair<const char *, G> icons[] = {
        {"icon.play", G::Play},       {"icon.pause", G::Pause},   {"icon.stop", G::Stop},
        {"icon.record", G::Record},   {"icon.first", G::First},   {"icon.back", G::Back},
        {"icon.next", G::Next},       {"icon.read", G::Read},     {"icon.voice", G::Voice},
        {"icon.loop", G::Loop},       {"icon.replay", G::Replay}, {"icon.hint", G::Hint},
        {"icon.reset", G::Reset},     {"icon.options", G::Options}, {"icon.write", G::Write},
        {"icon.ok", G::Ok},           {"icon.close", G::Close},   {"icon.clear", G::Clear},
        {"icon.results", G::Results}, {"icon.tip", G::Tip},
    };
    for (const auto &[name, g] : icons) {
        // The copy is needed because C++17 doesn't allow a lambda to capture a name from a
        // structured binding.
        const G glyph = g;
        add(name, 16, 16, [glyph](QPainter &p, const QSizeF &s) { smallIcon(p, s, glyph); });
    }
    add("icon.settings", 26, 15, settingsIcon);
    add("icon.horn", 18, 18, [](QPainter &p, const QSizeF &s) {
        drawGlyph(p, G::Read, QRectF(0, 0, s.width(), s.height()), blueInk());
    });
    add("icon.note", 28, 21, [](QPainter &p, const QSizeF &) { noteIcon(p); });

    // The scroll column of the two text views.
    add("scroll.up", 16, 17, [](QPainter &p, const QSizeF &s) { scrollButton(p, s, G::Up); });
    add("scroll.down", 16, 17, [](QPainter &p, const QSizeF &s) { scrollButton(p, s, G::Down); });
    add("thumb", 16, 37, scrollThumb, true);
    add("scroll.track", 18, 1400, [](QPainter &p, const QSizeF &s) { scrollTrack(p, s, false); }, true);
    add("scroll.idle", 17, 1400, [](QPainter &p, const QSizeF &s) { scrollTrack(p, s, true); }, true);
    add("scroll.idlefoot", 17, 51, scrollIdleFoot);
    add("progress.frame", 75, 14, progressFrame, true);

    // Check pictures (opaque: they are shipped as JPEG).
    add("check.0", 13, 13, [](QPainter &p, const QSizeF &s) { checkBox(p, s, false); });
    add("check.1", 13, 13, [](QPainter &p, const QSizeF &s) { checkBox(p, s, true); });
    add("englishcheck.0", 15, 16, [](QPainter &p, const QSizeF &s) { subtitleSwitch(p, s, QStringLiteral("英"), false); });
    add("englishcheck.1", 15, 16, [](QPainter &p, const QSizeF &s) { subtitleSwitch(p, s, QStringLiteral("英"), true); });
    add("chinesecheck.0", 15, 16, [](QPainter &p, const QSizeF &s) { subtitleSwitch(p, s, QStringLiteral("中"), false); });
    add("chinesecheck.1", 15, 16, [](QPainter &p, const QSizeF &s) { subtitleSwitch(p, s, QStringLiteral("中"), true); });

    // The media panel's transport bar, at the sizes of its buttons.
    add("media.bar", 401, 49, mediaBar, true);
    add("media.first", 42, 32, [](QPainter &p, const QSizeF &s) { mediaButton(p, s, G::First); });
    add("media.back", 50, 32, [](QPainter &p, const QSizeF &s) { mediaButton(p, s, G::Back); });
    add("media.play", 44, 49, [](QPainter &p, const QSizeF &s) { mediaRound(p, s, G::Play); });
    add("media.pause", 44, 49, [](QPainter &p, const QSizeF &s) { mediaRound(p, s, G::Pause); });
    add("media.next", 50, 32, [](QPainter &p, const QSizeF &s) { mediaButton(p, s, G::Next); });
    add("media.replay", 37, 32, [](QPainter &p, const QSizeF &s) { mediaButton(p, s, G::Replay); });

    add("panel.results", 743, 500,
        [](QPainter &p, const QSizeF &s) { panelSkin(p, s, 24, s.height() - 48, kPale); }, true);
    add("tree.book", 16, 16, [](QPainter &p, const QSizeF &) { treeBook(p); });
    add("tree.lesson", 16, 16, [](QPainter &p, const QSizeF &) { treeLesson(p); });
    add("cursor.hand", 32, 32, [](QPainter &p, const QSizeF &) { handCursor(p); });

    // mini: the bar's title strip, icon and buttons, its tabs, marks and settings window.
    add("mini.title", 1160, 23, [](QPainter &p, const QSizeF &s) { paintTitleStrip(p, 0, s.width(), s.height()); }, true);
    add("mini.icon", 16, 16, [](QPainter &p, const QSizeF &s) { paintLogo(p, QRectF(0, 0, s.width(), s.height())); });
    add("mini.min", 19, 19, [](QPainter &p, const QSizeF &s) { titleButton(p, s, G::Minimise, false); });
    add("mini.close", 19, 19, [](QPainter &p, const QSizeF &s) { titleButton(p, s, G::Close, true); });
    const G miniTabs[5] = {G::Bubble, G::Page, G::RecallCn, G::RecallEn, G::Mic};
    for (int i = 0; i < 5; ++i) {
        const G g = miniTabs[i];
        t.push_back({QStringLiteral("mini.tab.%1").arg(i + 1), QSize(32, 32), false, [g](QPainter &p, const QSizeF &) {
                         const QRectF tile(1.5, 1, 29, 29);
                         // A smaller version of tabIcon: the tile is 29 wide and the glyph's box
                         // 19, a factor of about 1.2. The tile starts near the top so that part of
                         // its shadow still fits below it.
                         blueTile(p, tile, 7);
                         drawGlyph(p, g, tile.adjusted(5, 5, -5, -5), whiteInk());
                     }});
    }
    add("mini.speed.0", 13, 13, [](QPainter &p, const QSizeF &s) { radioMark(p, s, false); });
    add("mini.speed.1", 13, 13, [](QPainter &p, const QSizeF &s) { radioMark(p, s, true); });
    add("mini.settings", 348, 340,
        [](QPainter &p, const QSizeF &s) { panelSkin(p, s, 26, s.height() - 50, 0xf1f5fa); }, true);
    add("mini.settings.close", 21, 19, [](QPainter &p, const QSizeF &s) { titleButton(p, s, G::Close, true); });
    return t;
}

const std::vector<Entry> &table()
{
    // Built once on the first call, and the language makes that safe even if two threads come
    // first together. The vector is never changed afterwards, so pointers to its entries stay
    // valid for the rest of the run. find hands out such pointers and a Preparation uses them on
    // its worker thread.
    static const std::vector<Entry> t = buildTable();
    return t;
}

const Entry *find(const QString &name)
{
    // Maps each name to its place in the table, so a lookup doesn't walk through all entries.
    // Names have to be unique: for a repeated name the later entry would replace the earlier one
    // here, while names() would list both.
    static const QHash<QString, int> index = [] {
        QHash<QString, int> h;
        const auto &t = table();
        for (int i = 0; i < int(t.size()); ++i)
            h.insert(t[i].name, i);
        return h;
    }();
    const auto it = index.constFind(name);
    return it == index.constEnd() ? nullptr : &table()[*it];
}

// Bounds the memory one request can take. At 4 bytes a pixel, 4096 x 4096 comes to 64 MiB.
constexpr int kMaxSide = 4096;

// Uses nothing but its arguments and a painter of its own, so the worker and the GUI thread can
// each run it at the same time. It has to return a QImage, as Qt's pixmaps belong to the GUI
// thread.
QImage render(const Entry &e, const QSize &size)
{
    QImage img(size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds arbitrary memory. Without this fill the corners and margins that a
    // drawing leaves alone would show garbage.
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    e.draw(p, QSizeF(size));
    p.end();
    return img;
}

bool acceptable(const Entry &e, const QSize &size)
{
    // The limits apply to stretchable pictures as well, and they are tested first. For a picture
    // that can't be stretched, even one pixel of difference is refused, with no scaling to the
    // nearest fit.
    if (size.width() <= 0 || size.height() <= 0 || size.width() > kMaxSide || size.height() > kMaxSide)
        return false;
    return e.stretch || size == e.size;
}

} // namespace

// In the order of the table, which groups the pictures by where they are used.
QStringList names()
{
    QStringList out;
    for (const Entry &e : table())
        out << e.name;
    return out;
}

QSize designSize(const QString &name)
{
    const Entry *e = find(name);
    // An unknown name gives an invalid size of -1 by -1, so callers can tell it from a real one
    // with isValid().
    return e ? e->size : QSize();
}

bool isStretchable(const QString &name)
{
    const Entry *e = find(name);
    return e && e->stretch;
}

QImage image(const QString &name, const QSize &size)
{
    const Entry *e = find(name);
    if (!e)
        return {};
    // A default QSize is -1 by -1 and stands for the design size. QSize(0, 0) is not the same
    // thing: it goes on to the check below and yields a null image, like any other size that isn't
    // allowed.
    const QSize want = size == QSize() ? e->size : size;
    if (!acceptable(*e, want))
        return {};
    return render(*e, want);
}

// The drawings a Preparation shares with its worker. Each picture is claimed once, by the
// worker or by the GUI thread when it asks for it first; the other waits for its drawing.
struct Preparation::State {
    struct Item {
        const Entry *entry;
        // exchange(true) returns the old value, so exactly one thread ever sees false and does the
        // drawing. This also protects the promise, which throws if its value is set a second time.
        std::atomic<bool> claimed{false};
        std::promise<QImage> drawn;
        // Initialised from drawn, so it must stay declared after it. Members are set up in the
        // order of their declaration.
        std::shared_future<QImage> image = drawn.get_future().share();
    };
    // Items are held by pointer because byName and the worker keep their addresses, and an atomic
    // can't be moved when the vector grows. The vector must be complete before the worker starts,
    // since the worker walks through it without a lock.
    std::vector<std::unique_ptr<Item>> items;
    QHash<QString, Item *> byName; // GUI thread
    std::atomic<bool> ending{false};
    std::thread worker;

    static void draw(Item &item) { item.drawn.set_value(render(*item.entry, item.entry->size)); }

    void work()
    {
        // Takes the pictures in the order in which they were asked for, so the names needed first
        // belong at the front of the list. The test of ending before each one means that the
        // destructor waits for one drawing at most.
        for (const auto &item : items) {
            if (ending)
                return;
            if (!item->claimed.exchange(true))
                draw(*item);
        }
    }

    // The drawing of name if this preparation holds it; a null image otherwise.
    QImage take(const QString &name)
    {
        // The name is removed from the hash, so each picture is handed out once. A second request
        // gets a null image, and picture then falls back on its own drawing. The item itself stays
        // in items, because the worker may still be busy with it.
        Item *item = byName.take(name);
        if (!item)
            return {};
        if (!item->claimed.exchange(true))
            draw(*item);
        // Returns at once if this thread has just made the drawing. If the worker had claimed it,
        // this waits until the worker is done. It can't wait for ever, because a claimed item is
        // always drawn, even after ending is set.
        return item->image.get();
    }
};

namespace {

// The preparation that picture asks first, or null. It has no lock, so it may only be set and read
// on the GUI thread.
Preparation::State *preparing = nullptr;

} // namespace

Preparation::Preparation(const QStringList &names) : state_(std::make_unique<State>())
{
    for (const QString &name : names) {
        const Entry *e = find(name);
        // Unknown and repeated names are passed over silently. An unknown one then shows up as a
        // null picture when it's asked for.
        if (!e || state_->byName.contains(name))
            continue;
        auto item = std::make_unique<State::Item>();
        item->entry = e;
        // The raw pointer is taken before the item moves into the vector. It stays valid, since
        // moving a unique_ptr doesn't move the object it owns.
        state_->byName.insert(name, item.get());
        state_->items.push_back(std::move(item));
    }
    // One worker: the font files a thread opens are its own, and opening them is done one
    // thread at a time, so more workers would mostly wait for each other and the GUI thread.
    if (!state_->items.empty())
        state_->worker = std::thread([s = state_.get()] { s->work(); });
    // The latest preparation takes the place of an earlier one that still exists. With no valid
    // names there is no worker, and every request falls through to normal drawing.
    preparing = state_.get();
}

Preparation::~Preparation()
{
    // The order is essential: ask the worker to stop, wait for it, and only then let the state go.
    // The worker holds a plain pointer to the state, and destroying a std::thread that hasn't been
    // joined ends the program.
    state_->ending = true;
    if (state_->worker.joinable())
        state_->worker.join();
    // Cleared only if it still points here. A newer preparation may have taken over in the
    // meantime and must stay in use.
    if (preparing == state_.get())
        preparing = nullptr;
}

QStringList kolvaneNames()
{
    // Everything without the "mini." prefix counts as kolvane's, so a picture meant for the other
    // program alone has to be named with it.
    QStringList out;
    for (const Entry &e : table())
        if (!e.name.startsWith(QLatin1String("mini.")))
            out << e.name;
    return out;
}

QPixmap picture(const QString &name)
{
    // Keeps each picture for the whole run at its design size, so it holds at most one pixmap per
    // table entry. It has no lock and stores pixmaps, so it belongs to the GUI thread.
    static QHash<QString, QPixmap> cache;
    const auto it = cache.constFind(name);
    if (it != cache.constEnd())
        return *it;
    // A running preparation is asked first, which may mean waiting for a drawing the worker has
    // begun. That's still quicker than starting the same drawing over. Once stored in the cache, a
    // picture is never asked of the preparation again.
    QImage img = preparing ? preparing->take(name) : QImage();
    if (img.isNull())
        img = image(name);
    // Failures are not cached. An unknown name goes through the lookup again each time and gets a
    // null pixmap.
    if (img.isNull())
        return {};
    QPixmap pm = QPixmap::fromImage(img);
    cache.insert(name, pm);
    return pm;
}

QPixmap picture(const QString &name, const QSize &size)
{
    const Entry *e = find(name);
    if (!e)
        return {};
    // The design size goes to the lasting cache, and through it to a preparation. Only other sizes
    // use the short list below.
    if (size == e->size)
        return picture(name);
    // Window skins are asked for again at every resize with the same few sizes.
    static std::list<std::pair<std::pair<QString, QSize>, QPixmap>> recent;
    const auto key = std::make_pair(name, size);
    for (auto it = recent.begin(); it != recent.end(); ++it) {
        if (it->first == key) {
            // Moves the entry to the front without copying it, so the list stays ordered from the
            // latest use to the oldest. The iterator isn't used after this, as the function
            // returns.
            recent.splice(recent.begin(), recent, it);
            return recent.front().second;
        }
    }
    const QImage img = image(name, size);
    if (img.isNull())
        return {};
    recent.emplace_front(key, QPixmap::fromImage(img));
    // At most eight pixmaps are kept. A ninth combination of name and size pushes out the one
    // unused for longest, so dragging a window edge through hundreds of sizes doesn't fill the
    // memory. The new entry is at the front and can't be the one dropped.
    if (recent.size() > 8)
        recent.pop_back();
    return recent.front().second;
}

const std::vector<BitmapFile> &bitmapFiles()
{
    // Pairs of file name and picture key. Two file names may share one picture, as check_0.jpg and
    // 0.jpg do. Each key must exist in the table, or writeBitmapFolder stops with an error.
    static const std::vector<BitmapFile> files = {
        {"check_0.jpg", "check.0"},
        {"check_1.jpg", "check.1"},
        {"EnglishCheck_0.jpg", "englishcheck.0"},
        {"EnglishCheck_1.jpg", "englishcheck.1"},
        {"ChineseCheck_0.jpg", "chinesecheck.0"},
        {"ChineseCheck_1.jpg", "chinesecheck.1"},
        // The compact bar's switch and speed marks.
        {"0.jpg", "check.0"},
        {"1.jpg", "check.1"},
        {"f.jpg", "mini.speed.0"},
        {"t.jpg", "mini.speed.1"},
    };
    return files;
}

bool writeBitmapFolder(const QString &folder, QString *error)
{
    // Reports through error only if the caller passed one, and returns false so that each failing
    // step can end with a single return.
    auto fail = [error](const QString &message) {
        if (error)
            *error = message;
        return false;
    };
    const QString dirPath = QDir(folder).filePath(QStringLiteral("Bitmap"));
    // Creates missing parent folders too, and succeeds if the folder is already there. The
    // function can therefore be run again over an existing folder.
    if (!QDir().mkpath(dirPath))
        return fail(QStringLiteral("cannot create %1").arg(dirPath));
    for (const BitmapFile &f : bitmapFiles()) {
        // Uses image and not picture, so no pixmap is made and nothing is added to the cache. The
        // files are written one after another, and on a failure those already finished stay in
        // place.
        const QImage drawn = image(QString::fromLatin1(f.key));
        if (drawn.isNull())
            return fail(QStringLiteral("no picture %1").arg(QString::fromLatin1(f.key)));
        // JPEG keeps no alpha: lay the picture on white first so no pixel depends on how the
        // encoder treats transparency.
        QImage flat(drawn.size(), QImage::Format_RGB32);
        flat.fill(Qt::white);
        {
            // The inner block ends the painter before the image is handed to the encoder.
            QPainter p(&flat);
            p.drawImage(0, 0, drawn);
        }
        const QString path = QDir(dirPath).filePath(QString::fromLatin1(f.fileName));
        // QSaveFile writes to a temporary file and puts it in place of the target only on commit.
        // If anything fails before that, an older file of the same name is left as it was.
        QSaveFile out(path);
        if (!out.open(QIODevice::WriteOnly))
            return fail(QStringLiteral("cannot write %1: %2").arg(path, out.errorString()));
        QImageWriter writer(&out, "jpeg");
        writer.setQuality(95);
        if (!writer.write(flat)) {
            // Gives up the temporary file so that a half-encoded picture can't replace a good one.
            // The message comes from the writer, which knows the cause, for instance that no JPEG
            // encoder is available.
            out.cancelWriting();
            return fail(QStringLiteral("cannot encode %1: %2").arg(path, writer.errorString()));
        }
        // Problems such as a full disk may only come to light here, when the remaining data is
        // written out and the file renamed, so the result has to be checked too.
        if (!out.commit())
            return fail(QStringLiteral("cannot write %1: %2").arg(path, out.errorString()));
    }
    return true;
}

} // namespace tk::art
