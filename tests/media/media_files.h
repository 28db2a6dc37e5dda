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
