// The wave files the recorder opens: RIFF/WAVE with integer PCM (8, 16 or 32 bits) or
// 32-bit float samples. A damaged file is refused as a whole, never half-read.
#pragma once

#include <QAudioFormat>
#include <QByteArray>
#include <QString>
#include <optional>

namespace media {

struct WaveFile {
    QAudioFormat format; // sample rate, channels and a sample format Qt can play and record
    QByteArray data;     // whole frames of that format
};

// The largest sample data accepted (about 6 minutes of CD-quality stereo).
inline constexpr qint64 kMaxWaveData = 64 * 1024 * 1024;

std::optional<WaveFile> parseWave(const QByteArray &bytes);
std::optional<WaveFile> readWaveFile(const QString &path);

} // namespace media
