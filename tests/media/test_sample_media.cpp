// The sample folder's recordings through both engines: a lesson with a video is heard on its
// times as its MP3 is, from a sentence's start to the pause past its end. The book 新概念英语第二册
// ships both an MP3 and a video of its first lesson, made from one recording.
#include "core/lesson_format.h"
#include "core/richtext.h"
#include "media/mpvplayer.h"
#include "tests/media/media_files.h"
#include "tests/media/played.h"
#include "tests/media/sound_capture.h"

#include <QFileInfo>
#include <QMediaDevices>
#include <gtest/gtest.h>

namespace {

using namespace mediatest;

const QString kBook = QStringLiteral("新概念英语第二册");

struct Sentence {
    double start;
    double end;
};

QString samplePath(const QString &relative)
{
    return QStringLiteral(KOLVANE_APP_DIR) + u'/' + relative;
}

QList<Sentence> sampleSentences()
{
    tk::RichTextStore store;
    if (!store.loadFile(samplePath(QStringLiteral("Book/%1/1.dat").arg(kBook))))
        return {};
    QList<Sentence> out;
    for (const QString &record : lesson::SplitLessonText(store.text())) {
        const lesson::SenRecord rec = lesson::ParseSenRecord(record);
        out.append({rec.StartTime.toDouble(), rec.EndTime.toDouble()});
    }
    return out;
}

class SampleMedia : public ::testing::Test {
protected:
    void SetUp() override
    {
        mp3 = samplePath(QStringLiteral("Sound/%1/1.mp3").arg(kBook));
        wmv = samplePath(QStringLiteral("Sound/%1/1.wmv").arg(kBook));
        sentences = sampleSentences();
        if (!QFileInfo(mp3).isFile() || !QFileInfo(wmv).isFile() || sentences.isEmpty())
            FAIL() << "the sample folder has no " << kBook.toStdString() << " lesson 1 with both recordings";
        ASSERT_TRUE(dir.isValid());
    }

    static constexpr int rate = 22050;
    QTemporaryDir dir;
    QString mp3, wmv;
    QList<Sentence> sentences;
};

// From a sentence's start the video's speech begins where the MP3's does (the start lies in
// the silence before it).
TEST_F(SampleMedia, TheDefaultEngineStartsAVideoSentenceOnItsTimeAsTheMp3)
{
    for (const Sentence &s : sentences.mid(0, 6)) {
        const QVector<qint16> fromMp3 = playedFrom(dir, mp3, s.start, s.start + 0.4, rate);
        const QVector<qint16> fromWmv = playedFrom(dir, wmv, s.start, s.start + 0.4, rate);
        const int a = firstSound(fromMp3), v = firstSound(fromWmv);
        ASSERT_GE(a, 0) << s.start;
        ASSERT_GE(v, 0) << s.start;
        EXPECT_NEAR(v, a, rate / 100) << "from " << s.start << ": the video's speech " << (v - a) * 1000.0 / rate << " ms later";
    }
}

// A reading as the reading loop makes it, at the sound server: from inside a sentence's speech
// to the first poll whose position is past a later time there, for both recordings. What is
// heard ends where the position read at the pause said, or a moment after. (The backup
// engine's player plays a reading in silence now and then on a busy machine: its figures come
// from the reading-loop benchmark.)
class SampleMediaHeard : public SampleMedia {
protected:
    void SetUp() override
    {
        SampleMedia::SetUp();
        if (QMediaDevices::defaultAudioInput().isNull())
            GTEST_SKIP() << "no sound server to record from";
        reference = decodedOnItsTimes(mp3, rate);
        ASSERT_FALSE(reference.isEmpty());
    }
    void TearDown() override { capture.stop(); }

    // The source times heard from and to in the capture's longest stretch of sound.
    std::pair<double, double> heardSpan()
    {
        const QVector<qint16> heard = capture.stop();
        // Words a little apart are one reading; a click before it is none.
        QVector<std::pair<int, int>> stretches;
        for (const auto &s : soundStretches(heard, rate, 60)) {
            if (s.second - s.first < rate / 20)
                continue;
            if (!stretches.isEmpty() && s.first - stretches.back().second < rate * 3 / 10)
                stretches.back().second = s.second;
            else
                stretches.append(s);
        }
        if (stretches.isEmpty())
            return {-1, -1};
        const auto longest = *std::max_element(stretches.begin(), stretches.end(), [](auto a, auto b) {
            return a.second - a.first < b.second - b.first;
        });
        const int skip = rate / 50;
        const int at = sourceIndexOf(heard, longest.first + skip, rate / 10, reference, reference.size() / 2,
                                     reference.size());
        if (at < 0)
            return {-1, -1};
        const double from = double(at - skip) / rate;
        return {from, from + double(longest.second - longest.first) / rate};
    }

    SoundCapture capture;
    QVector<qint16> reference;
};

TEST_F(SampleMediaHeard, TheDefaultEngineIsHeardToTheEndTimeOfBothRecordings)
{
    const Sentence s = sentences.at(1);
    const double from = s.start + 0.2, to = s.start + 1.0;
    for (const QString &file : {mp3, wmv}) {
        SCOPED_TRACE(file.toStdString());
        ASSERT_TRUE(capture.start());
        auto player = media::MpvPlayer::create();
        ASSERT_NE(player, nullptr);
        player->setAutoStart(false);
        player->setUrl(file);
        ASSERT_TRUE(waitUntil([&] { return player->isLoaded(); }, 5000));
        player->setCurrentPosition(from);
        pumpFor(200);
        player->play();
        ASSERT_TRUE(waitUntil([&] { return player->currentPosition() > to; }, 5000));
        const double at = player->currentPosition();
        player->pause();
        const auto [heardFrom, heardTo] = heardSpan();
        EXPECT_NEAR(heardFrom, from, 0.010);
        // The position read was heard, and the pause stops the sound at once.
        EXPECT_GE(heardTo, at - 0.005) << "the sound stopped before the position read";
        EXPECT_LE(heardTo, at + 0.020) << "the sound ran on past the position read";
    }
}

} // namespace
