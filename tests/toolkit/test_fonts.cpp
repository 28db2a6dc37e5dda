/*
 * Checks how form font names and point sizes become Qt fonts: which family a name leads to, which
 * family supplies the glyphs, the pixel size, the text width and the line height. The tests build
 * a font description, pass it to the toolkit's font functions and compare the result with fixed
 * values or with what Qt itself measures. They share no state, but they rely on the substitute
 * fonts being installed, since the expected families and heights belong to those fonts.
 */
#include "toolkit/fonts.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QTextLayout>
#include <gtest/gtest.h>

namespace {

tk::FontSpec spec(const char *name, double size, bool bold = false)
{
    tk::FontSpec f;
    f.name = QString::fromUtf8(name);
    f.size = size;
    f.bold = bold;
    return f;
}

// The family Qt really draws a text's first glyph with.
QString familyDrawing(const QString &text, const QFont &font)
{
    // Laying the text out makes Qt apply its per-character fallback, which QFontInfo on the font
    // alone would not show. Glyph runs exist only once a line has been created between beginLayout
    // and endLayout; text without glyphs gives an empty name.
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    const QList<QGlyphRun> runs = layout.glyphRuns();
    return runs.isEmpty() ? QString() : runs.first().rawFont().familyName();
}

TEST(Fonts, EveryFormFontNameResolvesToItsSubstitute)
{
    struct Case {
        const char *name;
        const char *family;
    };
    const Case cases[] = {
        {"Times New Roman", "Liberation Serif"}, {"Arial", "Liberation Sans"},
        {"新宋体", "Noto Sans Mono CJK SC"},     {"宋体", "Noto Serif CJK SC"},
        {"pron", "DejaVu Sans"},                 {"微软雅黑", "Noto Sans CJK SC"},
        {"黑体", "Noto Sans CJK SC"},            {"Tahoma", "DejaVu Sans"},
        {"Courier New", "Liberation Mono"},      {"arial", "Liberation Sans"},
        {"NoSuchFont", "Noto Serif CJK SC"},
    };
    const QStringList installed = QFontDatabase::families();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QString expected = QString::fromUtf8(c.family);
        // A missing font is recorded as a failure and skipped, so the remaining names are still
        // checked.
        if (!installed.contains(expected)) {
            ADD_FAILURE() << "font not installed: " << c.family;
            continue;
        }
        EXPECT_EQ(tk::familiesFor(QString::fromUtf8(c.name)).first(), expected);
        // The first family in the list can be right while Qt matches another, so the resolved font
        // is checked too.
        EXPECT_EQ(QFontInfo(tk::qfontFor(spec(c.name, 9))).family(), expected);
        // A widget given the form's name directly finds the same font through Qt's table.
        QFont byName(QString::fromUtf8(c.name));
        byName.setPixelSize(12);
        if (tk::knownFontNames().contains(QString::fromUtf8(c.name))) {
            EXPECT_EQ(QFontInfo(byName).family(), expected);
        }
    }
}

TEST(Fonts, ChineseInLatinFontsAndPhoneticsFindGlyphs)
{
    EXPECT_EQ(familyDrawing(QStringLiteral("中"), tk::qfontFor(spec("Arial", 18))), QStringLiteral("Noto Sans CJK SC"));
    EXPECT_EQ(familyDrawing(QStringLiteral("中"), tk::qfontFor(spec("Times New Roman", 14.25))),
              QStringLiteral("Noto Serif CJK SC"));
    // The Chinese fallback must not take over Latin letters.
    EXPECT_EQ(familyDrawing(QStringLiteral("a"), tk::qfontFor(spec("Arial", 18))), QStringLiteral("Liberation Sans"));
    // IPA of a transcription: ʃ ə ŋ θ ð æ
    EXPECT_EQ(familyDrawing(QStringLiteral("ʃəŋθðæ"), tk::qfontFor(spec("pron", 9.75, true))), QStringLiteral("DejaVu Sans"));
}

TEST(Fonts, PointSizesArePixelsAt96Dpi)
{
    // Pixels are points times 96/72, so 14.25 gives 19. Zero, negative and NaN sizes give 12, the
    // same as 9 pt, while 0.1 would round to 0 and is held at 1.
    const std::pair<double, int> cases[] = {{9, 12}, {9.75, 13}, {10.5, 14}, {14.25, 19}, {15, 20}, {18, 24},
                                            {0, 12}, {-3, 12}, {std::nan(""), 12}, {0.1, 1}};
    for (auto [pt, px] : cases) {
        EXPECT_EQ(tk::pixelSizeForPoints(pt), px) << pt;
        EXPECT_EQ(tk::qfontFor(spec("Arial", pt)).pixelSize(), px) << pt;
    }
}

TEST(Fonts, MetricsAreTheSameOnEveryDeviceAndEveryTime)
{
    const QString text = QStringLiteral("Where is the station? 车站在哪里？");
    const QFont a = tk::qfontFor(spec("Times New Roman", 14.25));
    const double width = QFontMetricsF(a).horizontalAdvance(text);
    // A device at 144 dpi measures the same: sizes are pixels, not points.
    QImage hiDpi(10, 10, QImage::Format_ARGB32);
    hiDpi.setDotsPerMeterX(5669);
    hiDpi.setDotsPerMeterY(5669);
    EXPECT_DOUBLE_EQ(QFontMetricsF(a, &hiDpi).horizontalAdvance(text), width);
    EXPECT_DOUBLE_EQ(QFontMetricsF(tk::qfontFor(spec("Times New Roman", 14.25))).horizontalAdvance(text), width);
    // Guards against the equalities above passing on empty measurements.
    EXPECT_GT(width, 100);
}

TEST(Fonts, LineHeightsFollowTheOriginalFonts)
{
    // The Chinese system fonts had a line one em high: 宋体 10.5 pt is 14 px (210 twips).
    EXPECT_EQ(tk::lineMetricsFor(spec("宋体", 10.5)).height(), 14);
    EXPECT_EQ(tk::lineMetricsFor(spec("新宋体", 9)).height(), 12);
    EXPECT_EQ(tk::lineMetricsFor(spec("宋体", 9)).ascent, 10);
    // Latin substitutes keep their own (metric-compatible) line, rounded per part.
    const QFontMetricsF fm(tk::qfontFor(spec("Times New Roman", 14.25)));
    const tk::LineMetrics m = tk::lineMetricsFor(spec("Times New Roman", 14.25));
    // Rounding the parts separately can differ from rounding their sum: 16.4 and 4.4 give 20, not
    // 21.
    EXPECT_EQ(m.ascent, std::lround(fm.ascent()));
    EXPECT_EQ(m.descent, std::lround(fm.descent()));
    EXPECT_EQ(m.height(), 21);
    // 18 pt is 24 px, so this font's line must be taller than one em.
    EXPECT_GT(tk::lineMetricsFor(spec("微软雅黑", 18)).height(), 24);
}

} // namespace
