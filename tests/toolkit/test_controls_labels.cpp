#include "tests/harness/qt_printers.h"
#include "tests/toolkit/test_controls_support.h"
#include "toolkit/fonts.h"
#include "toolkit/form.h"
#include "toolkit/image.h"
#include "toolkit/label.h"
#include "toolkit/line.h"
#include "toolkit/picturebox.h"
#include "toolkit/shape.h"

#include <QApplication>
#include <QCursor>
#include <QFontMetricsF>
#include <QHelpEvent>
#include <QPainter>
#include <QTextDocument>
#include <QToolTip>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>

namespace {

using testsupport::font;

double oneLineTwips(const tk::FontSpec &f, const QString &text)
{
    return 15.0 * std::ceil(QFontMetricsF(tk::qfontFor(f)).horizontalAdvance(text) - 1e-6);
}

// An auto-size label as the forms use them: in a form, transparent.
struct LabelFixture : ::testing::Test {
    tk::Form form;
    tk::Label probe;
    tk::Label label;
    void SetUp() override
    {
        for (tk::Label *l : {&probe, &label}) {
            l->setContainer(&form);
            l->setBackStyle(0);
        }
        probe.setFont(font("Times New Roman", 14.25));
        probe.setAutoSize(true);
        probe.setCaption(QStringLiteral("点击"));
        label.setFont(font("Times New Roman", 14.25));
    }
};

TEST_F(LabelFixture, AutoSizeTakesTheOneLineExtentInWholePixels)
{
    label.setAutoSize(true);
    const QString texts[] = {QStringLiteral("w"), QStringLiteral("Good morning, Mr. Smith."),
                             QStringLiteral("早上好，史密斯先生。"), QStringLiteral("Hello 你好")};
    for (const QString &t : texts) {
        SCOPED_TRACE(t.toStdString());
        label.setCaption(t);
        EXPECT_DOUBLE_EQ(label.width(), oneLineTwips(label.font(), t));
        EXPECT_DOUBLE_EQ(label.height(), probe.height());
        EXPECT_EQ(std::fmod(label.width(), 15.0), 0.0);
    }
    EXPECT_DOUBLE_EQ(probe.height(), 15.0 * tk::lineMetricsFor(probe.font()).height());

    // A bigger font measures wider and taller; the same font again measures the same.
    const double w = label.width();
    label.setFont(font("Times New Roman", 18));
    EXPECT_GT(label.width(), w);
    EXPECT_GT(label.height(), probe.height());
    label.setFont(font("Times New Roman", 14.25));
    EXPECT_DOUBLE_EQ(label.width(), w);

    // Empty: no width, one line high. Hard breaks: one line each, the widest decides.
    label.setCaption(QString());
    EXPECT_EQ(label.width(), 0);
    EXPECT_DOUBLE_EQ(label.height(), probe.height());
    label.setCaption(QStringLiteral("a\r\nlonger line\nb"));
    EXPECT_DOUBLE_EQ(label.height(), 3 * probe.height());
    EXPECT_DOUBLE_EQ(label.width(), oneLineTwips(label.font(), QStringLiteral("longer line")));
}

TEST_F(LabelFixture, SwitchingAutoSizeOffKeepsTheSize)
{
    label.setAutoSize(true);
    label.setCaption(QStringLiteral("Where is the post office?"));
    const double w = label.width(), h = label.height();
    label.setAutoSize(false);
    EXPECT_EQ(label.width(), w);
    EXPECT_EQ(label.height(), h);
    label.setCaption(QStringLiteral("Hi"));
    EXPECT_EQ(label.width(), w);
    label.setWidth(1500);
    label.setHeight(3 * h);
    EXPECT_EQ(label.width(), 1500);
    EXPECT_EQ(label.height(), 3 * h);
}

TEST_F(LabelFixture, WordWrapGivesMoreLinesWhenNarrowerAndBreaksBetweenWords)
{
    const QString text = QStringLiteral("Excuse me, could you tell me how to get to the railway station from here?");
    label.setWordWrap(true);
    label.setAutoSize(true);
    int lastLines = 0;
    for (double width : {12000.0, 6000.0, 3000.0, 1500.0}) {
        SCOPED_TRACE(width);
        label.setWidth(width);
        label.setCaption(text);
        EXPECT_EQ(label.width(), width); // the width stays, the height grows
        const int lines = static_cast<int>(std::lround(label.height() / probe.height()));
        EXPECT_DOUBLE_EQ(label.height(), lines * probe.height());
        EXPECT_EQ(label.paintedLines().size(), lines);
        EXPECT_GT(lines, lastLines);
        lastLines = lines;
        // Every line is whole words of the text, and each fits inside the width.
        QStringList words;
        for (const QString &l : label.paintedLines()) {
            EXPECT_LE(oneLineTwips(label.font(), l.trimmed()), width);
            words += l.split(QChar(u' '), Qt::SkipEmptyParts);
        }
        EXPECT_EQ(words.join(QChar(u' ')), text);
    }
    // Changing the width alone re-wraps.
    label.setWidth(12000);
    EXPECT_DOUBLE_EQ(label.height(), probe.height());
}

TEST_F(LabelFixture, ChineseWrapsBetweenCharacters)
{
    label.setFont(font("宋体", 10.5));
    label.setWordWrap(true);
    label.setAutoSize(true);
    label.setWidth(15.0 * 14 * 4); // four characters of 14 px
    const QString text = QStringLiteral("请问去火车站怎么走");
    label.setCaption(text);
    const QStringList lines = label.paintedLines();
    EXPECT_EQ(lines.size(), 3);
    EXPECT_EQ(lines.join(QString()), text);
    EXPECT_DOUBLE_EQ(label.height(), 3 * 210.0); // 宋体 10.5 pt: 210 twips a line
}

// The line-count rule the layout code applies to one-line labels, run against real labels:
// a label wider than W gets ((width + 45) \ W + 1) lines of the probe's height, inside which
// its own wrapping must then fit.
TEST_F(LabelFixture, EstimatedLineCountOfTheLayoutCodeHoldsTheWrappedText)
{
    const QString text = QStringLiteral("I'd like to book a table for two at seven o'clock this evening, please.");
    label.setAutoSize(true);
    label.setCaption(text);
    const double oneLine = label.width();
    for (double w : {oneLine, oneLine - 15, oneLine / 2, oneLine / 2.5}) {
        SCOPED_TRACE(w);
        label.setAutoSize(true);
        if (label.width() <= w)
            continue;
        const int estimate = static_cast<int>(std::lround(label.width() + 45)) / static_cast<int>(std::lround(w)) + 1;
        label.setAutoSize(false);
        label.setHeight(estimate * probe.height());
        label.setWidth(w);
        label.setWordWrap(true);
        EXPECT_LE(label.paintedLines().size(), estimate);
        label.setWordWrap(false);
    }
}

// A mark the layouts read but no one sees: kept, not painted, no width on its line, the height of
// one; shown again, it sizes itself to its text.
TEST_F(LabelFixture, ACaptionNotShownTakesNoWidthButALinesHeight)
{
    label.setAutoSize(true);
    label.setCaption(QStringLiteral("|"));
    const double shownWidth = label.width();
    ASSERT_GT(shownWidth, 0);
    label.setCaptionShown(false);
    EXPECT_EQ(label.caption(), QStringLiteral("|"));
    EXPECT_EQ(label.width(), 0);
    EXPECT_EQ(label.height(), probe.height());
    EXPECT_EQ(label.paintedLines(), QStringList{QString()});
    label.setFontSize(20);
    EXPECT_EQ(label.width(), 0) << "a font step keeps it without width";
    EXPECT_GT(label.height(), probe.height());
    tk::Label copy;
    copy.copyPropertiesFrom(label);
    EXPECT_FALSE(copy.captionShown());
    label.setFontSize(14.25);
    label.setCaptionShown(true);
    EXPECT_EQ(label.width(), shownWidth);
}

TEST_F(LabelFixture, BorderAddsAPixelEachSide)
{
    label.setAutoSize(true);
    label.setCaption(QStringLiteral("Hi"));
    const double w = label.width(), h = label.height();
    label.setBorderStyle(1);
    EXPECT_EQ(label.width(), w + 30);
    EXPECT_EQ(label.height(), h + 30);
}

TEST(LabelCost, StaysSmallWithoutHandlersOrWidget)
{
    // A lesson holds thousands of labels.
    EXPECT_LE(sizeof(tk::Label), 320u);
    tk::Label l;
    EXPECT_EQ(l.eventsIfAny(), nullptr);
    EXPECT_EQ(l.widget(), nullptr);
}

// Lays out a small form offscreen, grabs it and checks the painting where it must show.
TEST(Painting, FormShowsLabelsImagesShapesAndLinesInZOrder)
{
    tk::Form form;
    form.setBorderStyle(0);
    form.move(0, 0, 6000, 4500); // 400 x 300 px
    form.setBackColor(tk::RGB(255, 255, 255));

    tk::Shape frame;
    frame.setContainer(&form);
    frame.move(300, 300, 5400, 3900);
    frame.setBorderColor(tk::RGB(0, 0, 160));
    frame.setBorderWidth(2);

    tk::Shape filled;
    filled.setContainer(&form);
    filled.setShape(tk::Shape::Circle);
    filled.move(3900, 2400, 1500, 1500);
    filled.setFillStyle(0);
    filled.setFillColor(tk::RGB(0, 160, 0));

    tk::Label title;
    title.setContainer(&form);
    title.setFont(font("Arial", 18, true));
    title.setBackStyle(0);
    title.setForeColor(tk::RGB(0, 0, 0));
    title.setAutoSize(true);
    title.move(600, 450, 0, 0);
    title.setCaption(QStringLiteral("Good morning! 早上好"));

    tk::Label note; // opaque, wrapped
    note.setContainer(&form);
    note.setFont(font("宋体", 10.5));
    note.setBackColor(tk::RGB(255, 255, 192));
    note.setWordWrap(true);
    note.setAutoSize(true);
    note.move(600, 1500, 3000, 0);
    note.setCaption(QStringLiteral("这是一个自动换行的标签，文字在宽度之内换行。"));

    tk::Line underline;
    underline.setContainer(&form);
    underline.setPoints(600, 1350, 5400, 1350);
    underline.setBorderColor(tk::RGB(255, 0, 0));

    QPixmap pic(40, 30);
    pic.fill(QColor(200, 0, 200));
    tk::Image image;
    image.setContainer(&form);
    image.move(600, 3300, 0, 0);
    image.setPicture(pic);
    EXPECT_EQ(image.width(), 600);
    EXPECT_EQ(image.height(), 450);

    // Above the circle, an opaque label hides part of it: z-order is the order of creation.
    tk::Label cover;
    cover.setContainer(&form);
    cover.move(4650, 3150, 750, 750);
    cover.setBackColor(tk::RGB(0, 0, 0));

    tk::Label hidden;
    hidden.setContainer(&form);
    hidden.move(3900, 450, 1500, 600);
    hidden.setBackColor(tk::RGB(255, 0, 0));
    hidden.setVisible(false);

    form.show();
    const QImage img = testsupport::grabbed(form.widget());
    img.save(QStringLiteral("/tmp/tk_demo.png"));
    ASSERT_EQ(img.size(), QSize(400, 300));

    EXPECT_EQ(img.pixelColor(5, 5), QColor(255, 255, 255));       // form back colour
    EXPECT_EQ(img.pixelColor(150, 90), QColor(255, 0, 0));        // the red line at y 90
    EXPECT_EQ(img.pixelColor(60, 240), QColor(200, 0, 200));      // the picture
    EXPECT_EQ(img.pixelColor(290, 230), QColor(0, 160, 0));       // circle, left of the cover
    EXPECT_EQ(img.pixelColor(320, 240), QColor(0, 0, 0));         // the cover over the circle
    EXPECT_EQ(img.pixelColor(300, 40), QColor(255, 255, 255));    // the hidden label is not there
    EXPECT_EQ(img.pixelColor(20, 150), QColor(0, 0, 160));        // frame border at x 20..21
    // The opaque note fills its box; its text draws dark pixels inside it.
    const QRect noteRect = note.pixelRect();
    EXPECT_EQ(img.pixelColor(noteRect.right() - 1, noteRect.bottom() - 1).rgb() | 0xFF000000u,
              QColor(255, 255, 192).rgb() | 0xFF000000u);
    int dark = 0, titleDark = 0;
    for (int y = noteRect.top(); y <= noteRect.bottom(); ++y)
        for (int x = noteRect.left(); x <= noteRect.right(); ++x)
            dark += qGray(img.pixel(x, y)) < 100;
    const QRect t = title.pixelRect();
    for (int y = t.top(); y <= t.bottom(); ++y)
        for (int x = t.left(); x <= t.right(); ++x)
            titleDark += qGray(img.pixel(x, y)) < 100;
    EXPECT_GT(dark, 50);
    EXPECT_GT(titleDark, 100);
    EXPECT_GE(note.paintedLines().size(), 2);
}

// A label shapes its caption once and paints that shape until something it was made from
// changes: after any change it paints exactly what a label set up that way from the start does.
TEST(Painting, ALabelPaintsWhatItIsNowAfterEveryChange)
{
    using Setup = std::function<void(tk::Label &)>;
    const Setup start = [](tk::Label &l) {
        l.setBackStyle(0);
        l.setForeColor(tk::RGB(0, 0, 0));
        l.setFont(font("Arial", 12));
        l.move(150, 150, 3600, 900);
        l.setCaption(QStringLiteral("Good morning 早上好"));
    };
    const auto both = [](const Setup &a, const Setup &b) {
        return Setup([=](tk::Label &l) {
            a(l);
            b(l);
        });
    };
    const auto wrappedIn = [](double width) {
        return Setup([=](tk::Label &l) {
            l.setWordWrap(true);
            l.setWidth(width);
        });
    };
    // Painted once after `first`, then once more after `then`, when it is given.
    const auto painted = [](const Setup &first, const Setup &then) {
        tk::Form form;
        form.setBorderStyle(0);
        form.move(0, 0, 4500, 1500);
        form.setBackColor(tk::RGB(255, 255, 255));
        tk::Label label;
        label.setContainer(&form);
        first(label);
        form.show();
        QImage img = testsupport::grabbed(form.widget());
        if (then) {
            then(label);
            img = testsupport::grabbed(form.widget());
        }
        return img;
    };
    const struct {
        const char *what;
        Setup change;
    } cases[] = {
        {"caption", [](tk::Label &l) { l.setCaption(QStringLiteral("See you 再见")); }},
        {"font size", [](tk::Label &l) { l.setFontSize(16); }},
        {"bold", [](tk::Label &l) { l.setFontBold(true); }},
        {"font name", [](tk::Label &l) { l.setFontName(QStringLiteral("宋体")); }},
        {"word wrap", wrappedIn(1200)},
        {"hard line break", [](tk::Label &l) { l.setCaption(QStringLiteral("Good\r\nmorning")); }},
        {"alignment", [](tk::Label &l) { l.setAlignment(tk::Label::AlignCenter); }},
        {"disabled", [](tk::Label &l) { l.setEnabled(false); }},
        {"colour", [](tk::Label &l) { l.setForeColor(tk::RGB(0, 0, 255)); }},
    };
    const QImage before = painted(start, nullptr);
    for (const auto &c : cases) {
        const QImage changed = painted(start, c.change);
        EXPECT_TRUE(changed != before) << c.what << " shows";
        EXPECT_TRUE(changed == painted(both(start, c.change), nullptr)) << c.what;
    }
    // A wrapped label made narrower breaks its lines again.
    const Setup wrapped = both(start, wrappedIn(1500));
    const Setup narrower = [](tk::Label &l) { l.setWidth(900); };
    EXPECT_TRUE(painted(wrapped, narrower) == painted(both(wrapped, narrower), nullptr));
}

// What shows nothing paints nothing: a label whose caption is not shown paints as one without a
// caption, and a line from a point to itself draws no dot (one shorter than a pixel still does).
TEST(Painting, AHiddenCaptionAndALineWithoutLengthLeaveNoMark)
{
    // The form with one label or line on it, or nothing.
    const auto painted = [](std::optional<QString> caption, bool shown, std::optional<double> lineLength) {
        tk::Form form;
        form.setBorderStyle(0);
        form.move(0, 0, 1500, 900);
        form.setBackColor(tk::RGB(255, 255, 255));
        tk::Label label;
        tk::Line line;
        if (caption) {
            label.setContainer(&form);
            label.setBackStyle(0);
            label.setFont(font("Arial", 12));
            label.move(150, 150, 900, 450);
            label.setCaption(*caption);
            label.setCaptionShown(shown);
        }
        if (lineLength) {
            line.setContainer(&form);
            line.setBorderColor(tk::RGB(0, 0, 0));
            line.setPoints(300, 300, 300 + *lineLength, 300);
        }
        form.show();
        return testsupport::grabbed(form.widget());
    };
    const QImage blank = painted(std::nullopt, true, std::nullopt);
    EXPECT_TRUE(painted(QString(), true, std::nullopt) == blank);
    EXPECT_TRUE(painted(QStringLiteral("|"), true, std::nullopt) != blank);
    EXPECT_TRUE(painted(QStringLiteral("|"), false, std::nullopt) == blank);
    EXPECT_TRUE(painted(std::nullopt, true, 0.0) == blank);
    EXPECT_TRUE(painted(std::nullopt, true, 5.0) != blank);
    EXPECT_TRUE(painted(std::nullopt, true, 15.0) != blank);
}

// A lesson title or a sentence in a tooltip is shown as written, markup and all; Qt would take
// text that looks like markup as rich text.
TEST(ToolTips, AreShownAsTheyAreWritten)
{
    EXPECT_EQ(tk::plainToolTip(QStringLiteral("第1课 本课共有3句，当前是第1句")),
              QStringLiteral("第1课 本课共有3句，当前是第1句"));
    for (const QString &markup : {QStringLiteral("<b>Good</b> morning"), QStringLiteral("a <br> b"),
                                  QStringLiteral("<img src=\"/etc/passwd\">")}) {
        QTextDocument shown;
        shown.setHtml(tk::plainToolTip(markup));
        EXPECT_EQ(shown.toPlainText(), markup);
    }
    QTextDocument lines;
    lines.setHtml(tk::plainToolTip(QStringLiteral("<i>one</i>\ntwo")));
    EXPECT_EQ(lines.toPlainText(), QStringLiteral("<i>one</i>\ntwo"));
}

// A tip on show follows its control's text: mini's bar moves on by itself under a resting mouse,
// and its tip would go on naming the sentence before. Another control's tip stays as it is.
TEST_F(LabelFixture, ATipOnShowTakesItsControlsNewText)
{
    form.move(0, 0, 6000, 3000);
    form.show();
    label.setAutoSize(true);
    label.setCaption(QStringLiteral("Good morning"));
    label.move(300, 300, label.width(), label.height());
    label.setToolTipText(QStringLiteral("第1课 本课共有3句，当前是第1句"));
    probe.move(300, 1500, probe.width(), probe.height());
    probe.setToolTipText(QStringLiteral("第1课 本课共有3句，当前是第1句"));
    QWidget *surface = form.containerWidget();
    const QPoint over = label.pixelRect().center();
    QCursor::setPos(surface->mapToGlobal(over));
    QHelpEvent help(QEvent::ToolTip, over, surface->mapToGlobal(over));
    QApplication::sendEvent(surface, &help);
    ASSERT_TRUE(QToolTip::isVisible());

    label.setToolTipText(QStringLiteral("第1课 本课共有3句，当前是第2句"));
    EXPECT_EQ(QToolTip::text(), QStringLiteral("第1课 本课共有3句，当前是第2句"));
    probe.setToolTipText(QStringLiteral("第1课 本课共有3句，当前是第9句"));
    EXPECT_EQ(QToolTip::text(), QStringLiteral("第1课 本课共有3句，当前是第2句")) << "the mouse is not over it";
}

} // namespace
