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

    // The source times heard from and to in each stretch of sound the capture holds, each
    // looked for within half a second of near.
    QList<std::pair<double, double>> heardSpans(double near)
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
        QList<std::pair<double, double>> spans;
        const int skip = rate / 50;
        for (const auto &[first, last] : stretches) {
            const int at = sourceIndexOf(heard, first + skip, rate / 10, reference, int(near * rate) + skip, rate / 2);
            const double from = at < 0 ? -1 : double(at - skip) / rate;
            spans.append({from, from + double(last - first) / rate});
        }
        return spans;
    }

    SoundCapture capture;
    QVector<qint16> reference;
};

// Read as the reading loop reads a sentence again and again: the first reading played a while
// after its seek, the others at once after theirs (where a video's sound was heard from up to
// tens of milliseconds before the target on a busy machine).
TEST_F(SampleMediaHeard, TheDefaultEngineIsHeardToTheEndTimeOfBothRecordings)
{
    const Sentence s = sentences.at(1);
    const double from = s.start + 0.2, to = s.start + 1.0;
    constexpr int readings = 4;
    for (const QString &file : {mp3, wmv}) {
        SCOPED_TRACE(file.toStdString());
        ASSERT_TRUE(capture.start());
        auto player = media::MpvPlayer::create();
        ASSERT_NE(player, nullptr);
        player->setAutoStart(false);
        player->setUrl(file);
        ASSERT_TRUE(waitUntil([&] { return player->isLoaded(); }, 5000));
        QList<double> pausedAt;
        for (int reading = 0; reading < readings; ++reading) {
            player->setCurrentPosition(from);
            if (reading == 0)
                pumpFor(200);
            player->play();
            ASSERT_TRUE(waitUntil([&] { return player->currentPosition() > to; }, 5000)) << "reading " << reading;
            pausedAt.append(player->currentPosition());
            player->pause();
            pumpFor(600);
        }
        const QList<std::pair<double, double>> spans = heardSpans(from);
        ASSERT_EQ(spans.size(), readings);
        for (int reading = 0; reading < readings; ++reading) {
            SCOPED_TRACE(reading);
            const auto [heardFrom, heardTo] = spans[reading];
            EXPECT_NEAR(heardFrom, from, 0.010);
            // The position read was heard, and the pause stops the sound within a few of mpv's
            // steps, however busy the machine (mpv takes it a moment after it is asked for).
            EXPECT_GE(heardTo, pausedAt[reading] - 0.005) << "the sound stopped before the position read";
            EXPECT_LE(heardTo, pausedAt[reading] + 0.050) << "the sound ran on past the position read";
        }
    }
}

} // namespace
