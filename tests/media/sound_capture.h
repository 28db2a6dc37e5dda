// What the sound server plays, recorded from its default input (the test run's input is the
// monitor of its one output), so that a test hears what a learner would. Empty when the
// machine has no input device: the caller skips.
#pragma once

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSource>
#include <QBuffer>
#include <QMediaDevices>
#include <QVector>
#include <QtEndian>
#include <memory>

#include "tests/media/media_files.h"

namespace mediatest {

class SoundCapture {
public:
    static constexpr int kRate = 22050;

    // False when nothing can be recorded here.
    bool start()
    {
        const QAudioDevice in = QMediaDevices::defaultAudioInput();
        if (in.isNull())
            return false;
        QAudioFormat f;
        f.setSampleRate(kRate);
        f.setChannelCount(1);
        f.setSampleFormat(QAudioFormat::Int16);
        if (!in.isFormatSupported(f))
            return false;
        source_.reset();
        buffer_.close();
        bytes_.clear();
        buffer_.setBuffer(&bytes_);
        buffer_.open(QIODevice::WriteOnly);
        source_ = std::make_unique<QAudioSource>(in, f);
        source_->setBufferSize(f.bytesForDuration(20000));
        source_->start(&buffer_);
        if (source_->error() != QAudio::NoError)
            return false;
        // Recording has begun once the first samples are in.
        return waitUntil([&] { return !bytes_.isEmpty(); }, 3000);
    }

    // Everything heard until now: recording goes on until the sound played so far has come
    // through (the last quarter second recorded is silence), within a few seconds.
    QVector<qint16> stop()
    {
        if (source_) {
            const qsizetype tail = SoundCapture::kRate / 4 * 2;
            waitUntil([&] {
                if (bytes_.size() < tail)
                    return false;
                for (qsizetype i = bytes_.size() - tail; i + 1 < bytes_.size(); i += 2)
                    if (std::abs(qFromLittleEndian<qint16>(bytes_.constData() + i)) > 300)
                        return false;
                return true;
            }, 3000);
            source_->stop();
        }
        source_.reset();
        buffer_.close();
        QVector<qint16> out(bytes_.size() / 2);
        for (int i = 0; i < out.size(); ++i)
            out[i] = qFromLittleEndian<qint16>(bytes_.constData() + 2 * i);
        return out;
    }

private:
    QByteArray bytes_;
    QBuffer buffer_;
    std::unique_ptr<QAudioSource> source_;
};

// The stretches of sound in a recording, as [first, last] sample indexes: sound that pauses
// for less than gapMs belongs to the stretch before it.
inline QVector<std::pair<int, int>> soundStretches(const QVector<qint16> &s, int rate, int gapMs = 100, int level = 300)
{
    QVector<std::pair<int, int>> out;
    const int gap = rate * gapMs / 1000;
    int first = -1, last = -1;
    for (int i = 0; i < s.size(); ++i) {
        if (std::abs(s[i]) <= level)
            continue;
        if (first >= 0 && i - last > gap) {
            out.append({first, last});
            first = -1;
        }
        if (first < 0)
            first = i;
        last = i;
    }
    if (first >= 0)
        out.append({first, last});
    return out;
}

} // namespace mediatest
