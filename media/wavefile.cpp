/*
 * Turns a RIFF/WAVE file into a Qt audio format and its sample data. readWaveFile() checks the
 * size and loads the file whole; parseWave() then walks the chunks, takes the format from "fmt "
 * and returns at the first "data" chunk. A refusal at any step gives nullopt.
 */
#include "media/wavefile.h"

#include <QFile>
#include <QtEndian>

namespace media {

namespace {

quint16 u16(const char *p)
{
    return qFromLittleEndian<quint16>(p);
}
quint32 u32(const char *p)
{
    return qFromLittleEndian<quint32>(p);
}

constexpr quint16 kPcm = 1;
constexpr quint16 kFloat = 3;
constexpr quint16 kExtensible = 0xFFFE;

} // namespace

std::optional<WaveFile> parseWave(const QByteArray &bytes)
{
    const qint64 size = bytes.size();
    const char *b = bytes.constData();
    if (size < 12 || bytes.left(4) != "RIFF" || bytes.mid(8, 4) != "WAVE")
        return std::nullopt;
    std::optional<QAudioFormat> format;
    int blockAlign = 0;
    qint64 pos = 12;
    // Eight bytes hold a chunk's id and length, so both can be read within the buffer, and body
    // cannot pass the end.
    while (pos + 8 <= size) {
        const QByteArray id = bytes.mid(pos, 4);
        const qint64 length = u32(b + pos + 4);
        const qint64 body = pos + 8;
        if (id == "fmt ") {
            if (length < 16 || body + length > size)
                return std::nullopt;
            quint16 tag = u16(b + body);
            const int channels = u16(b + body + 2);
            const qint64 rate = u32(b + body + 4);
            blockAlign = u16(b + body + 12);
            const int bits = u16(b + body + 14);
            if (tag == kExtensible) {
                // The sub-format is read from offset 24 of the body, inside the 40 bytes asked for
                // here.
                if (length < 40)
                    return std::nullopt;
                tag = u16(b + body + 24); // the first two bytes of the sub-format GUID
            }
            if (channels < 1 || channels > 8 || rate < 1000 || rate > 384000)
                return std::nullopt;
            QAudioFormat f;
            f.setSampleRate(static_cast<int>(rate));
            f.setChannelCount(channels);
            if (tag == kPcm && bits == 8)
                f.setSampleFormat(QAudioFormat::UInt8);
            else if (tag == kPcm && bits == 16)
                f.setSampleFormat(QAudioFormat::Int16);
            else if (tag == kPcm && bits == 32)
                f.setSampleFormat(QAudioFormat::Int32);
            else if (tag == kFloat && bits == 32)
                f.setSampleFormat(QAudioFormat::Float);
            else
                return std::nullopt;
            // For 16-bit stereo both must be 4. The match also keeps blockAlign above zero for the
            // remainder taken below.
            if (blockAlign != f.bytesPerFrame())
                return std::nullopt;
            format = f;
        } else if (id == "data") {
            if (!format)
                return std::nullopt; // the format must come first
            // A recorder that was stopped hard leaves a data size running past the end: take
            // the whole frames that are there.
            qint64 available = std::min(length, size - body);
            if (available > kMaxWaveData)
                return std::nullopt;
            // With 4-byte frames, 1003 bytes are cut to 1000.
            available -= available % blockAlign;
            return WaveFile{*format, bytes.mid(body, available)};
        }
        // A length of 5 moves on by 6. The sum is 64-bit, so a huge length ends the loop instead
        // of wrapping.
        pos = body + length + (length & 1); // chunks are padded to even sizes
    }
    return std::nullopt;
}

std::optional<WaveFile> readWaveFile(const QString &path)
{
    QFile f(path);
    if (path.isEmpty() || !f.open(QIODevice::ReadOnly))
        return std::nullopt;
    // The extra megabyte leaves room for headers and other chunks; parseWave() holds the samples
    // themselves to the limit.
    if (f.size() > kMaxWaveData + 1024 * 1024)
        return std::nullopt;
    return parseWave(f.readAll());
}

} // namespace media
