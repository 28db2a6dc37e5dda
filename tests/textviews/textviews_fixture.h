// The started window on a lesson of the test's own making, with the helpers the text-view
// tests share: records written token by token, generated lessons of any length, and the looks
// of the translation view's lines.
#pragma once

#include "tests/mainwindow/playback_fixture.h"

#include <QStringList>

namespace textviews_test {

// A record from its tokens as the lesson file holds them ("word$word$", " ", ","), with an
// optional note.
inline QString tokenRecord(const QStringList &tokens, const QString &chinese, double start, double end,
                           const QString &note = QString())
{
    return QLatin1Char('^') + tokens.join(QLatin1Char('^')) + QStringLiteral("^#") + chinese + QLatin1Char('#') +
           QString::number(start) + QLatin1Char('#') + QString::number(end) + QLatin1Char('#') + note +
           QStringLiteral("##");
}

// n sentences "Sentence k is here." with their Chinese, one second each.
inline QString generatedLesson(int n)
{
    QStringList records;
    for (int k = 1; k <= n; ++k)
        records << tokenRecord({QStringLiteral("Sentence$sentence$"), QStringLiteral(" "), QString::number(k),
                                QStringLiteral(" "), QStringLiteral("is$is$"), QStringLiteral(" "),
                                QStringLiteral("here$here$"), QStringLiteral("."), QStringLiteral(" ")},
                               QStringLiteral("第%1句在这里。").arg(k), 2.0 * k, 2.0 * k + 1);
    return fixture::lessonText(records);
}

class TextViewsTest : public fixture::PlaybackTest {
protected:
    static constexpr const char *kLesson = "Book/新英语900句/1.dat";

    // The window started on the lesson text given, at sentence 1 in the mode given.
    Form1 &startOn(const QString &lesson, int mode = 1, fixture::Engine engine = fixture::Engine::Backup)
    {
        folder.writeGbk(QString::fromUtf8(kLesson), lesson);
        folder.writeGbk(QStringLiteral("SETTING/Set.dat"), fixture::setDat({{2, "1"}, {3, QString::number(mode)}}));
        Form1 &f = startWith(engine);
        return f;
    }

    static double bottom(const tk::Control &c) { return c.top() + c.height(); }
    static double right(const tk::Control &c) { return c.left() + c.width(); }
};

} // namespace textviews_test
