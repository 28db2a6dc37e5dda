// The started window on a lesson of the test's own making, for the practice modes: sentences
// written as the learner reads them and cut into tokens as the lesson files hold them, the
// book's results file, typing into the input boxes, and the interface sounds heard.
#pragma once

#include "tests/mainwindow/playback_fixture.h"

#include "core/lesson_format.h"
#include "media/fakes.h"
#include "toolkit/keys.h"

#include <QApplication>
#include <QFileInfo>
#include <QKeyEvent>
#include <QStringList>
#include <QWindow>

namespace practice_test {

// The key code of function key Fn.
constexpr int F(int n)
{
    return tk::vk::F1 + n - 1;
}

// "Good morning, Mr. Brown." as tokens: each run of letters (with its apostrophes) a word with
// its look-up form, every other character a token of its own.
inline QStringList sentenceTokens(const QString &english)
{
    QStringList tokens;
    QString word;
    const auto flush = [&] {
        if (!word.isEmpty())
            tokens << word + QLatin1Char('$') + word.toLower() + QLatin1Char('$');
        word.clear();
    };
    for (const QChar c : english) {
        if (c.isLetter() || (c == u'\'' && !word.isEmpty())) {
            word += c;
        } else {
            flush();
            tokens << QString(c);
        }
    }
    flush();
    return tokens;
}

inline QString sentence(const QString &english, const QString &chinese, double start, double end,
                        const QString &note = QString(), const QString &done = QString())
{
    return QLatin1Char('^') + sentenceTokens(english).join(QLatin1Char('^')) + QStringLiteral("^#") + chinese +
           QLatin1Char('#') + QString::number(start) + QLatin1Char('#') + QString::number(end) + QLatin1Char('#') +
           note + QLatin1Char('#') + done + QLatin1Char('#');
}

// n words "w1 w2 ... wn.": a sentence of n blanks.
inline QString words(int n)
{
    QStringList w;
    for (int k = 1; k <= n; ++k)
        w << QStringLiteral("word");
    return w.join(QLatin1Char(' ')) + QLatin1Char('.');
}

class PracticeTest : public fixture::PlaybackTest {
protected:
    static inline const QString kLesson = QStringLiteral("Book/新英语900句/1.dat");
    static inline const QString kResults = QStringLiteral("SETTING/Results/新英语900句.dat");
    // The book's results as the sample folder ships them: every lesson open.
    static QString openResults()
    {
        return QStringLiteral("^☆第1课^☆第2课^☆第3课^☆第4课^");
    }

    // The window on lesson 1 made of these records, at sentence `sen` in mode `mode`, the
    // pass mark 80, the book's results file written first.
    Form1 &startOn(const QStringList &records, int mode = LearnMode::DictationTest, int sen = 1,
                   const QMap<int, QString> &settings = {})
    {
        folder.writeGbk(kLesson, fixture::lessonText(records));
        if (makeResults && !folder.exists(kResults))
            folder.writeGbk(kResults, openResults());
        QMap<int, QString> fields = settings;
        fields.insert(1, QStringLiteral("2"));
        fields.insert(2, QString::number(sen));
        fields.insert(3, QString::number(mode));
        if (!fields.contains(9))
            fields.insert(9, QStringLiteral("80"));
        folder.writeGbk(QStringLiteral("SETTING/Set.dat"), fixture::setDat(fields));
        return startWith(fixture::Engine::Backup);
    }

    // Types into a box character by character as the keyboard does: each character replaces
    // the selection or goes in at the caret, and raises one change.
    static void type(tk::TextBox &box, const QString &text)
    {
        for (const QChar c : text)
            box.setSelText(QString(c));
    }
    void type(Form1 &f, const QString &text)
    {
        ASSERT_TRUE(f.WriteWordText.visible()) << "typing into a hidden box";
        type(f.WriteWordText, text);
    }

    // A key as the keyboard delivers it, through the shown window to the box that has the focus.
    void keyThroughWindow(Form1 &f, int code, const QString &text, Qt::KeyboardModifiers mods = {})
    {
        QWindow *win = f.widget()->windowHandle();
        ASSERT_NE(win, nullptr) << "the window is not shown";
        QKeyEvent down(QEvent::KeyPress, code, mods, text);
        QApplication::sendEvent(win, &down);
        QKeyEvent up(QEvent::KeyRelease, code, mods, text);
        QApplication::sendEvent(win, &up);
    }

    void press(Form1 &f, int key)
    {
        int k = key;
        f.Form1_KeyDown(k, 0);
        f.Form1_KeyUp(k, 0);
    }

    // The interface sounds heard so far, by file name; cleared with clearSounds().
    QStringList sounds(Form1 &f)
    {
        QStringList names;
        if (auto *fake = static_cast<media::FakeSoundPlayer *>(f.InterfaceSound.get()))
            for (const QString &p : fake->played.mid(soundsSeen_))
                names << QFileInfo(p).fileName();
        return names;
    }
    void clearSounds(Form1 &f)
    {
        if (auto *fake = static_cast<media::FakeSoundPlayer *>(f.InterfaceSound.get()))
            soundsSeen_ = fake->played.size();
    }

    // The records of the lesson file as it is on disk now.
    QStringList recordsOnDisk() const { return lesson::SplitLessonText(folder.readText(kLesson)); }
    QString doneFlagOnDisk(int sen) const { return lesson::ParseSenRecord(recordsOnDisk().value(sen - 1)).DoneFlag; }

    int score(const Form1 &f) const { return f.SenFractionLabel.caption().toInt(); }

    // Whether startOn writes the book's results file when the test has written none.
    bool makeResults = true;

    static bool covered(const tk::Label &l) { return l.foreColor() == l.backColor(); }

private:
    qsizetype soundsSeen_ = 0;
};

} // namespace practice_test
