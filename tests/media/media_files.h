// Small media made for the engine tests in a temporary folder: a tone written by hand, and the
// MP3 and WMV that the sample library uses, made by the same tools (a test skips when a tool is
// missing).
#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QtEndian>
#include <QVector>
#include <algorithm>
#include <cmath>
#include <functional>

namespace mediatest {

// A RIFF/WAVE header for 16-bit PCM followed by the samples.
inline QByteArray waveBytes(const QByteArray &samples, int rate, int channels, int bits = 16)
{
    QByteArray b;
    auto u32 = [&b](quint32 v) { char c[4]; qToLittleEndian(v, c); b.append(c, 4); };
    auto u16 = [&b](quint16 v) { char c[2]; qToLittleEndian(v, c); b.append(c, 2); };
    const int align = channels * bits / 8;
    b.append("RIFF");
    u32(36 + samples.size());
    b.append("WAVEfmt ");
    u32(16);
    u16(1);
    u16(channels);
    u32(rate);
    u32(rate * align);
    u16(align);
    u16(bits);
    b.append("data");
    u32(samples.size());
    b.append(samples);
    return b;
}

// A 440 Hz tone, mono, 16 bits.
inline QByteArray toneSamples(double seconds, int rate = 44100)
{
    const int n = static_cast<int>(seconds * rate);
    QByteArray s(n * 2, Qt::Uninitialized);
    for (int i = 0; i < n; ++i) {
        const auto v = static_cast<qint16>(8000 * std::sin(2 * M_PI * 440 * i / rate));
        qToLittleEndian(v, s.data() + 2 * i);
    }
    return s;
}

inline QString writeFile(const QTemporaryDir &dir, const QString &name, const QByteArray &bytes)
{
    const QString path = dir.filePath(name);
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        return {};
    return path;
}

inline QString writeTone(const QTemporaryDir &dir, const QString &name, double seconds)
{
    return writeFile(dir, name, waveBytes(toneSamples(seconds), 44100, 1));
}

inline bool hasTool(const QString &tool)
{
    return !QStandardPaths::findExecutable(tool).isEmpty();
}

inline bool run(const QString &tool, const QStringList &args)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(tool, args);
    return p.waitForFinished(60000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

// An MP3 of a tone (lame), "" when it could not be made.
inline QString makeMp3(const QTemporaryDir &dir, const QString &name, double seconds)
{
    const QString wav = writeTone(dir, name + QStringLiteral(".src.wav"), seconds);
    const QString mp3 = dir.filePath(name);
    return run(QStringLiteral("lame"), {QStringLiteral("--quiet"), QStringLiteral("-b"), QStringLiteral("64"), wav, mp3})
               ? mp3
               : QString();
}

// A WMV of a moving test picture with a tone (ffmpeg), "" when it could not be made.
inline QString makeWmv(const QTemporaryDir &dir, const QString &name, double seconds)
{
    const QString wmv = dir.filePath(name);
    const QString t = QString::number(seconds);
    return run(QStringLiteral("ffmpeg"),
               {QStringLiteral("-loglevel"), QStringLiteral("error"), QStringLiteral("-y"), QStringLiteral("-f"),
                QStringLiteral("lavfi"), QStringLiteral("-i"), QStringLiteral("testsrc=size=160x120:rate=25:duration=") + t,
                QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                QStringLiteral("sine=frequency=440:duration=") + t, QStringLiteral("-c:v"), QStringLiteral("wmv2"),
                QStringLiteral("-c:a"), QStringLiteral("wmav2"), wmv})
               ? wmv
               : QString();
}

// Band-limited noise, mono, 16 bits, the same for the same seed: sound in every millisecond,
// and no stretch of it like any other, so a piece of what was played tells where in the
// source it came from.
inline QVector<qint16> noiseSamples(double seconds, int rate, quint32 seed = 7)
{
    QVector<qint16> out(static_cast<int>(seconds * rate));
    const double a = std::exp(-2 * M_PI * 3000.0 / rate);
    double y1 = 0, y2 = 0;
    for (qint16 &v : out) {
        seed = seed * 1664525u + 1013904223u;
        const double x = (seed >> 8) / double(1 << 24) * 2 - 1;
        y1 = (1 - a) * x + a * y1;
        y2 = (1 - a) * y1 + a * y2;
        v = static_cast<qint16>(std::clamp(y2 * 14000, -32767.0, 32767.0));
    }
    return out;
}

inline QByteArray sampleBytes(const QVector<qint16> &samples)
{
    QByteArray b(samples.size() * 2, Qt::Uninitialized);
    for (int i = 0; i < samples.size(); ++i)
        qToLittleEndian(samples[i], b.data() + 2 * i);
    return b;
}

inline QVector<qint16> samplesOf(const QByteArray &bytes)
{
    QVector<qint16> out(bytes.size() / 2);
    for (int i = 0; i < out.size(); ++i)
        out[i] = qFromLittleEndian<qint16>(bytes.constData() + 2 * i);
    return out;
}

// The first sample louder than level, -1 when there is none.
inline int firstSound(const QVector<qint16> &s, int level = 600)
{
    for (int i = 0; i < s.size(); ++i)
        if (std::abs(s[i]) > level)
            return i;
    return -1;
}

// Where in source the piece played[at, at + length) comes from: the offset of the best
// normalized correlation within [near - reach, near + reach]; -1 when nothing matches.
inline int sourceIndexOf(const QVector<qint16> &played, int at, int length, const QVector<qint16> &source,
                         int near, int reach)
{
    if (at < 0 || at + length > played.size())
        return -1;
    double pp = 0;
    for (int i = 0; i < length; ++i)
        pp += double(played[at + i]) * played[at + i];
    double best = 0.5;
    int found = -1;
    for (int l = std::max(0, near - reach); l <= near + reach && l + length <= source.size(); ++l) {
        double ps = 0, ss = 0;
        for (int i = 0; i < length; ++i) {
            ps += double(played[at + i]) * source[l + i];
            ss += double(source[l + i]) * source[l + i];
        }
        const double r = ps / std::sqrt(pp * ss + 1e-9);
        if (r > best) {
            best = r;
            found = l;
        }
    }
    return found;
}

// The MP3 the lessons use (mono, 64 kbit/s) of the given samples, "" when it could not be made.
inline QString makeLessonMp3(const QTemporaryDir &dir, const QString &name, const QVector<qint16> &samples, int rate)
{
    const QString wav = writeFile(dir, name + QStringLiteral(".src.wav"), waveBytes(sampleBytes(samples), rate, 1));
    const QString mp3 = dir.filePath(name);
    return run(QStringLiteral("lame"), {QStringLiteral("--quiet"), QStringLiteral("-m"), QStringLiteral("m"), QStringLiteral("-b"),
                                        QStringLiteral("64"), QStringLiteral("--noreplaygain"), wav, mp3})
               ? mp3
               : QString();
}

// A WMV of the lessons' kind (20 pictures a second, a key picture each second, WMA sound at
// 64 kbit/s) with the given samples as its sound, "" when it could not be made.
inline QString makeLessonWmv(const QTemporaryDir &dir, const QString &name, const QVector<qint16> &samples, int rate)
{
    const QString wav = writeFile(dir, name + QStringLiteral(".src.wav"), waveBytes(sampleBytes(samples), rate, 1));
    const QString wmv = dir.filePath(name);
    const QString seconds = QString::number(double(samples.size()) / rate);
    QStringList args = QStringLiteral("-loglevel error -y -f lavfi -i").split(u' ');
    args << QStringLiteral("testsrc=size=160x120:rate=20:duration=") + seconds << QStringLiteral("-i") << wav;
    args << QStringLiteral("-map 0:v -map 1:a -c:v wmv2 -g 20 -c:a wmav2 -b:a 64k -ac 1 -f asf").split(u' ');
    args << QStringLiteral("-ar") << QString::number(rate) << wmv;
    return run(QStringLiteral("ffmpeg"), args) ? wmv : QString();
}

// Runs the event loop until done() holds or timeoutMs of wall time have passed.
inline bool waitUntil(const std::function<bool()> &done, int timeoutMs)
{
    QElapsedTimer t;
    t.start();
    while (!done()) {
        if (t.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::msleep(2);
    }
    return true;
}

inline void pumpFor(int ms)
{
    waitUntil([] { return false; }, ms);
}

} // namespace mediatest
