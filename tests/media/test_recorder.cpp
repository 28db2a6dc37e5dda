// The wave-audio recorder over Qt's audio devices. The test run starts a PulseAudio server with
// a null output and an input fed from it; where no input device exists the recorder must fail
// cleanly, and that is what is checked then.
#include "media/qtmcidevice.h"
#include "tests/media/media_files.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <gtest/gtest.h>

namespace {

using namespace mediatest;
using Mode = media::MciDevice::Mode;

class RecorderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // The installed recorder file: half a second of silence.
        recorderFile = writeFile(dir, QStringLiteral("Recorder.wav"), waveBytes(QByteArray(44100, '\0'), 44100, 1));
    }

    // The start-up's and the record button's settings, in their order.
    void openRecorder(const QString &file)
    {
        recorder.setNotify(false);
        recorder.setWait(true);
        recorder.setShareable(false);
        recorder.setDeviceType(QStringLiteral("WaveAudio"));
        recorder.command(QStringLiteral("close"));
        recorder.setFileName(file);
        recorder.command(QStringLiteral("open"));
    }

    static bool haveInput() { return !QMediaDevices::defaultAudioInput().isNull(); }
    static bool haveOutput() { return !QMediaDevices::defaultAudioOutput().isNull(); }

    QTemporaryDir dir;
    QString recorderFile;
    media::QtMciDevice recorder;
};

TEST_F(RecorderTest, OpensOnTheWaveFileWithItsFormat)
{
    openRecorder(recorderFile);
    EXPECT_EQ(recorder.error(), 0);
    EXPECT_EQ(recorder.mode(), Mode::Stopped);
    EXPECT_EQ(recorder.length(), 500);
    EXPECT_EQ(recorder.waveFormat().sampleRate(), 44100);
    EXPECT_EQ(recorder.waveFormat().channelCount(), 1);
    EXPECT_EQ(recorder.waveFormat().sampleFormat(), QAudioFormat::Int16);
}

TEST_F(RecorderTest, RecordsIntoMemoryAndPlaysItBackWithoutTouchingTheFile)
{
    const QByteArray installed = [&] { QFile f(recorderFile); f.open(QIODevice::ReadOnly); return f.readAll(); }();
    openRecorder(recorderFile);
    ASSERT_EQ(recorder.error(), 0);
    recorder.command(QStringLiteral("record"));
    if (!haveInput()) {
        // No microphone: nothing recorded, nothing to hear, no hang.
        EXPECT_NE(recorder.error(), 0);
        EXPECT_NE(recorder.mode(), Mode::Recording);
        recorder.command(QStringLiteral("stop"));
        recorder.setFrom(0);
        recorder.command(QStringLiteral("play"));
        pumpFor(300);
        EXPECT_EQ(recorder.length(), 0);
        EXPECT_NE(recorder.mode(), Mode::Playing);
        GTEST_SKIP() << "no audio input device: checked the clean failure only";
    }
    ASSERT_EQ(recorder.error(), 0);
    EXPECT_EQ(recorder.mode(), Mode::Recording);
    pumpFor(1000);
    recorder.command(QStringLiteral("stop"));
    EXPECT_EQ(recorder.mode(), Mode::Stopped);
    const qint64 recorded = recorder.length();
    EXPECT_GT(recorded, 300) << "about a second was recorded";
    EXPECT_LT(recorded, 3000);

    if (!haveOutput())
        GTEST_SKIP() << "no audio output device";
    int done = 0;
    recorder.done = [&] { ++done; };
    recorder.setFrom(0);
    recorder.command(QStringLiteral("play"));
    ASSERT_EQ(recorder.error(), 0);
    EXPECT_EQ(recorder.mode(), Mode::Playing);
    ASSERT_TRUE(waitUntil([&] { return done > 0; }, recorded + 4000)) << "the playback never ended";
    EXPECT_EQ(recorder.mode(), Mode::Stopped);
    EXPECT_EQ(done, 1);

    // A new recording replaces the old one; the file keeps its installed bytes throughout.
    openRecorder(recorderFile);
    recorder.command(QStringLiteral("record"));
    pumpFor(300);
    recorder.command(QStringLiteral("stop"));
    EXPECT_LT(recorder.length(), recorded);
    QFile f(recorderFile);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), installed);
}

TEST_F(RecorderTest, AMissingOrDamagedFileLeavesTheRecorderClosedAndSilent)
{
    const QByteArray good = waveBytes(QByteArray(400, '\0'), 8000, 1);
    for (const QString &file :
         {dir.filePath(QStringLiteral("missing.wav")), writeFile(dir, QStringLiteral("cut.wav"), good.left(30)),
          writeFile(dir, QStringLiteral("text.wav"), QByteArray("not a wave file at all"))}) {
        openRecorder(file);
        EXPECT_NE(recorder.error(), 0) << file.toStdString();
        EXPECT_EQ(recorder.mode(), Mode::NotOpen);
        recorder.command(QStringLiteral("record"));
        EXPECT_NE(recorder.error(), 0);
        recorder.setFrom(0);
        recorder.command(QStringLiteral("play"));
        EXPECT_NE(recorder.error(), 0);
        EXPECT_EQ(recorder.mode(), Mode::NotOpen);
    }
}

} // namespace

namespace {

// What a recording is written into keeps its last capBytes, cut at whole frames, however much
// comes in and in whatever pieces.
TEST(RecordingBuffer, KeepsTheLastCapBytesInWholeFrames)
{
    QByteArray content = QByteArrayLiteral("old recording");
    media::RecordingBuffer b;
    b.start(&content, 100, 4);
    EXPECT_TRUE(content.isEmpty()) << "a new recording replaces the last one";
    QByteArray all;
    for (int i = 0; i < 70; ++i) {
        const QByteArray piece(8, char('a' + i % 26));
        all += piece;
        ASSERT_EQ(b.write(piece), 8);
        EXPECT_EQ(b.heldBytes(), std::min<qint64>(all.size(), 100));
        EXPECT_LT(content.size(), 200) << "the memory stays bounded";
    }
    b.write("xy", 2); // half a frame at the end is no sound
    b.finish();
    EXPECT_EQ(content, all.right(100));
}

TEST(RecordingBuffer, AShortRecordingIsKeptWhole)
{
    QByteArray content;
    media::RecordingBuffer b;
    b.start(&content, 100, 2);
    b.write("abcdef", 6);
    b.finish();
    EXPECT_EQ(content, QByteArrayLiteral("abcdef"));
}

} // namespace
