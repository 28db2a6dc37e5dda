// What the default engine plays of a file from a seek, as samples (mpv's audio written to a
// raw file, which starts with the first sample played).
#pragma once

#include "media/mpvplayer.h"
#include "tests/media/media_files.h"

namespace mediatest {

// What a player plays of path from a seek to target until its position passes until, as mono
// 16-bit samples at rate, at the player's volume; empty when it could not be played.
inline QVector<qint16> playedFrom(const QTemporaryDir &dir, const QString &path, double target, double until, int rate,
                                  int volume = 100)
{
    const QString out = dir.filePath(QStringLiteral("played.raw"));
    QFile::remove(out);
    auto p = media::MpvPlayer::create(QStringLiteral("pcm"));
    if (!p)
        return {};
    p->setAutoStart(false);
    for (const auto &[name, value] : {std::pair{"ao-pcm-file", out}, {"ao-pcm-waveheader", QStringLiteral("no")},
                                      {"audio-format", QStringLiteral("s16")},
                                      {"audio-samplerate", QString::number(rate)},
                                      {"audio-channels", QStringLiteral("mono")}})
        if (!p->setEngineOption(QLatin1String(name), value))
            return {};
    p->setVolume(volume);
    p->setUrl(path);
    if (!waitUntil([&] { return p->isLoaded(); }, 5000))
        return {};
    p->setCurrentPosition(target);
    pumpFor(100);
    p->play();
    waitUntil([&] { return p->currentPosition() > until; }, 5000);
    p.reset(); // the output file is complete once the handle is gone
    QFile f(out);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return samplesOf(f.readAll());
}

// A file decoded by ffmpeg on its own time line (sample n at n / rate seconds), mono at rate.
inline QVector<qint16> decodedOnItsTimes(const QString &path, int rate)
{
    QProcess p;
    p.start(QStringLiteral("ffmpeg"), {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-i"), path,
                                       QStringLiteral("-af"), QStringLiteral("aresample=async=1:first_pts=0"),
                                       QStringLiteral("-f"), QStringLiteral("s16le"), QStringLiteral("-ac"),
                                       QStringLiteral("1"), QStringLiteral("-ar"), QString::number(rate),
                                       QStringLiteral("-")});
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return {};
    return samplesOf(p.readAllStandardOutput());
}

} // namespace mediatest
