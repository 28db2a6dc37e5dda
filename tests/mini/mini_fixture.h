// A program folder for the bar: the book lists of the library, three short lessons of the
// first book with their recordings, kolvane's Set.dat naming the engine and an mnset.dat; the
// bar started on it with the test doubles installed, and a trace of what the listener hears.
//
// Lessons of 新英语900句: 1 has sentences 0.5-1.5 s, 2-3 s and 3.5-4.5 s; 2 has 0.5-1.2 s and
// 2-2.6 s; 3 has one, 0.5-1 s. The saved settings: lesson 1, both lines shown, read count 1 and
// pause 0, end lesson 第3课, start lesson 第1课.
#pragma once

#include "mini/form1.h"

#include "artwork/artwork.h"
#include "media/fakes.h"
#include "tests/harness/environment.h"
#include "tests/harness/lesson_files.h"
#include "tests/harness/play_trace.h"
#include "tests/harness/program_folder.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <memory>

namespace minitest {

enum class Engine { Backup, Default };

inline const char *engineName(Engine e)
{
    return e == Engine::Backup ? "Backup" : "Default";
}

inline QString S(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

using harness::lessonText;
using harness::record;

// Field n (1-based) of the saved settings replaced.
inline QString mnset(const QMap<int, QString> &changes = {})
{
    QStringList f = S("0\\1\\1\\1\\0\\1\\0\\第3课\\0\\新英语900句\\12615808\\0\\").split(QLatin1Char('\\'));
    for (auto it = changes.begin(); it != changes.end(); ++it)
        f[it.key() - 1] = it.value();
    return f.join(QLatin1Char('\\'));
}

inline QString setDat(Engine e)
{
    return S("2/1/2/0/255/0/1/1/80/1/1000/2/2000/1/1000/1/1000/1/1000/1/1/1/0/1/0/1/1/192/True/True/False/True/2/") +
           (e == Engine::Default ? S("2") : S("1")) + S("/1/");
}

class MiniTest : public harness::HarnessTest {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        harness::writeCatalogueBookLists(folder);
        writeLesson(S("新英语900句"), 1,
                    {record(S("Good morning"), S("早上好"), 0.5, 1.5), record(S("How are you"), S("你好吗"), 2, 3),
                     record(S("Fine thanks"), S("很好，谢谢"), 3.5, 4.5)});
        writeLesson(S("新英语900句"), 2,
                    {record(S("See you"), S("再见"), 0.5, 1.2), record(S("Take care"), S("保重"), 2, 2.6)});
        writeLesson(S("新英语900句"), 3, {record(S("Bye"), S("再见"), 0.5, 1)});
        folder.writeGbk(QStringLiteral("SETTING/mnset.dat"), mnset());
        ASSERT_TRUE(tk::art::writeBitmapFolder(folder.path()));
    }

    // A lesson file and, for an ordinary book, its recording (the fakes play it unread).
    void writeLesson(const QString &book, int n, const QStringList &records, bool withRecording = true)
    {
        folder.writeGbk(QStringLiteral("Book/%1/%2.dat").arg(book).arg(n), lessonText(records));
        if (withRecording)
            folder.writeBytes(QStringLiteral("Sound/%1/%2.mp3").arg(book).arg(n), QByteArrayLiteral("ID3"));
    }

    // Starts the bar as the program does, on the engine named by Set.dat.
    mini::Form1 &start(Engine e = Engine::Default)
    {
        folder.writeGbk(QStringLiteral("SETTING/Set.dat"), setDat(e));
        form = std::make_unique<mini::Form1>();
        form->load();
        return *form;
    }

    // The bar started with the loop idle (read count 0, the first reading stopped) on lesson
    // n; more fields of the saved settings may be given.
    mini::Form1 &startIdle(int lesson = 1, QMap<int, QString> fields = {}, Engine e = Engine::Default)
    {
        fields.insert(1, QString::number(lesson - 1));
        if (!fields.contains(4))
            fields.insert(4, S("0"));
        folder.writeGbk(QStringLiteral("SETTING/mnset.dat"), mnset(fields));
        mini::Form1 &f = start(e);
        f.Timer1.setEnabled(false);
        f.VoicePause();
        return f;
    }

    QString recording(int lesson) const
    {
        return folder.filePath(QStringLiteral("Sound/新英语900句/%1.mp3").arg(lesson));
    }

    media::FakeMciDevice &mci(mini::Form1 &f) { return static_cast<media::FakeMciDevice &>(*f.MMControl2); }
    media::FakePlayer *player(mini::Form1 &f)
    {
        return f.VoiceForm ? static_cast<media::FakePlayer *>(f.VoiceForm->WindowsMediaPlayer1.get()) : nullptr;
    }
    bool playing(mini::Form1 &f)
    {
        if (!f.usesMediaPlayer())
            return mci(f).mode() == media::MciDevice::Mode::Playing;
        return player(f) && player(f)->isPlaying();
    }
    double seconds(mini::Form1 &f)
    {
        // In the pause before a lesson change the engine holds the next lesson's recording: the
        // current one stands where its poll stopped it.
        if (f.VoicePrepared && f.PreparedVoiceFile != f.VoiceFile)
            return f.usesMediaPlayer() ? f.VoicePosition : f.VoicePosition / 1000.0;
        if (!f.usesMediaPlayer())
            return static_cast<double>(mci(f).position()) / 1000.0;
        return player(f) ? player(f)->currentPosition() : 0;
    }

    // Watches the player every 10 ms from now on; the sentence shown is "lesson.sentence"
    // ("play 2.1 from 0.5 @30": lesson 2, sentence 1).
    class Trace : public harness::PlayTrace {
    public:
        Trace(MiniTest &t, mini::Form1 &f)
            : PlayTrace(t.clock(),
                        {[&t, &f] { return t.playing(f); }, [&t, &f] { return t.seconds(f); },
                         [&f] { return QStringLiteral("%1.%2").arg(f.List1.listIndex() + 1).arg(f.Label3.caption()); }})
        {
        }
    };

    harness::ProgramFolder folder;
    media::FakeEngines engines;
    std::unique_ptr<mini::Form1> form;
};

class EachEngine : public MiniTest, public ::testing::WithParamInterface<Engine> {};

} // namespace minitest
