// What the media layer reads from names and files it is handed: the recorder's wave file and
// the word-sound path built from a dictionary word.
#include "media/wavefile.h"
#include "media/wordsound.h"
#include "tests/media/media_files.h"

#include "core/paths.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

using namespace mediatest;

// Checks which wave files the parser accepts, trims or refuses, and which words give a sound path.
// The wave cases start as whole files from waveBytes and then have single header fields
// overwritten in place, so each differs from a good file at a known spot. This helper sets the
// format tag at byte 20, after the other fields and the data are laid out.
QByteArray withFormat(int tag, int channels, int rate, int bits, const QByteArray &data)
{
    QByteArray b = waveBytes(data, rate, channels, bits);
    qToLittleEndian<quint16>(static_cast<quint16>(tag), b.data() + 20);
    return b;
}

// Tag 1 is integer PCM and 3 is floating point, so at 32 bits the tag alone decides between Int32
// and Float.
TEST(WaveFile, ReadsTheFormatsQtCanRecordAndPlay)
{
    struct Case {
        int tag, channels, rate, bits;
        QAudioFormat::SampleFormat expected;
    };
    for (const Case &c : {Case{1, 1, 44100, 16, QAudioFormat::Int16}, Case{1, 2, 22050, 8, QAudioFormat::UInt8},
                          Case{1, 1, 8000, 32, QAudioFormat::Int32}, Case{3, 2, 48000, 32, QAudioFormat::Float}}) {
        // Ten whole frames, for example 2 * 32 / 8 * 10 = 80 bytes, so nothing is trimmed and the
        // data must come back unchanged.
        const QByteArray data(c.channels * c.bits / 8 * 10, '\x01');
        const auto w = media::parseWave(withFormat(c.tag, c.channels, c.rate, c.bits, data));
        ASSERT_TRUE(w) << c.bits << " bits";
        EXPECT_EQ(w->format.sampleFormat(), c.expected);
        EXPECT_EQ(w->format.sampleRate(), c.rate);
        EXPECT_EQ(w->format.channelCount(), c.channels);
        EXPECT_EQ(w->data, data);
    }
}

TEST(WaveFile, ToleratesOddChunksAndAShortDataChunk)
{
    QByteArray b = waveBytes(QByteArray(8, '\x02'), 8000, 1);
    // A LIST chunk of odd size (padded) between fmt and data.
    b.insert(36, QByteArray("LIST\x03\x00\x00\x00" "abc\x00", 12));
    // The chunk states 3 bytes but takes up 4 with its pad; skipping only 3 would miss the data
    // chunk by one byte.
    auto w = media::parseWave(b);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->data.size(), 8);

    // A data chunk that claims more than the file holds: the whole frames there are kept.
    QByteArray cut = waveBytes(QByteArray(100, '\x03'), 8000, 1).left(44 + 41);
    // The header promises 100 bytes and 41 are there: twenty frames of 2 bytes, and an odd byte
    // that is dropped.
    w = media::parseWave(cut);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->data.size(), 40);
}

TEST(WaveFile, RefusesDamagedFilesWhole)
{
    const QByteArray good = waveBytes(QByteArray(8, '\0'), 8000, 1);
    QByteArray noFormat = good;
    noFormat.replace(12, 4, "junk");
    QByteArray badAlign = good;
    // One channel of 16 bits needs a block size of 2, so 3 contradicts the other fields.
    qToLittleEndian<quint16>(3, badAlign.data() + 32);
    QByteArray hugeChunk = good;
    // Close to the top of 32 bits: added to the chunk's start at 20, the size would wrap round to
    // 4 in 32-bit arithmetic.
    qToLittleEndian<quint32>(0xFFFFFFF0u, hugeChunk.data() + 16);
    QByteArray noChannels = good;
    qToLittleEndian<quint16>(0, noChannels.data() + 22);
    const QByteArray cases[] = {
        QByteArray(),
        "RIFF",
        good.left(20),
        QByteArray(good).replace(8, 4, "AVI "),
        noFormat,
        badAlign,
        hugeChunk,
        noChannels,
        withFormat(2, 1, 8000, 4, QByteArray(8, '\0')), // ADPCM
        withFormat(1, 1, 8000, 24, QByteArray(9, '\0')),
    };
    int i = 0;
    for (const QByteArray &bytes : cases)
        EXPECT_FALSE(media::parseWave(bytes)) << "case " << i++;
}

// The folder is the word's first character with its case kept. No sound file exists here, so the
// path is built from the text alone, without looking for the file.
TEST(WordSound, PathIsTheWordsFolderUnderTheProgramFolder)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QDir(dir.path()).mkpath(QStringLiteral("Word/a"));
    QDir(dir.path()).mkpath(QStringLiteral("Word/A"));
    tk::setProgramFolder(dir.path());
    EXPECT_EQ(media::wordSoundPath(QStringLiteral("apple")), dir.filePath(QStringLiteral("Word/a/apple.wav")));
    EXPECT_EQ(media::wordSoundPath(QStringLiteral("America")), dir.filePath(QStringLiteral("Word/A/America.wav")));
    EXPECT_EQ(media::wordSoundPath(QStringLiteral("a lot")), dir.filePath(QStringLiteral("Word/a/a lot.wav")));
    EXPECT_EQ(media::wordSoundPath(QStringLiteral("o'clock")), dir.filePath(QStringLiteral("Word/o/o'clock.wav")));

    // Words that would reach outside their folder, or that no file can be named after.
    for (const char *bad : {"", "../Set", "a/b", "a\\b", "..", "x..y", "tab\tword", "new\nline", "\x01"})
        EXPECT_EQ(media::wordSoundPath(QString::fromUtf8(bad)), QString()) << bad;
    // The setting outlives this test but dir is deleted with it, so later tests must not inherit
    // the path.
    tk::setProgramFolder(QString());
}

} // namespace
