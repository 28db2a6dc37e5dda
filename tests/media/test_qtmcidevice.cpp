// The backup engine over Qt Multimedia (GStreamer), on small generated files. Without a sound
// service GStreamer plays into a clocked fake sink, so the clock runs here too.
#include "media/qtmcidevice.h"
#include "media/videosurface.h"
#include "tests/media/media_files.h"
#include "tests/media/played.h"
#include "tests/media/sound_capture.h"
#include "toolkit/form.h"
#include "toolkit/picturebox.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

namespace {

using namespace mediatest;
using Mode = media::MciDevice::Mode;

class QtMciDeviceTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }

    // The lesson device as the system prepares it, opened on path and waited for.
    void open(const QString &path)
    {
        ASSERT_FALSE(path.isEmpty());
        device.command(QStringLiteral("close"));
        device.setNotify(true);
        device.setShareable(false);
        device.setTimeFormat(0);
        device.setFileName(path);
        device.command(QStringLiteral("Open"));
        ASSERT_EQ(device.error(), 0);
        ASSERT_EQ(device.mode(), Mode::Stopped);
        ASSERT_TRUE(waitUntil([&] { return device.length() > 0; }, 5000)) << "never loaded";
    }

    QTemporaryDir dir;
    media::QtMciDevice device;
};

TEST_F(QtMciDeviceTest, PlaysFromTheStartPointAndStopsInPlace)
{
    open(writeTone(dir, QStringLiteral("tone.wav"), 4));
    EXPECT_NEAR(device.length(), 4000, 50);
    EXPECT_EQ(device.position(), 0);

    // A start point alone moves nothing.
    device.setFrom(1500);
    pumpFor(200);
    EXPECT_EQ(device.position(), 0);

    device.command(QStringLiteral("play"));
    EXPECT_EQ(device.mode(), Mode::Playing);
    EXPECT_EQ(device.position(), 1500) << "exact, at once";
    QElapsedTimer t;
    t.start();
    // It moves (the sound server may take a while to start the first play's sound), and never
    // faster than the clock; how far it gets depends on the machine's load.
    ASSERT_TRUE(waitUntil([&] { return device.position() > 1500; }, 3000)) << "it never moved";
    pumpFor(300);
    const qint64 gained = device.position() - 1500;
    EXPECT_GT(gained, 0);
    EXPECT_LT(gained, 1.5 * t.elapsed() + 100);

    device.command(QStringLiteral("stop"));
    const qint64 stopped = device.position();
    pumpFor(300);
    EXPECT_EQ(device.position(), stopped);
    EXPECT_EQ(device.mode(), Mode::Stopped);

    // A play without a start point goes on from there; a backward start point is exact too.
    device.command(QStringLiteral("play"));
    EXPECT_TRUE(waitUntil([&] { return device.position() > stopped; }, 3000));
    device.setFrom(250);
    device.command(QStringLiteral("play"));
    EXPECT_EQ(device.position(), 250);
    pumpFor(300);
    EXPECT_GE(device.position(), 250);
    EXPECT_LT(device.position(), 1500);
    device.command(QStringLiteral("stop"));
}

TEST_F(QtMciDeviceTest, RaisesDoneAtTheEndAndStaysThere)
{
    open(writeTone(dir, QStringLiteral("short.wav"), 1));
    int done = 0;
    device.done = [&] { ++done; };
    device.setFrom(600);
    device.command(QStringLiteral("play"));
    ASSERT_TRUE(waitUntil([&] { return done > 0; }, 4000));
    EXPECT_EQ(done, 1);
    EXPECT_EQ(device.mode(), Mode::Stopped);
    EXPECT_EQ(device.position(), device.length());

    // Stopped by hand, no done.
    device.setFrom(0);
    device.command(QStringLiteral("play"));
    pumpFor(200);
    device.command(QStringLiteral("stop"));
    pumpFor(1200);
    EXPECT_EQ(done, 1);
}

TEST_F(QtMciDeviceTest, WmvPicturesFillTheDisplayWindowAndFollowItsMoves)
{
    if (!hasTool(QStringLiteral("ffmpeg")))
        GTEST_SKIP() << "ffmpeg is not installed";
    tk::Form form;
    form.move(0, 0, 9000, 6000);
    tk::PictureBox picture9, picture12;
    picture9.setName(QStringLiteral("Picture9"));
    picture12.setName(QStringLiteral("Picture12"));
    picture9.setContainer(&form);
    picture12.setContainer(&form);
    picture9.move(0, 0, 4500, 3000);
    picture12.move(4500, 3000, 3000, 2400);
    form.show();

    device.setDisplayWindow(&picture9);
    open(makeWmv(dir, QStringLiteral("clip.wmv"), 3));
    device.command(QStringLiteral("play"));
    ASSERT_TRUE(waitUntil([&] { return device.displayWidget() && !device.displayWidget()->frame().isNull(); }, 5000))
        << "no frame came";
    pumpFor(200);

    const QImage shot = picture9.widget()->grab().toImage();
    QSet<QRgb> colours;
    for (int y = 0; y < shot.height(); y += 4)
        for (int x = 0; x < shot.width(); x += 4)
            colours.insert(shot.pixel(x, y));
    EXPECT_GT(colours.size(), 8) << "the display window shows no picture";

    // Moved to the floating box's display, the picture goes along and fills it.
    device.setDisplayWindow(&picture12);
    EXPECT_EQ(device.displayWindow(), &picture12);
    EXPECT_EQ(device.displayWidget()->parentWidget(), picture12.containerWidget());
    EXPECT_EQ(device.displayWidget()->size(), picture12.containerWidget()->size());
    picture12.move(4500, 3000, 3300, 2700);
    EXPECT_EQ(device.displayWidget()->size(), picture12.containerWidget()->size());
    device.command(QStringLiteral("stop"));

    // The picture lets the mouse through to the window under it.
    EXPECT_TRUE(device.displayWidget()->testAttribute(Qt::WA_TransparentForMouseEvents));
}

TEST_F(QtMciDeviceTest, AFileThatCannotBeOpenedGivesSilenceAndAnError)
{
    const QString damaged = writeFile(dir, QStringLiteral("bad.mp3"), QByteArray(4096, '\x5a'));
    device.setFileName(dir.filePath(QStringLiteral("missing.mp3")));
    device.command(QStringLiteral("open"));
    EXPECT_NE(device.error(), 0);
    EXPECT_EQ(device.mode(), Mode::NotOpen);
    device.command(QStringLiteral("play"));
    EXPECT_NE(device.error(), 0);
    EXPECT_EQ(device.position(), 0);

    device.setFileName(damaged);
    device.command(QStringLiteral("open"));
    device.setFrom(700);
    device.command(QStringLiteral("play"));
    pumpFor(800);
    EXPECT_LE(device.position(), 700) << "a file that cannot be decoded never moves";
    EXPECT_EQ(device.length(), 0);

    device.command(QStringLiteral("no such command"));
    EXPECT_EQ(device.error(), media::QtMciDevice::UnknownCommand);

    // The same device then opens a good file as usual.
    open(writeTone(dir, QStringLiteral("tone.wav"), 1));
    EXPECT_EQ(device.error(), 0);
}

// ---- on the sound server: what is heard ---------------------------------------------------

class QtMciDeviceHeardTest : public QtMciDeviceTest {
protected:
    void SetUp() override
    {
        QtMciDeviceTest::SetUp();
        if (!hasTool(QStringLiteral("lame")))
            GTEST_SKIP() << "lame is not installed";
        if (!capture.start())
            GTEST_SKIP() << "no sound server to record from";
        source = noiseSamples(8, rate);
        mp3 = makeLessonMp3(dir, QStringLiteral("lesson.mp3"), source, rate);
        ASSERT_FALSE(mp3.isEmpty());
    }
    void TearDown() override { capture.stop(); }

    // Where in the source the stretch of sound beginning at first came from, in seconds: the
    // first of a few pieces of it that is found in the source, counted back to the start.
    double heardFrom(const QVector<qint16> &heard, int first)
    {
        for (const int skip : {rate / 50, rate / 10, rate / 4}) {
            const int at = sourceIndexOf(heard, first + skip, rate / 25, source, source.size() / 2, source.size());
            if (at >= 0)
                return double(at - skip) / rate;
        }
        return -1;
    }

    // What was heard, for a failure's message.
    static std::string described(const QVector<qint16> &heard)
    {
        std::string out = std::to_string(heard.size()) + " samples;";
        for (const auto &[a, b] : soundStretches(heard, rate))
            out += " " + std::to_string(a) + ".." + std::to_string(b);
        return out;
    }

    // What part of source a stretch of sound heard, [first, last], played, as source indexes, by
    // pieces found near where it is expected to start: the stretch is followed from a fifth of
    // a second in back to where it stops matching (a moment of where the player stood may come
    // first), and its end is placed by a piece a fifth of a second before it.
    static std::optional<std::pair<int, int>> sourceSpan(const QVector<qint16> &heard, int first, int last,
                                                         const QVector<qint16> &source, qint64 near)
    {
        const int piece = rate / 25, in = rate / 5, window = rate / 200, step = rate / 1000;
        if (last - first < 2 * in)
            return std::nullopt;
        const int at = sourceIndexOf(heard, first + in, piece, source, int(near) + in, rate / 2);
        const int atEnd = sourceIndexOf(heard, last - in, piece, source, int(near) + (last - first) - in, rate / 2);
        if (at < 0 || atEnd < 0)
            return std::nullopt;
        const int shift = at - (first + in);
        int start = first + in;
        while (start - step >= first && matches(heard, start - step, window, source, start - step + shift))
            start -= step;
        return std::pair{start + shift, atEnd + in};
    }

    // Whether heard[at, at + length) is source[from, from + length).
    static bool matches(const QVector<qint16> &heard, int at, int length, const QVector<qint16> &source, int from)
    {
        if (from < 0 || from + length > source.size())
            return false;
        double hh = 0, ss = 0, hs = 0;
        for (int i = 0; i < length; ++i) {
            hh += double(heard[at + i]) * heard[at + i];
            ss += double(source[from + i]) * source[from + i];
            hs += double(heard[at + i]) * source[from + i];
        }
        return hh > 0 && hs / std::sqrt(hh * ss + 1e-9) > 0.8;
    }

    static constexpr int rate = SoundCapture::kRate;
    SoundCapture capture;
    QVector<qint16> source;
    QString mp3;
};

// The first play after a file is opened starts at its start point, though the player cannot seek
// yet when the play is asked for.
TEST_F(QtMciDeviceHeardTest, TheFirstPlayAfterOpeningStartsAtTheStartPoint)
{
    pumpFor(200);
    device.setFileName(mp3);
    device.command(QStringLiteral("open"));
    device.setFrom(2500);
    device.command(QStringLiteral("play"));
    EXPECT_EQ(device.position(), 2500);
    ASSERT_TRUE(waitUntil([&] { return device.position() > 2900; }, 5000)) << "it never played on";
    device.command(QStringLiteral("stop"));
    const QVector<qint16> heard = capture.stop();
    const auto stretches = soundStretches(heard, rate);
    ASSERT_FALSE(stretches.isEmpty()) << "nothing was heard";
    // The play, not a click of the output starting.
    const auto longest = *std::max_element(stretches.begin(), stretches.end(), [](auto a, auto b) {
        return a.second - a.first < b.second - b.first;
    });
    EXPECT_NEAR(heardFrom(heard, longest.first), 2.5, 0.010) << described(heard);
}

// The sound server ends the player's stream in mid-play: the position stands still, and a
// second later the player is given its file again and is heard on from where it stood.
TEST_F(QtMciDeviceHeardTest, APlayerThatStallsGoesOnFromWhereItStood)
{
    if (!hasTool(QStringLiteral("pactl")) || !hasTool(QStringLiteral("pacmd")))
        GTEST_SKIP() << "the sound server's tools are not installed";
    open(mp3);
    device.setFrom(1000);
    device.command(QStringLiteral("play"));
    ASSERT_TRUE(waitUntil([&] { return device.position() > 1500; }, 5000));

    // This program's streams, and no one else's.
    QProcess list;
    list.start(QStringLiteral("pactl"), {QStringLiteral("list"), QStringLiteral("sink-inputs")});
    ASSERT_TRUE(list.waitForFinished(5000));
    const QString text = QString::fromUtf8(list.readAllStandardOutput());
    const QString pid = QString::number(QCoreApplication::applicationPid());
    int killed = 0;
    for (const QString &block : text.split(QStringLiteral("Sink Input #"), Qt::SkipEmptyParts)) {
        if (!block.contains(QStringLiteral("application.process.id = \"%1\"").arg(pid)))
            continue;
        const QString id = block.section(QLatin1Char('\n'), 0, 0).trimmed();
        killed += run(QStringLiteral("pacmd"), {QStringLiteral("kill-sink-input"), id});
    }
    ASSERT_GT(killed, 0) << "the player's stream was not found";
    pumpFor(300);
    const qint64 stood = device.position();

    ASSERT_TRUE(waitUntil([&] { return device.position() > stood + 800; }, 6000))
        << "the player stands at " << device.position() << " for good";
    const qint64 stopped = device.position();
    device.command(QStringLiteral("stop"));
    const QVector<qint16> heard = capture.stop();
    const auto stretches = soundStretches(heard, rate);
    ASSERT_FALSE(stretches.isEmpty()) << "nothing was heard";
    ASSERT_GT(stretches.last().second - stretches.last().first, rate / 2) << "the player was not heard again";
    // Heard again after the stream was ended (at once, or after a stand-still), on from where it
    // stood: the last sound heard is where the position stopped, and it was reached by playing
    // on, not by starting over.
    const int tail = stretches.last().second - rate / 5;
    const int at = sourceIndexOf(heard, tail, rate / 25, source, int(stopped * rate / 1000), rate / 2);
    ASSERT_GE(at, 0) << described(heard);
    EXPECT_NEAR(double(at) / rate, stopped / 1000.0 - 0.2, 0.1);
    if (stretches.size() >= 2) {
        const double again = heardFrom(heard, stretches.last().first);
        EXPECT_GT(again, 1.4);
        EXPECT_LT(again, stood / 1000.0 + 0.2);
    }
}

// The reading loop's way of playing: a sentence from its start, a stop past its end, a pause,
// and again. The platform's player, moved while paused and then played, goes silent or freezes
// for good after a few readings; every reading must come to its end, and be heard from its
// start.
TEST_F(QtMciDeviceHeardTest, EveryReadingOfARepeatedSentenceIsHeardFromItsStart)
{
    open(mp3);
    constexpr int readings = 12;
    for (int reading = 1; reading <= readings; ++reading) {
        device.setFrom(3000);
        device.command(QStringLiteral("play"));
        ASSERT_TRUE(waitUntil([&] { return device.position() > 3600; }, 4000))
            << "reading " << reading << " stands at " << device.position();
        device.command(QStringLiteral("stop"));
        pumpFor(300);
    }
    const QVector<qint16> heard = capture.stop();
    // A click of where the player stood may come before a reading (at a real sentence's end
    // that is the silence after it); never more.
    QVector<std::pair<int, int>> stretches;
    for (const auto &s : soundStretches(heard, rate)) {
        if (s.second - s.first >= rate / 20)
            stretches.append(s);
        else
            EXPECT_LT(s.second - s.first, rate / 30) << described(heard);
    }
    // Each reading from its start; a player that stalled on the way goes on where it stood.
    // (Played first and then moved, a reading now follows at once on the moment of where the
    // player stood, a few milliseconds, more on a busy machine; and the platform's decoder starts
    // a move up to about 10 ms early. At a real sentence both are the silence around it.)
    int fromStart = 0;
    for (const auto &[first, last] : stretches) {
        const double from = heardFrom(heard, first);
        if (from >= 3.0 - 0.030 && from <= 3.0 + 0.010)
            ++fromStart;
        else
            EXPECT_TRUE(from > 3.0 && from < 3.7) << "heard from " << from << ": " << described(heard);
    }
    // None is played in silence: the samples are no longer lined up with the pipeline's clock,
    // which dropped a reading's sound as late now and then on a busy machine.
    EXPECT_EQ(fromStart, readings) << described(heard);
}

// Sentences deep in a long recording. Moved as the platform's player moves by itself, an MP3's
// parser lands where the seek table in its first frame guesses (a hundred points of the file,
// each rounded to 1/256 of its bytes), up to a few hundred milliseconds off in two minutes of
// sound, and gives the sound the target's time: each reading would be heard shifted, cut at one
// end and run over at the other. Every reading is heard from its start point to where the
// position stood when it stopped, the first play after opening too, in an MP3 and in a WMV.
TEST_F(QtMciDeviceHeardTest, ReadingsDeepInALongRecordingAreHeardOnTheirTimes)
{
    if (!hasTool(QStringLiteral("ffmpeg")))
        GTEST_SKIP() << "ffmpeg is not installed";
    const QVector<qint16> noise = noiseSamples(120, rate, 11);
    const QString longMp3 = makeLessonMp3(dir, QStringLiteral("long.mp3"), noise, rate);
    const QString longWmv = makeLessonWmv(dir, QStringLiteral("long.wmv"), noise, rate);
    ASSERT_FALSE(longMp3.isEmpty());
    ASSERT_FALSE(longWmv.isEmpty());
    // The first is the first play after opening, before the player can seek.
    const QList<qint64> starts{111480, 39540, 100140, 61000, 83720, 20000};
    constexpr qint64 readingMs = 500;
    constexpr int pauseMs = 600;

    for (const QString &file : {longMp3, longWmv}) {
        SCOPED_TRACE(file.toStdString());
        // The recording on its own time line, as the lessons' times are taken.
        const QVector<qint16> timeline = decodedOnItsTimes(file, rate);
        ASSERT_GT(timeline.size(), 119 * rate);
        capture.stop();
        ASSERT_TRUE(capture.start());
        device.command(QStringLiteral("close"));
        device.setFileName(file);
        device.command(QStringLiteral("open"));
        QList<qint64> stoppedAt;
        for (const qint64 from : starts) {
            device.setFrom(from);
            device.command(QStringLiteral("play"));
            ASSERT_TRUE(waitUntil([&] { return device.position() > from + readingMs; }, 8000))
                << "the reading from " << from << " stands at " << device.position();
            stoppedAt.append(device.position());
            device.command(QStringLiteral("stop"));
            pumpFor(pauseMs);
        }
        const QVector<qint16> heard = capture.stop();

        // One stretch a reading: a moment of where the player stood, played before the move,
        // comes right before it, and a busy machine's dropout is shorter than the pause.
        QVector<std::pair<int, int>> readings;
        for (const auto &s : soundStretches(heard, rate, pauseMs * 2 / 3))
            if (s.second - s.first >= rate / 4)
                readings.append(s);
        ASSERT_EQ(readings.size(), starts.size()) << described(heard);
        for (int i = 0; i < starts.size(); ++i) {
            const auto [first, last] = readings[i];
            const auto span = sourceSpan(heard, first, last, timeline, starts[i] * rate / 1000);
            ASSERT_TRUE(span) << "reading from " << starts[i] << " not found: " << described(heard);
            const double start = span->first * 1000.0 / rate, end = span->second * 1000.0 / rate;
            // The platform's accurate seek starts its sound up to about 20 ms early, and on a
            // busy machine the sink can lose the first few milliseconds of a reading; a landing
            // by the seek table is off by a hundred or more.
            EXPECT_GE(start, starts[i] - 40) << "reading from " << starts[i];
            EXPECT_LE(start, starts[i] + 25) << "reading from " << starts[i];
            EXPECT_NEAR(end, stoppedAt[i], 40) << "reading from " << starts[i];
        }
    }
}

} // namespace
