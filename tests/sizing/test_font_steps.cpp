// The font steps: seven levels between the two ends, by the buttons and the menu items alike,
// the sizes they give every text, and the views laid out anew at their tops.
#include "sizing_fixture.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QMouseEvent>
#include <QWindow>

namespace {

using sizing_test::SizingTest;

// The sizes the steps change, at level 0.
struct Stepped {
    const char *what;
    const tk::Control *control;
    double design;
};

std::vector<Stepped> steppedElements(const Form1 &f)
{
    return {
        {"SenWordLabel(0)", &f.SenWordLabel[0], 18},
        {"SenChineseLabel", &f.SenChineseLabel, 10.5},
        {"Label1(55)", &f.Label1[Label1Index::SubtitleLineProbe], 15},
        {"Label1(53)", &f.Label1[Label1Index::ChineseLineProbe], 10.5},
        {"Label1(57)", &f.Label1[Label1Index::EnglishLineProbe], 14.25},
        // The input-box probes stand in the dictation box's font, as the start gives them.
        {"Label1(59)", &f.Label1[Label1Index::TypedTextProbe], f.WriteWordText.font().size},
        {"Label1(60)", &f.Label1[Label1Index::WordBoxProbe], f.WriteWordText.font().size},
        {"WriteSenEnglishLabel", &f.WriteSenEnglishLabel, 14.25},
        {"WriteText", &f.WriteText, 14.25},
        {"SenEnglishTextLabel", &f.SenEnglishTextLabel, 14.25},
        {"VideoChineseLabel", &f.VideoChineseLabel, 15},
        {"AllWordTextLabel(0)", &f.AllWordTextLabel[0], 14.25},
        {"AllWordTextLabel(5)", &f.AllWordTextLabel[5], 14.25},
        {"AllChineseLabel(2)", &f.AllChineseLabel[2], 10.5},
        {"ChineseTextLabel(0)", &f.ChineseTextLabel[0], 10.5},
        {"ChineseTextLabel(3)", &f.ChineseTextLabel[3], 10.5},
        {"EnglishTextLabel(3)", &f.EnglishTextLabel[3], 14.25},
    };
}

// The elements that follow the word template.
std::vector<const tk::Control *> wordFollowers(const Form1 &f)
{
    return {&f.CurrentWordSenLabel[0], &f.CurrentWordWriteText, &f.WriteWordText,         &f.ClickWordLabel[0],
            &f.WriteWordLabel[0],      &f.VideoWordLabel[0],    &f.SenWordLabel[3],       &f.ClickWordLabel[3],
            &f.WriteWordLabel[3],      &f.VideoWordLabel[3],    &f.CurrentWordSenLabel[3]};
}

TEST_F(SizingTest, SevenStepsUpAndDownByTheButtonsAndTheMenuItems)
{
    Form1 &f = startOn(textviews_test::generatedLesson(6), 2);
    const std::vector<Stepped> stepped = steppedElements(f);
    auto expectLevel = [&](int level) {
        SCOPED_TRACE(level);
        EXPECT_EQ(f.FontLevel, level);
        for (const Stepped &s : stepped)
            EXPECT_EQ(s.control->font().size, s.design + 3 * level) << s.what;
        for (const tk::Control *c : wordFollowers(f))
            EXPECT_EQ(c->font().size, f.SenWordLabel[0].font().size) << c->name().toStdString();
        EXPECT_EQ(f.ClickWordChineseLabel.font().size, f.SenChineseLabel.font().size);
        EXPECT_EQ(f.WriteWordChineseLabel.font().size, f.SenChineseLabel.font().size);
        EXPECT_EQ(f.Command10.enabled(), level < 7);
        EXPECT_EQ(f.Form2.BigFont.enabled(), level < 7);
        EXPECT_EQ(f.Command11.enabled(), level > 0);
        EXPECT_EQ(f.Form2.SmallFont.enabled(), level > 0);
    };
    expectLevel(0);
    // Down at the smallest size, by the button or the menu, changes nothing.
    f.Command11_Click();
    f.Form2.SmallFont.onClick();
    expectLevel(0);
    for (int level = 1; level <= 7; ++level) {
        level % 2 ? f.Command10_Click() : f.Form2.BigFont.onClick();
        expectLevel(level);
    }
    EXPECT_EQ(f.SenWordLabel[1].font().size, 39);
    f.Form2.BigFont.onClick();
    f.Command10_Click();
    expectLevel(7);
    for (int level = 6; level >= 0; --level) {
        level % 2 ? f.Form2.SmallFont.onClick() : f.Command11_Click();
        expectLevel(level);
    }
    // The menu item at level 6 disables the button too.
    for (int i = 0; i < 6; ++i)
        f.Command10_Click();
    f.Form2.BigFont.onClick();
    EXPECT_FALSE(f.Command10.enabled());
}

TEST_F(SizingTest, AStepLaysTheViewsOutAnewAtTheirTopsAndTheColumnsFollowThePages)
{
    Form1 &f = startOn(textviews_test::generatedLesson(8), 3);
    f.SenIndex = 7;
    f.ShowSen();
    ASSERT_LE(f.MainPicture.height(), f.TextPicture.height());
    ASSERT_FALSE(f.UpCommand.visible());
    for (int i = 0; i < 7; ++i)
        f.Command10_Click();
    // The translation page grew past its viewport with the step that re-stacked it.
    EXPECT_GT(f.MainPicture.height(), f.TextPicture.height());
    EXPECT_TRUE(f.UpCommand.visible());
    EXPECT_FALSE(f.IconImage[12].visible());
    EXPECT_EQ(f.MainPicture.top(), 0);
    EXPECT_EQ(f.AllWordMainPicture.top(), 0);
    EXPECT_EQ(f.MoveImage.top(), 255);
    for (int i = 1; i <= 8; ++i)
        EXPECT_EQ(f.EnglishTextLabel[i].top(), bottom(f.ChineseTextLabel[i - 1]) + 60) << i;
    // Sentence study's Chinese line and note box stand under and in line with its first word.
    EXPECT_EQ(f.SenChineseLabel.left(), f.SenWordLabel[1].left());
    EXPECT_EQ(f.SenNoteText.left(), f.SenWordLabel[1].left());
    EXPECT_EQ(f.SenNoteText.width(), f.SenModePicture.width() - f.SenChineseLabel.left() - 300);
    EXPECT_EQ(f.VideoChineseLabel.left(), f.VideoWordLabel[1].left());
    EXPECT_EQ(f.SenIndex, 7);
}

TEST_F(SizingTest, LaterLessonsAndLongerSentencesComeInTheNewSize)
{
    Form1 &f = startOn(
        fixture::lessonText(
            {textviews_test::tokenRecord({QStringLiteral("Hi$hi$")}, QStringLiteral("嗨"), 0.5, 1),
             textviews_test::tokenRecord({QStringLiteral("One$one$"), QStringLiteral(" "), QStringLiteral("two$two$"),
                                          QStringLiteral(" "), QStringLiteral("three$three$")},
                                         QStringLiteral("一二三"), 1, 2)}),
        2);
    f.Command10_Click();
    f.Command10_Click();
    f.SenIndex = 2;
    f.ShowSen();
    for (int k = 1; k <= f.SenWordCount; ++k)
        EXPECT_EQ(f.SenWordLabel[k].font().size, 24) << k;
    folder.writeGbk(QStringLiteral("Book/新英语900句/2.dat"), textviews_test::generatedLesson(4));
    f.LessonNum = 2;
    f.LastSenIndex = 1;
    f.LoadLesson();
    ASSERT_EQ(f.SenCountLabel.caption(), QStringLiteral("4"));
    EXPECT_EQ(f.AllWordTextLabel[3].font().size, 14.25 + 6);
    EXPECT_EQ(f.AllChineseLabel[4].font().size, 10.5 + 6);
    EXPECT_EQ(f.EnglishTextLabel[4].font().size, 14.25 + 6);
    EXPECT_EQ(f.ChineseTextLabel[4].font().size, 10.5 + 6);
}

// The longest lesson at the largest size: no line of either view over another, none past the
// page's right edge.
TEST_F(SizingTest, ALongLessonStaysReadableAtTheLargestSize)
{
    Form1 &f = startOn(textviews_test::generatedLesson(150), 1);
    f.MaxCommand_Click();
    for (int i = 0; i < 7; ++i)
        f.Command10_Click();
    for (int i = 1; i <= 150; ++i) {
        EXPECT_GE(f.EnglishTextLabel[i].top(), bottom(f.ChineseTextLabel[i - 1])) << i;
        EXPECT_GE(f.ChineseTextLabel[i].top(), bottom(f.EnglishTextLabel[i])) << i;
        EXPECT_LE(right(f.EnglishTextLabel[i]), f.MainPicture.width()) << i;
        EXPECT_LE(right(f.AllChineseLabel[i]), f.AllWordMainPicture.width()) << i;
    }
    const int labels = f.AllWordTextLabel.ubound();
    for (int k = 2; k <= labels; ++k) {
        const tk::Label &prev = f.AllWordTextLabel[k - 1];
        const tk::Label &w = f.AllWordTextLabel[k];
        if (!w.visible() || w.width() <= 15)
            continue;
        EXPECT_LE(right(w), f.AllWordMainPicture.width()) << k;
        if (w.top() == prev.top()) {
            EXPECT_GE(w.left(), right(prev) - 15) << k;
        } else {
            EXPECT_GE(w.top(), bottom(prev)) << k;
        }
    }
}

// Neither a layout nor a font step writes a file, not even in the dictation test on a sentence
// without blanks, which only a step to it ends.
TEST_F(SizingTest, LayoutsAndFontStepsWriteNoFile)
{
    Form1 &f = startOn(fixture::lessonText({textviews_test::tokenRecord({QStringLiteral("1999"), QStringLiteral(".")},
                                                                          QStringLiteral("一九九九。"), 0.5, 1),
                                            textviews_test::tokenRecord({QStringLiteral("Two$two$")},
                                                                        QStringLiteral("二"), 1, 2)}),
                       4);
    ASSERT_EQ(f.SenIndex, 1);
    ASSERT_EQ(f.BlankCount, 0);
    auto bytes = [&](const char *path) {
        QFile file(folder.filePath(QString::fromUtf8(path)));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    const QByteArray lesson = bytes(kLesson);
    const QByteArray settings = bytes("SETTING/Set.dat");
    f.MaxCommand_Click();
    f.Command10_Click();
    f.NormalCommand_Click();
    f.Command11_Click();
    clock().advance(1000);
    EXPECT_EQ(bytes(kLesson), lesson);
    EXPECT_EQ(bytes("SETTING/Set.dat"), settings);
}

// A press on a font button gives it the focus; a click's step hands it on, but a right click or
// a press released off the button leaves it there. No use of either button shows a frame for it.
TEST_F(SizingTest, AUsedFontButtonShowsNoFocusFrame)
{
    Form1 &f = startOn(textviews_test::generatedLesson(3), LearnMode::Media);
    f.show();
    f.Command10_Click();
    QApplication::processEvents();
    // Through the window, as the window system delivers the mouse.
    const auto mouse = [](tk::CommandButton &b, QEvent::Type type, Qt::MouseButton button, QPointF at) {
        QWidget *window = b.widget()->window();
        const QPointF inWindow = b.widget()->mapTo(window, at);
        QMouseEvent e(type, inWindow, window->mapToGlobal(inWindow), button,
                      type == QEvent::MouseButtonPress ? button : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(window->windowHandle(), &e);
    };
    const struct {
        const char *use;
        Qt::MouseButton button;
        bool releasedOff;
    } uses[] = {
        {"a click", Qt::LeftButton, false},
        {"a right click", Qt::RightButton, false},
        {"a press released off it", Qt::LeftButton, true},
    };
    const auto faces = [&] {
        return std::pair(f.Command10.widget()->grab().toImage(), f.Command11.widget()->grab().toImage());
    };
    for (tk::CommandButton *b : {&f.Command10, &f.Command11}) {
        for (const auto &u : uses) {
            SCOPED_TRACE(testing::Message() << u.use << " on " << b->caption().toStdString());
            ASSERT_TRUE(f.Command10.enabled() && f.Command11.enabled());
            const QPointF centre = QRectF(b->widget()->rect()).center();
            mouse(*b, QEvent::MouseButtonPress, u.button, centre);
            mouse(*b, QEvent::MouseButtonRelease, u.button, u.releasedOff ? centre + QPointF(0, 200) : centre);
            QApplication::processEvents();
            if (u.button == Qt::RightButton) {
                EXPECT_TRUE(b->hasFocus());
            }
            const auto used = faces();
            f.Combo1.setFocus();
            QApplication::processEvents();
            ASSERT_FALSE(f.Command10.hasFocus() || f.Command11.hasFocus());
            EXPECT_TRUE(faces() == used);
            // Back to level 1, where both buttons can be used.
            while (f.FontLevel > 1)
                f.Command11_Click();
            if (f.FontLevel < 1)
                f.Command10_Click();
        }
    }
}

} // namespace
